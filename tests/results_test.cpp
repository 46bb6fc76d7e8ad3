// Tests of the game's results rules (being written).
