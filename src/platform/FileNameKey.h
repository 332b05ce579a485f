#pragma once
// A file name's comparison key: its code points case-folded, so that two names are the
// same file name exactly when their keys are equal, and keys order as
// CompareFileNamesCp936 orders the names. Listing many names compares keys made once
// each instead of converting both names at every comparison.
#include <string>
#include <string_view>

namespace zev {

std::u32string FileNameKeyCp936(std::string_view name);

} // namespace zev
