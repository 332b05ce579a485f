/*
 * Owns at most one dlopen handle: Open and move assignment release the held one first, the
 * destructor releases the last, and null means nothing is loaded.
 */
#include "platform/DynLibrary.h"

#include <dlfcn.h>
#include <utility>

namespace zev {

TDynLibrary::~TDynLibrary() { Close(); }

TDynLibrary::TDynLibrary(TDynLibrary&& other) noexcept
    : FHandle(std::exchange(other.FHandle, nullptr)), FError(std::move(other.FError)) {}

TDynLibrary& TDynLibrary::operator=(TDynLibrary&& other) noexcept {
    if (this != &other) {
        Close();
        FHandle = std::exchange(other.FHandle, nullptr);
        FError = std::move(other.FError);
    }
    return *this;
}

bool TDynLibrary::Open(const std::string& path) {
    Close();
    FError.clear();
    FHandle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!FHandle) {
        // dlerror hands out a message once and then clears it, so it is read right after the
        // failed dlopen and copied into FError.
        const char* msg = ::dlerror();
        FError = msg ? msg : "cannot load " + path;
        return false;
    }
    return true;
}

void TDynLibrary::Close() {
    if (FHandle) ::dlclose(FHandle);
    FHandle = nullptr;
}

void* TDynLibrary::Symbol(const char* name) const {
    if (!FHandle) return nullptr;
    return ::dlsym(FHandle, name);
}

} // namespace zev
