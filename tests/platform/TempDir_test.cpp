#include "platform/TempDir.h"

#include "platform/Exceptions.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace zev;
using namespace zevtest;

namespace {

// The effective user number in the name gives each user a different folder below a shared one.
std::string PrivateName() { return "zevlumo-" + std::to_string(::geteuid()); }

} // namespace

// $TMPDIR may be shared with other users like /tmp: the program keeps its own
// checked folder there too, and refuses one that another user planted.
TEST(TempDir, UserTempDirIsThePrivateFolderUnderTmpdir) {
    zevtest::TTempFolder tmp;
    // The same path without and with its final slash must give one result, without a doubled
    // slash.
    for (const std::string& value : {tmp.Path().string(), tmp.Dir()}) {
        TScopedEnv env("TMPDIR", value);
        EXPECT_EQ(UserTempDir(), tmp.Dir() + PrivateName() + "/");
        EXPECT_EQ(ModeOf(tmp / PrivateName()), 0700u);
    }
    // This call removes a directory only while it is empty, which it still is here. The name has
    // to be free before the link can take it.
    fs::remove(tmp / PrivateName());
    const fs::path elsewhere = tmp / "elsewhere";
    fs::create_directory(elsewhere);
    fs::create_directory_symlink(elsewhere, tmp / PrivateName());
    TScopedEnv env("TMPDIR", tmp.Path().string());
    EXPECT_THROW(UserTempDir(), Exception);
}

TEST(TempDir, PrivateFolderIsCreatedForTheUserOnly) {
    zevtest::TTempFolder base;
    const std::string dir = PrivateTempDir(base.Path().string());
    EXPECT_EQ(dir, base.Dir() + PrivateName() + "/");
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_EQ(ModeOf(base / PrivateName()), 0700u);
    // A second call accepts the folder it made; a wider mode is narrowed again.
    ::chmod((base / PrivateName()).c_str(), 0777);
    // The mode was opened to 0777 above. The call returns the same folder and, as the next line
    // checks, sets it back to 0700.
    EXPECT_EQ(PrivateTempDir(base.Dir()), dir);
    EXPECT_EQ(ModeOf(base / PrivateName()), 0700u);
}

TEST(TempDir, PlantedLinkOrFileIsRefused) {
    zevtest::TTempFolder base;
    const fs::path target = base / "elsewhere";
    fs::create_directory(target);
    fs::create_directory_symlink(target, base / PrivateName());
    EXPECT_THROW(PrivateTempDir(base.Path().string()), Exception);
    // The refusal comes before anything is created through the link.
    EXPECT_TRUE(fs::is_empty(target));

    fs::remove(base / PrivateName());
    zevtest::WriteText(base / PrivateName(), "x");
    EXPECT_THROW(PrivateTempDir(base.Path().string()), Exception);
}

TEST(TempDir, XdgDataHomeAndWindowsFolder) {
    TScopedEnv home("HOME", "/home/someone");
    {
        TScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(XdgDataHome(), "/data/xdg/");
        TScopedEnv win("ZEV_WINDOWS_DIR", std::nullopt);
        // With no setting of its own, the Windows folder lies below the data folder.
        EXPECT_EQ(WindowsDir(), "/data/xdg/zevlumo/windows/");
    }
    // Unset, relative and empty values all count as not set, so the default below HOME is used.
    for (std::optional<std::string> value :
         {std::optional<std::string>(), std::optional<std::string>("relative/x"), std::optional<std::string>("")}) {
        TScopedEnv xdg("XDG_DATA_HOME", value);
        EXPECT_EQ(XdgDataHome(), "/home/someone/.local/share/");
    }
    TScopedEnv win("ZEV_WINDOWS_DIR", "/win");
    EXPECT_EQ(WindowsDir(), "/win/");
}
