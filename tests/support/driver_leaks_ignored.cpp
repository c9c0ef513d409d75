// Programs whose tests load GL, audio or JVM drivers: those keep allocations until the process
// ends, which the leak checker would blame on the game. Other errors are still reported.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
