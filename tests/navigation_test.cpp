// Tests of the game's navigation rules (being written).
