// Linked into every sanitized program.

/// Keeps libraries loaded: what a graphics driver holds on to would count as leaked once the driver was gone.
extern "C" int dlclose(void*) {
    return 0;
}

/// Fontconfig keeps its patterns by offsets, which the leak check cannot follow. The crypto library frees a thread's state
/// when the thread ends, but its clean-up at exit forgets the state of threads still running, such as a server's workers.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libcrypto.so";
}
