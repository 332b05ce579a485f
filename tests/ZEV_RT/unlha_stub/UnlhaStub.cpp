// A stand-in archiver library for the binding tests: its entry "Unlha" copies the
// command line into the output buffer and answers a value the tests recognise.
#include <cstring>

extern "C" __attribute__((visibility("default"))) int Unlha(void* /*wnd*/, const char* cmd, char* out,
                                                            unsigned long outSize) {
    if (out && outSize > 0) {
        std::strncpy(out, cmd ? cmd : "", outSize - 1);
        out[outSize - 1] = '\0';
    }
    return 4242;
}
