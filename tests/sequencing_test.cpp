// Tests of the game's sequencing rules (being written).
