// A graphics driver holds its caches in its own globals. Were it unloaded, the leak sanitizer would find nothing that
// points at them and report them as leaks, so in the tests no library is ever unloaded.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}
