// The project manager: creating, opening, closing and reopening projects, the
// current directory and the registry values that follow them, and the new- and
// open-project commands through their dialogs.
#include "editor/ProjectManager.h"

#include "ProjectFixture.h"
#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/EditorUtils.h"
#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/ND_MapTree.h"
#include "ZEV_RT/RuntimeData.h"
#include "editor/ProjectNew.h"
#include "editor/ProjectOpen.h"
#include "platform_qt/support/QtTestSupport.h"

#include <gtest/gtest.h>

#include <QPushButton>

namespace fs = std::filesystem;
using namespace zev;
using namespace zevtest;

namespace {

const char* const kBrokenTree = "地图树状目录资料损坏，无法读取这个工程。";

// A manager whose handlers do what the main window's do to the files: the creation
// fills the folder with the real content, the open reads the tree (a tree without
// its root is damage), the close is counted.
struct ProjectManagerTest : ::testing::Test, TProjectSurroundings {
    TMessageBoxResponder Boxes;
    TProjectManager Manager{nullptr};
    TNoxMapTree Tree;
    int Opens = 0, Closes = 0;
    bool OpenSucceeds = true;

    ProjectManagerTest() {
        Manager.OnCreate = [](TProjectManager&, const std::string& title, bool& success) {
            success = CreateProjectContent(ProjectFolder(), title, GetExeDir());
        };
        Manager.OnOpen = [this](TProjectManager&, bool& success) {
            ++Opens;
            Tree.LoadFromProject();
            if (!Tree.Find(0)) throw Exception(kBrokenTree);
            success = OpenSucceeds;
        };
        Manager.OnClose = [this](TProjectManager&) { ++Closes; };
    }
    void MakeFolder(const char* name) { fs::create_directory(Base / name); }
};

TEST_F(ProjectManagerTest, WritesTheEditorFolderAsApplicationPath) {
    SetApplicationPath("");
    TProjectManager manager(nullptr);
    EXPECT_EQ(GetApplicationPath(), Editor.Dir());
}

TEST_F(ProjectManagerTest, CreatesAndOpensANewProject) {
    MakeFolder("Project2");
    Manager.CreateProject("Project2", "\xCE\xB4\xC3\xFC\xC3\xFB");
    EXPECT_TRUE(Manager.IsOpen());
    EXPECT_EQ(Manager.Name(), "Project2");
    EXPECT_EQ(ProjectFolder(), Base.Dir() + "Project2/");
    EXPECT_EQ(Cwd(), Base / "Project2");
    EXPECT_EQ(GetOpenedProjectFolder(), "Project2");
    EXPECT_EQ(Opens, 1);
    EXPECT_EQ(Tree.Find(1)->Name, "MAP0001");
    EXPECT_EQ(ReadFile(Base / "Project2" / "ZEV_RT.exe"), ReadFile(Editor / kRuntimeTemplate));
}

TEST_F(ProjectManagerTest, ACreationThatFailsDeletesTheFolderAndRaises) {
    fs::remove(Editor / kDataBaseTemplate);
    MakeFolder("Project1");
    WriteText(Base / "Keep", "a neighbour");
    EXPECT_THROW(
        {
            try {
                Manager.CreateProject("Project1", "Quest");
            } catch (const Exception& e) {
                EXPECT_STREQ(e.what(), "工程建立失败。");
                throw;
            }
        },
        Exception);
    EXPECT_FALSE(fs::exists(Base / "Project1"));
    EXPECT_TRUE(fs::exists(Base / "Keep"));
    EXPECT_FALSE(Manager.IsOpen());
    EXPECT_EQ(Manager.Name(), "");
    EXPECT_EQ(ProjectFolder(), "");
    EXPECT_EQ(Cwd(), Base.Path());
    EXPECT_EQ(GetOpenedProjectFolder(), "");
}

// An open whose handler reports failure without raising is a failed creation too:
// the folder goes and the error is raised, instead of an unopened project left behind.
TEST_F(ProjectManagerTest, ACreationWhoseOpenFailsIsAFailure) {
    MakeFolder("Project1");
    OpenSucceeds = false;
    EXPECT_THROW(Manager.CreateProject("Project1", "Quest"), Exception);
    EXPECT_EQ(Opens, 1);
    EXPECT_FALSE(fs::exists(Base / "Project1"));
    EXPECT_FALSE(Manager.IsOpen());
}

// A name that is no plain folder below the base path is refused: an empty name or
// "." would fill the base path itself and then delete it.
TEST_F(ProjectManagerTest, ANameThatIsNoPlainFolderIsAFailedCreation) {
    fs::remove(Editor / kRuntimeTemplate);
    WriteText(Base / "Keep", "a neighbour");
    for (const char* name : {"", ".", "..", "a/b"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(Manager.CreateProject(name, "Quest"), Exception);
        EXPECT_EQ(EntryNames(Base.Path()), std::vector<std::string>{"Keep"});
        EXPECT_EQ(Opens, 0);
    }
}

TEST_F(ProjectManagerTest, CreatesNothingWhileAProjectIsOpen) {
    MakeFolder("Project1");
    Manager.CreateProject("Project1", "One");
    MakeFolder("Project2");
    Manager.CreateProject("Project2", "Two");
    EXPECT_EQ(Manager.Name(), "Project1");
    EXPECT_TRUE(fs::is_empty(Base / "Project2"));
}

TEST_F(ProjectManagerTest, ClosingEmptiesTheLastProjectAndReturnsToTheBasePath) {
    MakeFolder("Project1");
    Manager.CreateProject("Project1", "Quest");
    Manager.CloseProject();
    EXPECT_EQ(Closes, 1);
    EXPECT_FALSE(Manager.IsOpen());
    EXPECT_EQ(ProjectFolder(), "");
    EXPECT_EQ(GetOpenedProjectFolder(), "");
    EXPECT_EQ(Cwd(), Base.Path());
    Manager.CloseProject();
    EXPECT_EQ(Closes, 1) << "nothing without an open project";

    TProjectManager next(nullptr);
    next.OnOpen = Manager.OnOpen;
    next.OpenLastProject();
    EXPECT_FALSE(next.IsOpen()) << "the next start opens nothing";
    EXPECT_EQ(Opens, 1);
}

TEST_F(ProjectManagerTest, ExitingWithAProjectOpenReopensItAtTheNextStart) {
    MakeFolder("Project1");
    Manager.CreateProject("Project1", "Quest");
    fs::current_path(OldDir); // the editor ends; the next one starts elsewhere
    TProjectManager next(nullptr);
    next.OnOpen = Manager.OnOpen;
    next.OpenLastProject();
    EXPECT_TRUE(next.IsOpen());
    EXPECT_EQ(next.Name(), "Project1");
    EXPECT_EQ(Cwd(), Base / "Project1");
}

TEST_F(ProjectManagerTest, ADamagedTreeLeavesNoProjectOpen) {
    MakeFolder("Broken");
    WriteText(Base / "Broken" / "ZEV_RT.exe", "");
    TNoxMapTree rootless;
    SetProjectFolder(Base.Dir() + "Broken/");
    rootless.AddMap(0, 1).Name = "orphan";
    rootless.SaveToProject();
    SetProjectFolder("");

    EXPECT_THROW(
        {
            try {
                Manager.OpenProject("Broken");
            } catch (const Exception& e) {
                EXPECT_STREQ(e.what(), kBrokenTree);
                throw;
            }
        },
        Exception);
    EXPECT_FALSE(Manager.IsOpen());
    EXPECT_EQ(Cwd(), Base.Path());
    EXPECT_EQ(ProjectFolder(), Base.Dir() + "Broken/") << "keeps the folder that was tried";
    EXPECT_EQ(GetOpenedProjectFolder(), "");

    SetOpenedProjectFolder("Broken");
    EXPECT_NO_THROW(Manager.OpenLastProject());
    EXPECT_FALSE(Manager.IsOpen());
}

// At start-up a last project whose folder is gone opens nothing without a word; one
// that is there but fails to open says why in one error box. Neither opens.
TEST_F(ProjectManagerTest, AtStartUpOnlyALastProjectThatFailsToOpenSaysSo) {
    MakeFolder("Broken");
    TNoxMapTree rootless;
    SetProjectFolder(Base.Dir() + "Broken/");
    rootless.AddMap(0, 1).Name = "orphan";
    rootless.SaveToProject();
    SetProjectFolder("");
    const struct {
        const char* Last;
        std::vector<std::string> Boxes;
    } cases[] = {
        {"Gone", {}},
        {"Broken", {kBrokenTree}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Last);
        Boxes.ClearShown();
        SetOpenedProjectFolder(c.Last);
        TProjectManager next(nullptr);
        next.OnOpen = Manager.OnOpen;
        EXPECT_NO_THROW(next.OpenLastProject());
        EXPECT_FALSE(next.IsOpen());
        EXPECT_EQ(Boxes.Texts(), c.Boxes);
    }
}

TEST_F(ProjectManagerTest, AnOpenThatFailsQuietlyReturnsToTheBasePath) {
    MakeFolder("Project1");
    Manager.CreateProject("Project1", "Quest");
    Manager.CloseProject();
    OpenSucceeds = false;
    Manager.OpenProject("Project1");
    EXPECT_FALSE(Manager.IsOpen());
    EXPECT_EQ(Cwd(), Base.Path());
    EXPECT_EQ(Manager.Name(), "Project1");

    const int opens = Opens;
    Manager.OpenProject("Missing");
    Manager.OpenProject("");
    EXPECT_EQ(Opens, opens) << "no handler for a folder that cannot be entered";
}

TEST_F(ProjectManagerTest, NewProjectRunsTheDialogAndSetsTheEdition) {
    TScopedGlobalDataBase db;
    DBSystem().Edition = kEarlierEdition;
    MakeFolder("Project1");
    MakeFolder("Project3");
    TModalScript script;
    script.Then<TFormProjectNew>([](TFormProjectNew& f) {
        EXPECT_EQ(f.OverEdit1->text(), QStringLiteral("Project2"));
        EXPECT_EQ(f.OverEdit2->text(), QStringLiteral("未命名"));
        Find<QPushButton>(f, "ButtonOk")->click();
        return f.result();
    });
    Manager.NewProject();
    EXPECT_TRUE(Manager.IsOpen());
    EXPECT_EQ(Manager.Name(), "Project2");
    EXPECT_EQ(ReadGameTitle(Base.Dir() + "Project2/"), "\xCE\xB4\xC3\xFC\xC3\xFB");
    EXPECT_EQ(DBSystem().Edition, kOwnEdition);
}

// The first database's template holds the earlier edition's value. The new project's
// file holds this edition's, with the template's content otherwise, so the project read
// again in a later run is saved without the conversion question; the template stays.
TEST_F(ProjectManagerTest, NewProjectWritesThisEditionIntoTheProjectsDataBaseFile) {
    {
        TNoxDataBase first;
        ASSERT_EQ(first.System.Edition, kEarlierEdition);
        first.System.TitleName = "Dawn";
        first.SaveToFile((Editor / kDataBaseTemplate).string());
    }
    const Bytes templateBytes = ReadFile(Editor / kDataBaseTemplate);
    TScopedGlobalDataBase db;
    Manager.OnOpen = [](TProjectManager&, bool& success) { success = GlobalDataBase()->LoadFromProject(); };
    TModalScript script;
    script.Then<TFormProjectNew>([](TFormProjectNew& f) {
        Find<QPushButton>(f, "ButtonOk")->click();
        return f.result();
    });
    Manager.NewProject();
    ASSERT_TRUE(Manager.IsOpen());
    EXPECT_EQ(ReadFile(Editor / kDataBaseTemplate), templateBytes);

    const std::string projectFile = TNoxDataBase::ProjectDataBaseFile(ProjectFolder());
    TNoxDataBase expected;
    expected.LoadFromFile((Editor / kDataBaseTemplate).string());
    expected.System.Edition = kOwnEdition;
    EXPECT_EQ(ReadFile(projectFile), expected.SaveToBytes());

    // A later run: the database read from the project is saved without a question.
    TNoxDataBase later;
    later.LoadFromFile(projectFile);
    EXPECT_EQ(later.System.Edition, kOwnEdition);
    EXPECT_EQ(later.System.TitleName, "Dawn");
    TMessageBoxResponder boxes;
    EXPECT_EQ(later.SaveToProjectOutcome(), TNoxDataBase::TSaveOutcome::Saved);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ProjectManagerTest, NewProjectCancelledChangesNothing) {
    TScopedGlobalDataBase db;
    TModalScript script;
    script.Then<TFormProjectNew>([](TFormProjectNew& f) {
        Find<QPushButton>(f, "ButtonCancel")->click();
        return f.result();
    });
    Manager.NewProject();
    EXPECT_FALSE(Manager.IsOpen());
    EXPECT_TRUE(fs::is_empty(Base.Path()));
    EXPECT_EQ(DBSystem().Edition, kEarlierEdition);
}

TEST_F(ProjectManagerTest, OpenProjectDialogOpensTheChosenProject) {
    for (const char* name : {"Alpha", "Beta"}) {
        MakeFolder(name);
        SetProjectFolder(Base.Dir() + name + "/");
        ASSERT_TRUE(CreateProjectContent(ProjectFolder(), name, Editor.Dir()));
    }
    SetProjectFolder("");
    TModalScript script;
    script.Then<TFormProjectOpen>([](TFormProjectOpen& f) {
        f.ListView1->setCurrentItem(f.ListView1->topLevelItem(1));
        Find<QPushButton>(f, "ButtonOk")->click();
        return f.result();
    });
    Manager.OpenProjectDialog();
    EXPECT_TRUE(Manager.IsOpen());
    EXPECT_EQ(Manager.Name(), "Beta");
    EXPECT_EQ(Tree.Find(0)->Name, "Beta");
}

} // namespace
