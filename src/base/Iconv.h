#pragma once
// One iconv conversion descriptor. Not for sharing between threads: callers keep
// one per direction and thread.
#include <cstddef>
#include <string>
#include <string_view>

namespace zev::base {

class TIconv {
public:
    // Opens the conversion; Valid() tells whether the system offers it.
    TIconv(const char* to, const char* from);
    ~TIconv();
    TIconv(const TIconv&) = delete;
    TIconv& operator=(const TIconv&) = delete;
    bool Valid() const;

    // What to do at input that cannot be converted: answer the number of bytes of
    // Rest (which starts at the bad unit) to skip after writing Replacement, or 0
    // to stop the conversion with a failure.
    using TSkipBad = size_t (*)(std::string_view rest);

    // Converts In and appends the result to Out. Without SkipBad any input that
    // cannot be converted (also an incomplete character at the end) makes the
    // conversion fail; with it, each such unit becomes Replacement and the rest is
    // converted (an incomplete character at the end becomes Replacement too).
    // Answers whether the conversion ran to the end.
    bool Convert(std::string_view in, std::string& out, TSkipBad skipBad = nullptr, char replacement = '?');

private:
    void* FCd;
};

} // namespace zev::base
