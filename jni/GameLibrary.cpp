// Native entry points of the game library live in this folder.
