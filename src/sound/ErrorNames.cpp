/*
 * Finds a code's name by scanning its table, the first match winning, and puts it in brackets
 * after a prefix.
 */
#include "sound/ErrorNames.h"

namespace zev {

const char* const kUnspecifiedErrorText = "未指定的错误";

const char* FindErrorName(std::span<const TErrorName> table, uint32_t code) {
    for (const TErrorName& e : table)
        if (e.Code == code) return e.Name;
    return nullptr;
}

std::string ErrorText(const char* prefix, const char* name) {
    return std::string(prefix) + "(" + (name ? name : kUnspecifiedErrorText) + ")";
}

} // namespace zev
