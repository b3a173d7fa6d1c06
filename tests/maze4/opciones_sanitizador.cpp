// Default options of the address sanitizer for the maze4 test programs (unused in plain builds).
//
// The leak check at exit walks the dynamic thread-local storage that the runtime tracked through
// __tls_get_addr; with this C library it can misread an entry that the GL driver's threads left and
// crash in its own tracer instead of checking. Without that tracking every leak is still checked and
// reported. Options given in ASAN_OPTIONS come on top of these.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
