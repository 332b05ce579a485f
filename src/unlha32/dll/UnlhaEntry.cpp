// The exported entry of UNLHA32.DLL. The window handle is not used: the archiver
// shows no windows and reports through its result and the output buffer.
#include "unlha32/Unlha.h"
#include "unlha32/UnlhaResult.h"

#include <string>

extern "C" __attribute__((visibility("default"))) int Unlha(void* wnd, const char* cmd, char* out,
                                                            unsigned long outSize) {
    (void)wnd;
    try {
        std::string message;
        const int rc = zev::unlha::RunUnlha(cmd ? cmd : "", message);
        zev::unlha::CopyMessage(message, out, outSize);
        return rc;
    } catch (...) {
        zev::unlha::CopyMessage("unexpected failure", out, outSize);
        return zev::unlha::UNLHA_WRITE_FAILED;
    }
}
