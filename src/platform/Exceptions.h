#pragma once
// The exception family of the tool set. Messages are UTF-8 text meant for a
// message box; they are not model strings.
#include <stdexcept>
#include <string>

namespace zev {

// Base of every error the tool set raises on purpose.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A stream ended inside a value it was reading (a damaged file or block).
class EReadError : public Exception {
public:
    EReadError() : Exception("Stream read error") {}
    using Exception::Exception;
};

// A stream could not be written (a failed file write).
class EWriteError : public Exception {
public:
    using Exception::Exception;
};

// A list position outside the list.
class EListError : public Exception {
public:
    explicit EListError(long index) : Exception("List index out of bounds (" + std::to_string(index) + ")") {}
};

// A file that cannot be opened or created.
class EFOpenError : public Exception {
public:
    using Exception::Exception;
};

// An internal consistency check failed: "Assertion failure" with the unit and line.
class EAssertionFailed : public Exception {
public:
    EAssertionFailed(const char* unit, int line)
        : Exception("Assertion failure (" + std::string(unit) + ", line " + std::to_string(line) + ")") {}
};

} // namespace zev

// Raises EAssertionFailed naming this source file and line when the condition fails.
#define ZEV_ASSERT(cond)                                                                                               \
    do {                                                                                                               \
        if (!(cond)) throw ::zev::EAssertionFailed(__FILE__, __LINE__);                                                \
    } while (0)
