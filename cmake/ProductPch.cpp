// Compiles the precompiled header that a group of the program's libraries
// shares; holds no code of its own.
