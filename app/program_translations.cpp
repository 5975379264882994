// Holds the compiled interface translations (:/languages/); the build adds them.
