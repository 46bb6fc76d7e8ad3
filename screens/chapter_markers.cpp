// The chapter markers the level choice screens set (being written).
