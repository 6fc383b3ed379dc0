// Scenes drawn by more than one page live in this library.
