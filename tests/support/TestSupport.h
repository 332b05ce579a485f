#pragma once
// Small helpers shared by the tests: private temporary folders, file access and
// hex notation for byte-exact expectations.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zevtest {

using Bytes = std::vector<uint8_t>;

// A fresh folder below the test run's private folder, removed when the object dies.
class TTempFolder {
public:
    TTempFolder();
    ~TTempFolder();
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;
    const std::filesystem::path& Path() const { return FPath; }
    // The folder as a string with a trailing '/'.
    std::string Dir() const { return FPath.string() + "/"; }
    std::filesystem::path operator/(std::string_view name) const { return FPath / name; }

private:
    std::filesystem::path FPath;
};

// Runs the tests: points the setting stores, temporary and XDG folders at a private
// folder for the run, runs every test and removes the folder. Every test main calls it.
int RunZevTests(int argc, char** argv);

// The private folder of this test run (set up by the test main).
std::filesystem::path RunFolder();

void WriteFile(const std::filesystem::path& path, const Bytes& data);
void WriteText(const std::filesystem::path& path, std::string_view text);
Bytes ReadFile(const std::filesystem::path& path);
std::string ReadText(const std::filesystem::path& path);

// The names of a folder's entries, sorted (to see, for example, that no temporary
// file stayed behind).
std::vector<std::string> EntryNames(const std::filesystem::path& folder);

// The permission bits (07777) of an entry, a link itself rather than its target.
unsigned ModeOf(const std::filesystem::path& path);

// "01 0A ff" -> bytes; spaces are ignored.
Bytes FromHex(std::string_view hex);
// bytes -> "01 0A FF"
std::string ToHex(const Bytes& data);
Bytes ToBytes(std::string_view s);
// The hex text repeated n times, each copy followed by a blank ("01 00" x 2 -> "01 00 01 00 ").
std::string RepeatHex(const std::string& hex, int n);

// Sets (or, with nullopt, unsets) an environment variable for the object's lifetime.
class TScopedEnv {
public:
    TScopedEnv(const char* name, std::optional<std::string> value);
    ~TScopedEnv();
    TScopedEnv(const TScopedEnv&) = delete;
    TScopedEnv& operator=(const TScopedEnv&) = delete;

private:
    std::string FName;
    std::optional<std::string> FOld;
};

// Lets no write make a file longer than Bytes for the object's lifetime, as on a
// full disk: such a write fails (EFBIG), for the superuser too.
class TScopedFileSizeLimit {
public:
    explicit TScopedFileSizeLimit(uint64_t bytes);
    ~TScopedFileSizeLimit();
    TScopedFileSizeLimit(const TScopedFileSizeLimit&) = delete;
    TScopedFileSizeLimit& operator=(const TScopedFileSizeLimit&) = delete;

private:
    uint64_t FOldLimit;
    void (*FOldHandler)(int);
};

} // namespace zevtest
