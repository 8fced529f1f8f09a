// Compiled into every program of a build with AddressSanitizer, which looks for these there.

// Libraries stay loaded to the end. The GL driver and SDL keep memory that only their own variables
// point to, and once they were unloaded it would be reported as leaked, with no name to tell its source.
extern "C" int dlclose(void*) {
    return 0;
}

// Leaks of the libraries that we cannot mend. libdbus frees its state only when the whole program asks it
// to, which SDL leaves to the program, and we do not use it ourselves.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
