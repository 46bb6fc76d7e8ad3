// Tests of the game's dots rules (being written).
