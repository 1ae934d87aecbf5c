// Linked into every program of the sanitizer build. A report stops the program with an exit code of its
// own: the sim's failed expectation is exit 1, and a crash must never pass for one.
extern "C" const char* __asan_default_options() { return "halt_on_error=1:exitcode=86"; }
extern "C" const char* __lsan_default_options() { return "exitcode=86"; }
extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:exitcode=87:print_stacktrace=1"; }
