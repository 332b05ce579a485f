/*
 * Checks how paths are joined, how names are found on a case-sensitive file system whatever their
 * case, how folders are listed and which names may serve as a folder's name. The searches run on
 * real files in a temporary folder that each fixture test fills for itself. They return the
 * spelling found on disk, or an empty string when nothing fits. One function looks at a single
 * name in a folder, and a second one walks a relative path part by part.
 */
#include "platform/Paths.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace zev;
namespace fs = std::filesystem;

TEST(Paths, JoinPathPutsOneSeparator) {
    EXPECT_EQ(JoinPath("/a", "b"), "/a/b");
    EXPECT_EQ(JoinPath("/a/", "b"), "/a/b");
    EXPECT_EQ(JoinPath("", "b"), "b");
    EXPECT_EQ(JoinPath("/a", "b/c.png"), "/a/b/c.png");
}

class PathsFolder : public ::testing::Test {
protected:
    zevtest::TTempFolder F;
    std::string Dir() const { return F.Path().string(); }
    void Touch(const std::string& rel) { zevtest::WriteText(F / rel, "x"); }
};

TEST_F(PathsFolder, FindsNamesWhateverTheirCase) {
    Touch("Town.PNG");
    Touch("\u00C4rger.png");
    fs::create_directories(F / "CharSet");
    Touch("CharSet/Hero.bmp");

    struct Case {
        const char* name;
        TEntryKind kind;
        const char* expected; // relative to the folder, "" = not found
    };
    const Case cases[] = {
        {"Town.PNG", TEntryKind::File, "Town.PNG"},
        {"town.png", TEntryKind::File, "Town.PNG"},
        {"TOWN.png", TEntryKind::Any, "Town.PNG"},
        {"\u00E4RGER.PNG", TEntryKind::File, "\u00C4rger.png"},
        {"charset", TEntryKind::Folder, "CharSet"},
        {"charset", TEntryKind::File, ""},
        {"town.png", TEntryKind::Folder, ""},
        {"Town.bmp", TEntryKind::Any, ""},
        {"", TEntryKind::Any, ""},
        {"charset/hero.bmp", TEntryKind::Any, ""}, // one component only
    };
    for (const Case& c : cases) {
        // Hits come back as folder, slash and the name as stored on disk; a miss is the bare empty
        // string, without the folder.
        std::string expected = *c.expected ? Dir() + "/" + c.expected : "";
        EXPECT_EQ(FindExistingCaseInsensitive(Dir(), c.name, c.kind), expected) << c.name;
    }
    // Here each part is matched on its own: CHARSET gives CharSet, then hero.BMP gives Hero.bmp
    // inside it.
    EXPECT_EQ(FindExistingPathCaseInsensitive(Dir(), "CHARSET/hero.BMP", TEntryKind::File),
              Dir() + "/CharSet/Hero.bmp");
    // Town.PNG matches the first part but is a file, so nothing can be found below it.
    EXPECT_EQ(FindExistingPathCaseInsensitive(Dir(), "town.png/x", TEntryKind::Any), "");
    EXPECT_EQ(FindExistingCaseInsensitive(Dir() + "/missing", "Town.PNG"), "");
}

TEST_F(PathsFolder, ExactSpellingWinsThenSmallestName) {
    Touch("b.PNG");
    Touch("B.png");
    Touch("B.PNG");
    EXPECT_EQ(FindExistingCaseInsensitive(Dir(), "b.PNG"), Dir() + "/b.PNG");
    // No entry is spelled b.png, and all three fit. In byte order capitals come before small
    // letters, so B.PNG sorts before B.png and b.PNG. The result therefore does not depend on the
    // order in which the file system lists the names.
    EXPECT_EQ(FindExistingCaseInsensitive(Dir(), "b.png"), Dir() + "/B.PNG");
}

TEST_F(PathsFolder, EmptyFolderIsTheCurrentDirectory) {
    Touch("Sea.png");
    // The current directory belongs to the whole process, so it is put back before any expectation
    // is checked.
    fs::path old = fs::current_path();
    fs::current_path(F.Path());
    std::string found = FindExistingCaseInsensitive("", "SEA.PNG", TEntryKind::File);
    std::vector<std::string> files = ListRegularFiles("");
    fs::current_path(old);
    // With an empty folder the result is the bare name, with no "./" or slash in front.
    EXPECT_EQ(found, "Sea.png");
    EXPECT_EQ(files, std::vector<std::string>{"Sea.png"});
}

TEST_F(PathsFolder, ListsVisibleRegularFilesOnly) {
    Touch("a.png");
    Touch("B.bmp");
    Touch(".hidden.png");
    fs::create_directories(F / "folder.png");
    // Links count as what they point to: the link to a file is listed, the one to a folder is not.
    fs::create_symlink(F / "a.png", F / "link.png");
    fs::create_symlink(F / "folder.png", F / "dirlink.png");
    std::vector<std::string> files = ListRegularFiles(Dir());
    // A folder is listed in no fixed order, so the names are sorted before they are compared;
    // capitals come first.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"B.bmp", "a.png", "link.png"}));
    EXPECT_TRUE(ListRegularFiles(Dir() + "/missing").empty());
    EXPECT_TRUE(FileExists(Dir() + "/a.png"));
    EXPECT_FALSE(FileExists(Dir() + "/folder.png"));
    EXPECT_TRUE(DirectoryExists(Dir() + "/folder.png"));
    EXPECT_FALSE(DirectoryExists(Dir() + "/a.png"));
    EXPECT_FALSE(FileExists(""));
}

TEST(Paths, MaterialNamesThatWouldLeaveTheirFolderAreUnsafe) {
    struct Case {
        std::string name;
        bool safe;
    };
    // Dots alone do no harm inside a longer name. The backslash is refused like the slash,
    // although it is an ordinary character in Linux file names. The last name needs its explicit
    // length of 3, because a plain literal would end at the zero byte and test just "a".
    const Case cases[] = {
        {"Town2", true},
        {"中文", true},
        {"a..b", true},
        {"..x", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../x", false},
        {"x/..", false},
        {"sub/x", false},
        {"/etc/passwd", false},
        {"..\\x", false},
        {"a\\b", false},
        {std::string("a\0b", 3), false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsSafeMaterialName(c.name), c.safe) << c.name;
}
