#pragma once
// A shared library loaded at run time (dlopen), closed when the object dies.
#include <string>

namespace zev {

class TDynLibrary {
public:
    TDynLibrary() = default;
    ~TDynLibrary();
    TDynLibrary(TDynLibrary&& other) noexcept;
    TDynLibrary& operator=(TDynLibrary&& other) noexcept;
    TDynLibrary(const TDynLibrary&) = delete;
    TDynLibrary& operator=(const TDynLibrary&) = delete;

    // Loads the library at the given path with all symbols bound now and kept local
    // to it; a library loaded before is closed first. Answers false (and keeps the
    // loader's message in Error) when it cannot be loaded.
    bool Open(const std::string& path);
    void Close();

    bool IsLoaded() const { return FHandle != nullptr; }
    void* Handle() const { return FHandle; }
    // Address of an exported symbol; nullptr when nothing is loaded or it is missing.
    void* Symbol(const char* name) const;
    const std::string& Error() const { return FError; }

private:
    void* FHandle = nullptr;
    std::string FError;
};

} // namespace zev
