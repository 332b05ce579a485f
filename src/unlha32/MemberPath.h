#pragma once
// The path a member is extracted to, checked for safety: it must stay inside the
// target folder.
#include "unlha32/LzhHeader.h"

#include <string>
#include <vector>

namespace zev::unlha {

// The UTF-8 components of the member's path (folder part, then name). 0xFF, '/'
// and '\' all separate components; empty and "." components are dropped. Raises
// EUnlhaError: UNLHA_UNSAFE_PATH when the path is absolute, starts with a drive
// letter, holds a ".." component or a NUL byte; UNLHA_DAMAGED when a part is not
// code page 936 text or a file member has no name.
std::vector<std::string> MemberComponents(const TLzhHeader& header);

} // namespace zev::unlha
