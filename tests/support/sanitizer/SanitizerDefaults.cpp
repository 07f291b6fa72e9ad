// Run-time defaults of the sanitizer build's test programs. The environment
// (ASAN_OPTIONS, LSAN_OPTIONS, UBSAN_OPTIONS) still overrides them.

extern "C" {

// Leaks inside Qt's own start-up and caches are not ours: the suppression
// file lists them.
const char* __lsan_default_options() { return "suppressions=" LBX_LSAN_SUPPRESSIONS; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

}  // extern "C"
