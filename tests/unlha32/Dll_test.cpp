// The shipped library file itself: loaded with dlopen from UNLHA32.DLL as the
// editor and the installer load it, both commands run through its entry Unlha.
#include "UnlhaTestSupport.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <filesystem>

namespace fs = std::filesystem;
using namespace zevtest;

namespace {

using TUnlha = int (*)(void*, const char*, char*, unsigned long);

class TLoadedLibrary {
public:
    TLoadedLibrary() : FHandle(::dlopen(UNLHA32_DLL_PATH, RTLD_NOW | RTLD_LOCAL)) {}
    ~TLoadedLibrary() {
        if (FHandle) ::dlclose(FHandle);
    }
    TUnlha Entry() const { return FHandle ? reinterpret_cast<TUnlha>(::dlsym(FHandle, "Unlha")) : nullptr; }

private:
    void* FHandle;
};

} // namespace

TEST(UnlhaDll, PacksAndExtractsThroughTheEntry) {
    ASSERT_EQ(fs::path(UNLHA32_DLL_PATH).filename(), "UNLHA32.DLL");
    ASSERT_TRUE(fs::exists(fs::path(UNLHA32_DLL_PATH).parent_path() / "UNLHA32.TXT"));
    TLoadedLibrary lib;
    const TUnlha unlha = lib.Entry();
    ASSERT_NE(unlha, nullptr) << ::dlerror();

    TTempFolder t;
    WriteText(t / "Quest" / "ZEV_RT.ini", "[ZEV_RT]\r\n");
    WriteFile(t / "Quest" / "Map0001.nmu", TextBytes(20000));
    fs::create_directories(t / "Quest" / "Movie");
    WriteText(t / "Response.lst", "\"" + (t / "Quest").string() + "/\"\r\nMovie\r\nZEV_RT.ini\r\nMap????.nmu\r\n");

    // The packer passes no output buffer.
    const std::string pack = "a -+ -r2 -d \"" + (t / "Quest.lzh").string() + "\" @" + (t / "Response.lst").string();
    ASSERT_EQ(unlha(nullptr, pack.c_str(), nullptr, 0), 0);

    const std::string extract =
        "x -+ \"" + (t / "Quest.lzh").string() + "\" \"" + (t / "Games" / "Quest").string() + "/\"";
    char out[256] = "unchanged";
    ASSERT_EQ(unlha(nullptr, extract.c_str(), out, sizeof out), 0) << out;
    EXPECT_NE(std::string(out).find("2 files and 1 folders extracted"), std::string::npos) << out;
    EXPECT_EQ(ReadFile(t / "Games" / "Quest" / "Map0001.nmu"), TextBytes(20000));
    EXPECT_TRUE(fs::is_directory(t / "Games" / "Quest" / "Movie"));

    // Failures answer non-zero with a message; a null command line is a bad command.
    EXPECT_EQ(unlha(nullptr, "x -+ \"/nonexistent/a.lzh\" \"/tmp/never/\"", out, sizeof out), 3);
    EXPECT_NE(std::string(out).find("/nonexistent/a.lzh"), std::string::npos) << out;
    EXPECT_EQ(unlha(nullptr, nullptr, out, 4), 1);
    EXPECT_EQ(std::string(out).size(), 3u);
}
