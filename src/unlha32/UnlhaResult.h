#pragma once
// Result codes of the archiver entry and the exception that carries one of them
// from deep inside the packer or the extractor up to the entry.
#include <stdexcept>
#include <string>

namespace zev::unlha {

enum TUnlhaCode : int {
    UNLHA_OK = 0,
    UNLHA_BAD_COMMAND = 1,       // unknown command or switch, malformed command line
    UNLHA_LIST_UNREADABLE = 2,   // the list file cannot be read
    UNLHA_SOURCE_UNREADABLE = 3, // a source file (or the archive to extract) cannot be read
    UNLHA_WRITE_FAILED = 4,      // the archive or an extracted file cannot be written
    UNLHA_DAMAGED = 5,           // archive damaged, truncated or CRC error
    UNLHA_UNSAFE_PATH = 6,       // a member path would leave the target folder
    UNLHA_NAME_NOT_CP936 = 7,    // a name cannot be stored in code page 936
    UNLHA_UNSUPPORTED = 8,       // compression method or header level we do not read
};

class EUnlhaError : public std::runtime_error {
public:
    EUnlhaError(TUnlhaCode code, const std::string& message) : std::runtime_error(message), FCode(code) {}
    TUnlhaCode Code() const { return FCode; }

private:
    TUnlhaCode FCode;
};

} // namespace zev::unlha
