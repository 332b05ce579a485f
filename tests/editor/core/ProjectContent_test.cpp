// A new project's content: the material folders in their order, the two template
// copies (the runtime still executable), the title in the ini file as code page 936
// bytes, the tree with the root and map 1 and the committed 100 x 100 map.
#include "editor/core/ProjectContent.h"

#include "ZEV_RT/EditorUtils.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"
#include "ZEV_RT/RuntimeData.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace zev;
using namespace zevtest;

namespace {

// Written as escapes so that the bytes do not depend on the encoding of this source file.
const std::string kUntitled = "\xCE\xB4\xC3\xFC\xC3\xFB"; // 未命名 in code page 936

// Gives each test two fresh folders, one holding both templates and one empty, with no project
// folder set.
struct ProjectContent : ::testing::Test {
    TTempFolder Editor;  // the editor's folder with the templates
    TTempFolder Project; // the new project's folder
    const Bytes Runtime = ToBytes("#!/bin/sh\nexit 0\n");
    const Bytes DataBase = ToBytes("NoxDataBase-first");

    void SetUp() override {
        WriteFile(Editor / kRuntimeTemplate, Runtime);
        // The mode is set by hand so that the first test can tell whether the copy keeps the
        // executable bits.
        fs::permissions(Editor / kRuntimeTemplate, fs::perms(0755));
        WriteFile(Editor / kDataBaseTemplate, DataBase);
        // The project folder is global. Starting from "" gives the first test a known value to
        // find again after the call.
        SetProjectFolder("");
        // Removes map files left by an earlier test or run, so that they cannot be taken for this
        // project's.
        fs::remove_all(MapTempFolder());
    }
    // Runs after a failed ASSERT as well, so the folder a test has set does not reach the next
    // one.
    void TearDown() override { SetProjectFolder(""); }
};

TEST_F(ProjectContent, FillsTheFolderWithFoldersTemplatesTitleTreeAndMap) {
    // Everything below reads what this call wrote, so a failure ends the test here.
    ASSERT_TRUE(CreateProjectContent(Project.Dir(), kUntitled, Editor.Dir()));

    for (const char* folder : kProjectMaterialFolders) EXPECT_TRUE(fs::is_directory(Project / folder)) << folder;
    EXPECT_EQ(ReadFile(Project / "ZEV_RT.exe"), Runtime);
    EXPECT_EQ(ModeOf(Project / "ZEV_RT.exe"), 0755u);
    EXPECT_EQ(ReadFile(Project / "ZEV_RT.ndb"), DataBase);
    // The title must stand directly under its section, with CR LF line ends and its code page 936
    // bytes unchanged. A search is used, so other lines in the file are allowed.
    EXPECT_NE(ReadText(Project / "ZEV_RT.ini").find("[ZEV_RT]\r\nGameTitle=\xCE\xB4\xC3\xFC\xC3\xFB\r\n"),
              std::string::npos);
    EXPECT_EQ(ReadGameTitle(Project.Dir()), kUntitled);
    // The file names the project's files as they are written, nothing else.
    std::vector<std::string> expected(kProjectMaterialFolders.begin(), kProjectMaterialFolders.end());
    for (const char* file : {"Map0001.nmu", "ZEV_RT.exe", "ZEV_RT.ini", "ZEV_RT.ndb", "ZEV_RT.nmt"})
        expected.push_back(file);
    // The folder names come in creation order, so they are sorted together with the files to match
    // the listing.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(EntryNames(Project.Path()), expected);
    // SetUp left the folder empty, and the call must leave it that way although the project was
    // written elsewhere.
    EXPECT_EQ(ProjectFolder(), "") << "put back";

    // LoadFromProject takes no path, so the new folder has to be set before the tree and the map
    // can be read back.
    SetProjectFolder(Project.Dir());
    TNoxMapTree tree;
    tree.LoadFromProject();
    // Must hold before the results of Find are dereferenced below.
    ASSERT_EQ(tree.Count(), 2);
    EXPECT_EQ(tree.Order, (std::vector<int32_t>{0, 1}));
    const TNoxMapTreeItem& root = *tree.Find(0);
    EXPECT_EQ(root.NodeType, ntRoot);
    // The title given to the call also becomes the name of the root.
    EXPECT_EQ(root.Name, kUntitled);
    const TNoxMapTreeItem& item = *tree.Find(1);
    EXPECT_EQ(item.NodeType, ntMap);
    EXPECT_EQ(item.ParentId, 0);
    EXPECT_EQ(item.Name, "MAP0001");
    EXPECT_EQ(item.MusicType, 1);
    EXPECT_EQ(item.BackdropType, 1);
    EXPECT_EQ(item.Teleport, 1);
    EXPECT_EQ(item.Escape, 1);
    EXPECT_EQ(item.Save, 1);
    EXPECT_EQ(item.EncounterSteps, 25);
    EXPECT_FALSE(item.Modified) << "committed";
    EXPECT_EQ(tree.CurrentMap, 1);

    TNoxMap map;
    map.LoadFromProject(1);
    EXPECT_EQ(map.Width, 100);
    EXPECT_EQ(map.Height, 100);
    EXPECT_EQ(map.SaveCount, 2) << "written as the working copy, then committed";
}

TEST_F(ProjectContent, UsesTheCallersTreeAndMapAndClearsWhatTheyHeld) {
    TNoxMapTree tree;
    TNoxMap map;
    // The caller's objects are filled with leftovers first: a second map, a start position on it,
    // another width and an event. A value that survives the call shows up in the checks below.
    tree.AddMap(0, 0).Name = "Old";
    tree.AddMap(0, 7).Name = "Old map";
    tree.StartPositions.SetMapId(0, 7);
    map.SetWidth(30);
    map.Events.GetOrAdd(1).Name = "Left over";
    ASSERT_TRUE(CreateProjectContent(Project.Dir(), "Quest", Editor.Dir(), tree, map));
    EXPECT_EQ(tree.Order, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(tree.Find(7), nullptr);
    // A start position still at 7 would point to a map that is no longer in the tree.
    EXPECT_EQ(tree.StartPositions.GetMapId(0), 0);
    EXPECT_EQ(tree.Find(0)->Name, "Quest");
    EXPECT_EQ(map.Width, 100);
    EXPECT_EQ(map.Events.Count(), 0);
    // The dropped map must not reach the disk either.
    EXPECT_FALSE(fs::exists(Project / "Map0007.nmu"));
}

// The folders are made in their order and the first that cannot be made stops
// everything: an entry "Monster" in the way leaves the seven before it and nothing after.
TEST_F(ProjectContent, StopsAtTheFirstFolderThatCannotBeMade) {
    // A plain file with this name keeps a directory of the same name from being made.
    WriteText(Project / "Monster", "in the way");
    EXPECT_FALSE(CreateProjectContent(Project.Dir(), "Quest", Editor.Dir()));
    // The expected answer for the loop: true for the six names from Backdrop to GameOver, false
    // after Monster. Monster itself is skipped because it exists, but as a file.
    bool before = true;
    for (const char* folder : kProjectMaterialFolders) {
        if (std::string(folder) == "Monster") {
            before = false;
            continue;
        }
        EXPECT_EQ(fs::is_directory(Project / folder), before) << folder;
    }
    // The template copies and the ini file come after the folders, so neither may exist yet.
    EXPECT_FALSE(fs::exists(Project / "ZEV_RT.exe"));
    EXPECT_FALSE(fs::exists(Project / "ZEV_RT.ini"));
}

TEST_F(ProjectContent, FailsWithoutATemplateBeforeWritingTheProjectFiles) {
    // Each pass removes one template and writes it back at the end, so exactly one is missing at a
    // time.
    for (const char* missing : {kRuntimeTemplate, kDataBaseTemplate}) {
        SCOPED_TRACE(missing);
        // A new project folder for each pass keeps files from the previous one out of the checks.
        TTempFolder project;
        const Bytes kept = ReadFile(Editor / missing);
        fs::remove(Editor / missing);
        EXPECT_FALSE(CreateProjectContent(project.Dir(), "Quest", Editor.Dir()));
        // Only the ini, tree and map files are ruled out. Folders made before the failure are not
        // checked here.
        EXPECT_FALSE(fs::exists(project / "ZEV_RT.ini"));
        EXPECT_FALSE(fs::exists(project / "ZEV_RT.nmt"));
        EXPECT_FALSE(fs::exists(project / "Map0001.nmu"));
        WriteFile(Editor / missing, kept);
    }
}

// Needs no folders on disk, so it is a plain TEST. It has its own suite name because GoogleTest
// does not allow TEST and TEST_F to share one.
TEST(ProjectContentFolders, AreTheNineteenInCreationOrder) {
    const std::vector<std::string> expected = {"Backdrop",      "Battle",       "CharSet", "ChipSet", "FaceSet",
                                               "GameOver",      "Monster",      "Movie",   "Music",   "Panorama",
                                               "Picture",       "Sound",        "System",  "Title",   "Battle2",
                                               "BattleCharSet", "BattleWeapon", "Frame",   "System2"};
    EXPECT_EQ(std::vector<std::string>(kProjectMaterialFolders.begin(), kProjectMaterialFolders.end()), expected);
}

} // namespace
