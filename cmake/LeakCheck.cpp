// Linked into every program of the sanitizer build, so that the leak check reports only our own leaks.

/// Keeps every library loaded. The graphics driver holds memory in its globals, which would look lost at exit once
/// the driver had been unloaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

/// What the system's libraries lose by themselves.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:_dri.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// g++ 12's runtime guesses the size of a loaded library's thread-local block from its address. For some heap layouts
/// the guess is wrong, and the leak check then crashes at exit.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
