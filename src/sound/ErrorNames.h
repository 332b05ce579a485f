#pragma once
// Tables that name the result codes of the sound paths, and the text of the
// errors raised for them.
#include <cstdint>
#include <span>
#include <string>

namespace zev {

struct TErrorName {
    uint32_t Code;
    const char* Name;
};

// The text the system gives for an unnamed failure.
extern const char* const kUnspecifiedErrorText;

// The name of code in table, or nullptr.
const char* FindErrorName(std::span<const TErrorName> table, uint32_t code);

// "<prefix>(<name>)", or the unspecified-error text in the brackets when name is nullptr.
std::string ErrorText(const char* prefix, const char* name);

} // namespace zev
