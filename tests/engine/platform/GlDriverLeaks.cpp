// Mesa's GL drivers keep a little memory they never free, and are unloaded before the sanitizer's leak check runs,
// so their leaks cannot be named in a suppression list. Test programs that open GL contexts therefore leave the
// leak check off (it stays on everywhere else); the address checks still run. Without sanitizers this is unused.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }
