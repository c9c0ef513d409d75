// Keeps the game library non-empty while the tree grows.
