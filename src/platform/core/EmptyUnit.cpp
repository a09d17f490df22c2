// Lets a layer with no sources of its own build as a library.
