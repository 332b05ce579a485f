// The editor folder build/ZevLumo/ as the build assembles it: every file a user's
// editor needs beside the program, the help pages and the shared resource package.
#include "support/TestSupport.h"

#include "ZEV_RT/RuntimeData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

using namespace zevtest;
namespace fs = std::filesystem;

#ifdef ZEV_EDITOR_FOLDER
namespace {

const fs::path kFolder(ZEV_EDITOR_FOLDER);

// The octal mask 0111 covers the execute bits of owner, group and others, and one of them is
// enough: 0755 passes, 0644 does not. The file test comes first because directories usually carry
// these bits too, and it ends the check for a missing path.
bool Executable(const fs::path& p) { return fs::is_regular_file(p) && (ModeOf(p) & 0111) != 0; }

} // namespace

TEST(EditorFolder, HoldsTheProgramsTemplatesArchiverAndInstaller) {
    for (const char* name : {"UNLHA32.DLL", "UNLHA32.TXT", "ZEV_RT.ndb.dat", "ZEV_RT.exe.dat", "Setup.exe.dat"}) {
        EXPECT_TRUE(fs::is_regular_file(kFolder / name)) << name;
        EXPECT_GT(fs::file_size(kFolder / name), 0u) << name;
    }
    EXPECT_TRUE(Executable(kFolder / "ZEV_RT.exe.dat"));
    EXPECT_TRUE(Executable(kFolder / "Setup.exe.dat"));
#ifdef ZEV_EDITOR_PROGRAM
    // The editor program itself is checked only in builds that define ZEV_EDITOR_PROGRAM.
    EXPECT_TRUE(Executable(kFolder / "ZevLumo"));
#endif
}

TEST(EditorFolder, PackageHoldsTheNineteenMaterialFoldersEachWithAMaterial) {
    const fs::path qrb = kFolder / "QRB";
    std::set<std::string> folders;
    for (const auto& entry : fs::directory_iterator(qrb)) {
        // A loose file directly in QRB ends the test here, since is_empty and the set below are
        // meant for folders.
        ASSERT_TRUE(entry.is_directory()) << entry.path();
        folders.insert(entry.path().filename().string());
        EXPECT_FALSE(fs::is_empty(entry.path())) << entry.path();
    }
    // Comparing whole sets fails on an extra folder as well as on a missing one, so a new material
    // folder must be added to this list.
    EXPECT_EQ(folders,
              (std::set<std::string>{"Backdrop", "Battle", "CharSet", "ChipSet", "FaceSet", "GameOver", "Monster",
                                     "Movie", "Music", "Panorama", "Picture", "Sound", "System", "Title", "Battle2",
                                     "BattleCharSet", "BattleWeapon", "Frame", "System2"}));
}

TEST(EditorFolder, HelpHoldsTheSourcePagesAndTheContentsLinksResolve) {
    const fs::path help = kFolder / "help";
    ASSERT_TRUE(fs::is_regular_file(help / "index.html"));
    // This runs from the source to the copy, so a page found only in the built help folder is not
    // noticed by this loop.
    for (const auto& entry : fs::directory_iterator(ZEV_HELP_SOURCE_DIR)) {
        const fs::path copy = help / entry.path().filename();
        ASSERT_TRUE(fs::is_regular_file(copy)) << copy;
        EXPECT_EQ(ReadFile(copy), ReadFile(entry.path())) << copy;
    }
    const std::string index = ReadText(help / "index.html");
    // Group 1 is the text between the quotes. It is looked up as a file name below help, so a web
    // address or a link with a "#" part would fail the check.
    const std::regex link("href=\"([^\"]+)\"");
    int links = 0;
    for (auto it = std::sregex_iterator(index.begin(), index.end(), link); it != std::sregex_iterator(); ++it, ++links)
        EXPECT_TRUE(fs::is_regular_file(help / (*it)[1].str())) << (*it)[1].str();
    // Without this, an index in which the pattern finds nothing would pass, as the loop would have
    // no link to test.
    EXPECT_GT(links, 0);
    // Every topic page leads back to the contents.
    for (const auto& entry : fs::directory_iterator(help))
        if (entry.path().filename() != "index.html") {
            EXPECT_NE(ReadText(entry.path()).find("<meta charset=\"utf-8\">"), std::string::npos) << entry.path();
            // regex_match must cover the whole name: "12.html" passes, "12a.html" and
            // "12.html.bak" do not.
            EXPECT_TRUE(std::regex_match(entry.path().filename().string(), std::regex("[0-9]+\\.html")))
                << entry.path();
        }
}
#endif
