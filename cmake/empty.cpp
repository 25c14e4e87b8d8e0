// Intentionally empty: keeps a layer buildable before it has sources.
