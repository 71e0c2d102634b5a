// The library carries the compiled-in resources; it has no code of its own.
