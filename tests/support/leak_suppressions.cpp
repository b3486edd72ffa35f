// Leaks LeakSanitizer is not to report in the sanitizer build's tests: SDL's start, where a
// session bus is there (a desktop, an exported X display), makes libdbus keep a buffer to
// the end of the process. It is libdbus's own, not the course's.

extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
