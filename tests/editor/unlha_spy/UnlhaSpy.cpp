// A stand-in archiver library. Its entry "Unlha" records the command line and, at
// call time, the bytes of the list file named after '@' and of a file the test
// names (the project's ini file); then it writes the archive named in the first
// quotes with a size the test chose and answers the code the test chose.
#include <cstdio>
#include <string>

namespace {

std::string gIniPath;
long long gArchiveSize = 0;
int gAnswer = 0;
int gCalls = 0;
std::string gCommand;
std::string gList;
std::string gIni;

std::string ReadAll(const std::string& path) {
    std::string bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, got);
        std::fclose(f);
    }
    return bytes;
}

// Bytes that do not repeat, as a compressed archive's do not.
void WriteArchive(const std::string& path, long long size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    unsigned x = 2463534242u;
    for (long long i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        std::fputc(int(x & 0xFF), f);
    }
    std::fclose(f);
}

} // namespace

#define SPY_EXPORT extern "C" __attribute__((visibility("default")))

SPY_EXPORT void UnlhaSpyConfigure(const char* iniPath, long long archiveSize, int answer) {
    gIniPath = iniPath;
    gArchiveSize = archiveSize;
    gAnswer = answer;
    gCalls = 0;
    gCommand.clear();
    gList.clear();
    gIni.clear();
}

SPY_EXPORT int UnlhaSpyCalls() { return gCalls; }
SPY_EXPORT const char* UnlhaSpyCommand() { return gCommand.c_str(); }
SPY_EXPORT const char* UnlhaSpyList(unsigned long* size) {
    *size = gList.size();
    return gList.data();
}
SPY_EXPORT const char* UnlhaSpyIni(unsigned long* size) {
    *size = gIni.size();
    return gIni.data();
}

SPY_EXPORT int Unlha(void* /*wnd*/, const char* cmd, char* /*out*/, unsigned long /*size*/) {
    ++gCalls;
    gCommand = cmd ? cmd : "";
    const size_t at = gCommand.find('@');
    if (at != std::string::npos) gList = ReadAll(gCommand.substr(at + 1));
    gIni = ReadAll(gIniPath);
    const size_t open = gCommand.find('"');
    const size_t close = open == std::string::npos ? open : gCommand.find('"', open + 1);
    if (close != std::string::npos) WriteArchive(gCommand.substr(open + 1, close - open - 1), gArchiveSize);
    return gAnswer;
}
