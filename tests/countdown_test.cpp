// Tests of the game's countdown rules (being written).
