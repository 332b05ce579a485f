#pragma once
// Environment variables and the user's home folder.
#include <string>

namespace zev {

// The variable's value; Fallback when it is unset or empty.
std::string EnvOr(const char* name, const std::string& fallback = std::string());

// The user's home folder: $HOME when set, else the home folder the password
// database gives for this user, else "/". Never answered with a trailing '/'
// (except "/" itself).
std::string HomeFolder();

} // namespace zev
