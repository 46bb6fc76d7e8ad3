// Tests of the game's display_shell rules (being written).
