#pragma once
// What the text builders of the command catalogue assemble their texts from: the line
// being shown, number formats with the exact printf meaning the texts use, literals and
// word lists converted to code page 936 once, at first use.
#include "ZEV_RT/ND_Event.h"
#include "platform/Cp936.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zev {

class TEventScriptConverter;

// "%d": the value in decimal.
void AppendDec(std::string& out, int64_t value);
// "%.Nd": at least N digits, zero-filled after the sign; longer numbers are never cut.
void AppendZeroPadded(std::string& out, int64_t value, int digits);
// "%Nd": at least N characters, blank-filled on the left.
void AppendBlankPadded(std::string& out, int64_t value, int width);

// Words for the values of a parameter: the word of value Base + i is entry i; an empty
// entry, and any value outside the list, adds nothing.
class TWords {
public:
    TWords(int32_t base, std::initializer_list<const char*> utf8);
    explicit TWords(std::initializer_list<const char*> utf8) : TWords(0, utf8) {}
    // The word of a value; an empty string for a value without one.
    const std::string& Of(int64_t value) const;

private:
    int32_t FBase;
    std::vector<std::string> FWords;
};

// One text being built: the converter (names), the line and the text so far. The
// indentation is already in Out; the body starts at BodyStart.
struct TCmdText {
    const TEventScriptConverter& Conv;
    const TNoxEventScriptLine& Line;
    std::string& Out;
    size_t BodyStart;

    int32_t P(int index) const { return Line.GetParam(index); }
    size_t BodySize() const { return Out.size() - BodyStart; }
    TCmdText& operator<<(std::string_view s) {
        Out.append(s);
        return *this;
    }
    TCmdText& Dec(int64_t value) {
        AppendDec(Out, value);
        return *this;
    }
    TCmdText& Zero(int64_t value, int digits) {
        AppendZeroPadded(Out, value, digits);
        return *this;
    }
    // The word of the parameter's value, nothing for a value without one.
    TCmdText& Pick(int index, const TWords& words) {
        Out.append(words.Of(P(index)));
        return *this;
    }
};

} // namespace zev

// A literal of the texts as static code page 936 bytes, converted on first use.
#define CP(utf8)                                                                                                       \
    ([]() -> const std::string& {                                                                                      \
        static const std::string kText = ::zev::Utf8ToCp936(utf8);                                                     \
        return kText;                                                                                                  \
    }())

// A word list (TWords) for the values 0, 1, ... of a parameter, converted on first use.
#define WORDS(...)                                                                                                     \
    ([]() -> const ::zev::TWords& {                                                                                    \
        static const ::zev::TWords kWords{__VA_ARGS__};                                                                \
        return kWords;                                                                                                 \
    }())
