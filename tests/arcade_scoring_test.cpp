// Tests of the game's arcade_scoring rules (being written).
