// Tests of the game's chapter_unlock rules (being written).
