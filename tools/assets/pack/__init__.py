"""Generators of the game's own asset pack."""
