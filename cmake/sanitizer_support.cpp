// Linked into every sanitized program.

/// Keeps libraries loaded: what a graphics driver holds on to would count as leaked once the driver was gone.
extern "C" int dlclose(void*) {
    return 0;
}

/// Fontconfig keeps its patterns by offsets, which the leak check cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so";
}
