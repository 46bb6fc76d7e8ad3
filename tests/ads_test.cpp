// Tests of the game's ads rules (being written).
