// Tests of the game's level_select rules (being written).
