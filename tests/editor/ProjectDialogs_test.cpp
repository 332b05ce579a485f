// The project dialogs worked like a user: the names the new-project and rename
// dialogs refuse, the project list with renaming and deleting, and the folder
// choosers' OK rules with the question to create a folder.
#include "ProjectFixture.h"
#include "ZEV_RT/EditorUtils.h"
#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/RuntimeData.h"
#include "editor/ProjectBasePath.h"
#include "editor/ProjectDiskPath.h"
#include "editor/ProjectNew.h"
#include "editor/ProjectOpen.h"
#include "editor/ProjectPack.h"
#include "editor/ProjectRename.h"
#include "platform_qt/support/QtTestSupport.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QPushButton>

namespace fs = std::filesystem;
using namespace zev;
using namespace zevtest;

namespace {

// gtest builds a new fixture for each test, so each one starts with an empty base path and no
// recorded boxes. Boxes stands in for the user at message boxes: it records their texts and flags
// and gives the answers queued with Answer in order.
struct ProjectDialogs : ::testing::Test, TProjectSurroundings {
    TMessageBoxResponder Boxes;
};

// click() runs the connected handler before it returns, so a test can check the outcome on the
// next line. On a disabled button it does nothing.
void ClickOk(QWidget& form) { Find<QPushButton>(form, "ButtonOk")->click(); }

// --- New project -------------------------------------------------------------------

TEST_F(ProjectDialogs, NewProjectRefusesNamesWithTheNineCharacters) {
    // A step queued with Then runs while ShowModal has the form open, so it must be queued before
    // that call. The step drives the dialog and hands back its result, which ShowModal then
    // returns.
    TModalScript script;
    TFormProjectNew form;
    script.Then<TFormProjectNew>([this](TFormProjectNew& f) {
        for (const char* name : {"a:b", "a\"b", "a|b", "a*b", "a/b", "a\\b", "a?b", "a<b", "a>b"}) {
            f.OverEdit1->setText(QString::fromUtf8(name));
            ClickOk(f);
            EXPECT_TRUE(f.isVisible()) << name;
        }
        EXPECT_EQ(Boxes.Texts(), std::vector<std::string>(9, "无法使用此文件夹名称"));
        EXPECT_EQ(Boxes.Shown().front().Flags, unsigned(MB_OK | MB_ICONERROR));
        // Three blanks are a usable name: the dialog neither trims them nor takes them for an
        // empty one. The folder is made under exactly that name.
        f.OverEdit1->setText(QStringLiteral("   "));
        f.OverEdit2->setText(QStringLiteral("勇者"));
        ClickOk(f);
        return f.result();
    });
    ASSERT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(form.FolderName, "   ");
    // The title leaves the dialog as two bytes for each of the two characters typed above, not as
    // UTF-8, which would need three for each.
    EXPECT_EQ(form.Title, "\xD3\xC2\xD5\xDF");
    EXPECT_TRUE(fs::is_directory(Base / "   "));
    EXPECT_EQ(EntryNames(Base.Path()), std::vector<std::string>{"   "}) << "nothing made for a refused name";
}

// Names the system would take but the project list would lose: a leading dot hides
// the folder, a NUL byte cuts the name short. Each is refused before anything is made.
QString HiddenOrCutNames(int i) {
    static const QString names[] = {QStringLiteral(".hidden"), QStringLiteral("."), QStringLiteral(".."),
                                    QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"), QString(QChar(0))};
    // A null string past the last name ends the callers' loops. The name made of a single NUL
    // character has length one and is not null, so it does not end them early.
    return i < int(std::size(names)) ? names[i] : QString();
}

TEST_F(ProjectDialogs, NewProjectRefusesHiddenAndCutNamesBeforeMakingAnything) {
    TModalScript script;
    TFormProjectNew form;
    // The counter lives outside the step, so that after the dialog closes it still tells how many
    // names were tried and therefore how many boxes to expect.
    int refused = 0;
    script.Then<TFormProjectNew>([&](TFormProjectNew& f) {
        for (; !HiddenOrCutNames(refused).isNull(); ++refused) {
            f.OverEdit1->setText(HiddenOrCutNames(refused));
            ClickOk(f);
            EXPECT_TRUE(f.isVisible()) << refused;
            EXPECT_EQ(EntryNames(Base.Path()), std::vector<std::string>{}) << "name " << refused;
        }
        Find<QPushButton>(f, "ButtonCancel")->click();
        return f.result();
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>(refused, "无法使用此文件夹名称"));
    // Without this check an empty name list would pass: no names tried and no boxes shown would
    // agree with each other.
    EXPECT_GT(refused, 0);
}

TEST_F(ProjectDialogs, RenameRefusesHiddenAndCutNamesAndKeepsTheFolder) {
    AddProject("Alpha", "Old");
    TModalScript script;
    TFormProjectRename form;
    // The rename dialog takes the current folder and title from these two fields, so they must be
    // set before it is shown. After OK they hold the new values.
    form.FolderName = "Alpha";
    form.Title = "Old";
    int refused = 0;
    script.Then<TFormProjectRename>([&](TFormProjectRename& f) {
        for (; !HiddenOrCutNames(refused).isNull(); ++refused) {
            f.OverEdit1->setText(HiddenOrCutNames(refused));
            ClickOk(f);
            EXPECT_TRUE(f.isVisible()) << refused;
            EXPECT_EQ(EntryNames(Base.Path()), std::vector<std::string>{"Alpha"}) << "name " << refused;
        }
        Find<QPushButton>(f, "ButtonCancel")->click();
        return f.result();
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    // The rename dialog refuses every bad name with its own words.
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>(refused, "无法使用此工程文件夹名称"));
    EXPECT_EQ(ReadGameTitle(Base.Dir() + "Alpha/"), "Old");
}

TEST_F(ProjectDialogs, NewProjectRefusesAnExistingFolderOrAMissingBasePath) {
    fs::create_directory(Base / "Taken");
    TModalScript script;
    TFormProjectNew form;
    script.Then<TFormProjectNew>([this](TFormProjectNew& f) {
        // Only "Taken" exists, so the first numbered name is free and is proposed.
        EXPECT_EQ(f.OverEdit1->text(), QStringLiteral("Project1"));
        EXPECT_EQ(f.DashBox1->Text().toStdString(), Base.Dir());
        f.OverEdit1->setText(QStringLiteral("Taken"));
        ClickOk(f);
        // The base path changes while the dialog is open. The second refusal shows that OK works
        // with the path stored at that moment; with the one read on show, "Fresh" would have been
        // made.
        SetProjectBasePath(Base.Dir() + "missing/");
        f.OverEdit1->setText(QStringLiteral("Fresh"));
        ClickOk(f);
        EXPECT_EQ(Boxes.Texts(), (std::vector<std::string>{"无法新建工程文件夹", "无法新建工程文件夹"}));
        EXPECT_TRUE(f.isVisible());
        Find<QPushButton>(f, "ButtonCancel")->click();
        return f.result();
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    // A missing base path is an error and is not created along with the project folder.
    EXPECT_FALSE(fs::exists(Base / "missing"));
}

TEST_F(ProjectDialogs, NewProjectTakesAnotherBasePathFromItsChooser) {
    TTempFolder other;
    fs::create_directory(other / "Project1");
    TModalScript script;
    TFormProjectNew form;
    script
        .Then<TFormProjectNew>([&](TFormProjectNew& f) {
            // The click opens the chooser modally, so the second step runs to its end inside this
            // call. When the click returns, the new base path is already stored and shown in the
            // box.
            f.DashBox1->Button()->click();
            EXPECT_EQ(GetProjectBasePath(), other.Dir());
            EXPECT_EQ(f.DashBox1->Text().toStdString(), other.Dir());
            ClickOk(f); // "Project1", proposed on show, exists there
            EXPECT_TRUE(f.isVisible());
            f.OverEdit1->setText(QStringLiteral("Project5"));
            ClickOk(f);
            return f.result();
        })
        .Then<TFormProjectBasePath>([&](TFormProjectBasePath& f) {
            EXPECT_EQ(f.Edit1->text().toStdString(), Base.Dir());
            // The path is typed without a closing slash, while the stored base path checked above
            // ends in one: the chooser adds it.
            f.Edit1->setText(QString::fromStdString(other.Path().string()));
            ClickOk(f);
            return f.result();
        });
    ASSERT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(form.FolderName, "Project5");
    EXPECT_TRUE(fs::is_directory(other / "Project5"));
    EXPECT_EQ(GetProjectBasePath(), other.Dir());
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{"无法新建工程文件夹"});
}

// --- Open project --------------------------------------------------------------------

TEST_F(ProjectDialogs, OpenListsOnlyProjectsSortedWithTheirTitles) {
    // Beta is made before Alpha, so that the expected order can only come from sorting. What makes
    // a folder a project is its ZEV_RT.exe: "NoRuntime" lacks it, and ".hid" has it but is left
    // out for its leading dot.
    AddProject("Beta", "\xD3\xC2\xD5\xDF");
    AddProject("Alpha");
    AddProject(".hid");
    fs::create_directory(Base / "NoRuntime");
    TModalScript script;
    TFormProjectOpen form;
    script.Then<TFormProjectOpen>([this](TFormProjectOpen& f) {
        QTreeWidget& list = *f.ListView1;
        EXPECT_EQ(list.header()->sectionSize(0), 88);
        EXPECT_EQ(list.columnCount(), 2);
        EXPECT_EQ(list.headerItem()->text(0), QStringLiteral("目录名称"));
        EXPECT_EQ(list.headerItem()->text(1), QStringLiteral("游戏标题"));
        EXPECT_EQ(list.selectionBehavior(), QAbstractItemView::SelectRows);
        EXPECT_EQ(list.editTriggers(), QAbstractItemView::NoEditTriggers);
        EXPECT_EQ(f.DashBox1->Text().toStdString(), Base.Dir());
        EXPECT_TRUE(f.Image1->isHidden());
        EXPECT_FALSE(f.Image1->pixmap().isNull());
        EXPECT_EQ(list.topLevelItemCount(), 2);
        EXPECT_EQ(list.topLevelItem(0)->text(0), QStringLiteral("Alpha"));
        EXPECT_EQ(list.topLevelItem(0)->text(1), QStringLiteral("Untitled"));
        EXPECT_EQ(list.topLevelItem(1)->text(0), QStringLiteral("Beta"));
        EXPECT_EQ(list.topLevelItem(1)->text(1), QStringLiteral("勇者"));
        EXPECT_FALSE(list.topLevelItem(1)->icon(0).isNull());
        // The first row is selected as soon as the dialog shows, so OK works without a click in
        // the list.
        EXPECT_TRUE(list.topLevelItem(0)->isSelected());
        // A double click on an item is OK.
        QTreeWidgetItem* beta = list.topLevelItem(1);
        // Emitting the signal by hand does not move the selection as a real double click would.
        // Alpha is still selected from the start, so Beta has to be made current first.
        list.setCurrentItem(beta);
        Q_EMIT list.itemDoubleClicked(beta, 1);
        return f.result();
    });
    ASSERT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(form.FolderName, "Beta");
    EXPECT_EQ(GetProjectBasePath(), Base.Dir());
}

TEST_F(ProjectDialogs, OpenWithoutASelectionDoesNothing) {
    TModalScript script;
    TFormProjectOpen form;
    script.Then<TFormProjectOpen>([](TFormProjectOpen& f) {
        EXPECT_EQ(f.ListView1->topLevelItemCount(), 0);
        ClickOk(f);
        Find<QPushButton>(f, "ButtonRename")->click(); // no dialog
        Find<QPushButton>(f, "ButtonDelete")->click(); // no question
        EXPECT_TRUE(f.isVisible());
        Find<QPushButton>(f, "ButtonCancel")->click();
        return f.result();
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    // Delete asks through a message box, so an empty record proves that it stopped before the
    // question.
    EXPECT_TRUE(Boxes.Shown().empty());
}

TEST_F(ProjectDialogs, RenameMovesTheFolderWritesTheTitleAndSelectsIt) {
    AddProject("Alpha", "Old");
    AddProject("Beta");
    TModalScript script;
    TFormProjectOpen form;
    script
        .Then<TFormProjectOpen>([](TFormProjectOpen& f) {
            // The rename dialog runs its own step inside this click, and the list is filled again
            // before the click returns. Gamma sorts after Beta, so the renamed project moves from
            // row 0 to row 1 and the selection has to follow it.
            Find<QPushButton>(f, "ButtonRename")->click();
            EXPECT_EQ(f.ListView1->topLevelItemCount(), 2);
            EXPECT_EQ(f.ListView1->topLevelItem(1)->text(0), QStringLiteral("Gamma"));
            EXPECT_TRUE(f.ListView1->topLevelItem(1)->isSelected());
            EXPECT_EQ(f.ListView1->topLevelItem(1)->text(1), QStringLiteral("新标题"));
            Find<QPushButton>(f, "ButtonCancel")->click();
            return f.result();
        })
        .Then<TFormProjectRename>([](TFormProjectRename& f) {
            EXPECT_EQ(f.OverEdit1->text(), QStringLiteral("Alpha"));
            EXPECT_EQ(f.OverEdit2->text(), QStringLiteral("Old"));
            f.OverEdit1->setText(QStringLiteral("Gamma"));
            f.OverEdit2->setText(QStringLiteral("新标题"));
            ClickOk(f);
            return f.result();
        });
    form.ShowModal();
    EXPECT_FALSE(fs::exists(Base / "Alpha"));
    // The title file holds two bytes for each of the three characters, and the list converts them
    // for display.
    EXPECT_EQ(ReadGameTitle(Base.Dir() + "Gamma/"), "\xD0\xC2\xB1\xEA\xCC\xE2");
}

TEST_F(ProjectDialogs, RenameRefusesBadNamesAndExistingFoldersAndKeepsTheSameName) {
    AddProject("Alpha", "Old");
    fs::create_directory(Base / "Empty");
    TModalScript script;
    TFormProjectRename form;
    form.FolderName = "Alpha";
    form.Title = "Old";
    script.Then<TFormProjectRename>([this](TFormProjectRename& f) {
        f.OverEdit1->setText(QStringLiteral("a:b"));
        ClickOk(f);
        // A POSIX rename onto an empty folder succeeds and replaces it. The dialog therefore
        // cannot count on the system to refuse the name; it has to find the existing folder
        // itself.
        f.OverEdit1->setText(QStringLiteral("Empty"));
        ClickOk(f);
        EXPECT_EQ(Boxes.Texts(), (std::vector<std::string>{"无法使用此工程文件夹名称", "无法更改此工程文件夹名称。"}));
        EXPECT_TRUE(f.isVisible());
        // The project's own folder exists too, but keeping its name must pass, or a title could
        // not be changed alone.
        f.OverEdit1->setText(QStringLiteral("Alpha"));
        f.OverEdit2->setText(QStringLiteral("New"));
        ClickOk(f);
        return f.result();
    });
    ASSERT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(form.FolderName, "Alpha");
    EXPECT_EQ(form.Title, "New");
    EXPECT_EQ(ReadGameTitle(Base.Dir() + "Alpha/"), "New");
    EXPECT_TRUE(fs::is_empty(Base / "Empty")) << "never replaced";
}

TEST_F(ProjectDialogs, DeleteAsksAndDeletesOnlyOnYes) {
    AddProject("Alpha");
    AddProject("Beta");
    fs::create_directory(Base / "Beta" / "Music");
    WriteText(Base / "Beta" / "Music" / "theme.mid", "");
    fs::create_directory(Base / "Outside");
    // The link lies inside the project, so deleting Beta comes across it. Following it would empty
    // or remove a folder that does not belong to the project.
    fs::create_directory_symlink(Base / "Outside", Base / "Beta" / "link");
    // The answers are used in this order: the first click on Delete is refused and changes
    // nothing, the second one deletes.
    Boxes.Answer(IDNO);
    Boxes.Answer(IDYES);
    TModalScript script;
    TFormProjectOpen form;
    script.Then<TFormProjectOpen>([this](TFormProjectOpen& f) {
        f.ListView1->setCurrentItem(f.ListView1->topLevelItem(1));
        Find<QPushButton>(f, "ButtonDelete")->click();
        EXPECT_TRUE(fs::exists(Base / "Beta"));
        EXPECT_EQ(f.ListView1->topLevelItemCount(), 2);
        Find<QPushButton>(f, "ButtonDelete")->click();
        EXPECT_EQ(f.ListView1->topLevelItemCount(), 1);
        // The selection passes to the remaining project, so the buttons still have something to
        // work on.
        EXPECT_TRUE(f.ListView1->topLevelItem(0)->isSelected());
        Find<QPushButton>(f, "ButtonCancel")->click();
        return f.result();
    });
    form.ShowModal();
    ASSERT_EQ(Boxes.Shown().size(), 2u);
    EXPECT_EQ(Boxes.Texts()[0], "工程 'Beta' 删除后不能恢复。真的确定删除吗？");
    EXPECT_EQ(Boxes.Shown()[0].Flags, unsigned(MB_YESNO | MB_ICONWARNING));
    EXPECT_FALSE(fs::exists(Base / "Beta"));
    EXPECT_TRUE(fs::is_directory(Base / "Outside")) << "the link was removed, not followed";
    EXPECT_TRUE(fs::exists(Base / "Alpha"));
    // With the base path as current directory, the bare name "Alpha" below would lead to the
    // existing project. Its survival therefore shows that the relative path was refused, not that
    // nothing was found.
    EXPECT_EQ(Cwd(), Base.Path());
    // Why the dialog names the folder in full: a relative path is never deleted.
    DeleteFolder("Alpha");
    EXPECT_TRUE(fs::exists(Base / "Alpha"));
}

TEST_F(ProjectDialogs, OpenRefillsOnlyForAnotherBasePath) {
    AddProject("Alpha");
    TTempFolder other;
    WriteText(other / "placeholder", "");
    fs::create_directory(other / "Zeta");
    WriteText(other / "Zeta" / "ZEV_RT.exe", "");
    TModalScript script;
    TFormProjectOpen form;
    script
        .Then<TFormProjectOpen>([](TFormProjectOpen& f) {
            // Once the chooser has closed inside this click, the list shows the new base path:
            // Alpha is gone, and the plain file beside Zeta is not listed. The step then presses
            // OK without selecting anything, so refilling must also select the first row.
            f.DashBox1->Button()->click();
            EXPECT_EQ(f.ListView1->topLevelItemCount(), 1);
            EXPECT_EQ(f.ListView1->topLevelItem(0)->text(0), QStringLiteral("Zeta"));
            ClickOk(f);
            return f.result();
        })
        .Then<TFormProjectBasePath>([&](TFormProjectBasePath& f) {
            f.Edit1->setText(QString::fromStdString(other.Dir()));
            ClickOk(f);
            return f.result();
        });
    ASSERT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(form.FolderName, "Zeta");
    EXPECT_EQ(GetProjectBasePath(), other.Dir());
}

// --- Folder choosers ------------------------------------------------------------------

TEST_F(ProjectDialogs, ChooserOkFollowsTheRuleOfEachChooser) {
    const std::string existing = Base.Path().string();
    // The base path must already exist, while the disk path may be missing because its chooser
    // offers to create it. Both want a path from the root, so a relative name, an empty text and a
    // drive letter path leave OK disabled.
    const struct {
        std::string Text;
        bool BaseOk, DiskOk;
    } cases[] = {
        {existing, true, true}, {existing + "/missing", false, true}, {"relative", false, false},
        {"", false, false},     {"D:\\Games", false, false},
    };
    TFormProjectBasePath basePath;
    TFormProjectDiskPath diskPath;
    // The choosers are shown without a modal loop, so no script is needed. Each new text updates
    // the OK button at once.
    basePath.show();
    diskPath.show();
    for (const auto& c : cases) {
        basePath.Edit1->setText(QString::fromStdString(c.Text));
        diskPath.Edit1->setText(QString::fromStdString(c.Text));
        EXPECT_EQ(basePath.ButtonOk->isEnabled(), c.BaseOk) << c.Text;
        EXPECT_EQ(diskPath.ButtonOk->isEnabled(), c.DiskOk) << c.Text;
    }
    EXPECT_EQ(basePath.Edit1->MaxLength(), 250);
    EXPECT_EQ(basePath.FolderView1->DisplayDrives(), TDisplayDrives(ddFixed));
    EXPECT_EQ(diskPath.FolderView1->DisplayDrives(), TDisplayDrives(ddRemovable | ddFixed));
    EXPECT_EQ(basePath.windowTitle(), QStringLiteral("工程标准路径"));
    EXPECT_EQ(diskPath.windowTitle(), QStringLiteral("游戏封包储存路径"));
}

TEST_F(ProjectDialogs, ChooserSelectionWritesTheEdit) {
    fs::create_directory(Base / "sub");
    TFormProjectBasePath form;
    // The start folder must be set before show, which passes it to the folder view. The view
    // reports its selection without the closing slash.
    form.Path = Base.Dir();
    form.show();
    EXPECT_EQ(form.FolderView1->GetSelectedPath() + "/", Base.Dir());
    form.FolderView1->SetSelectedPath(Base.Dir() + "sub");
    EXPECT_EQ(form.Edit1->text().toStdString(), Base.Dir() + "sub");
    EXPECT_TRUE(form.ButtonOk->isEnabled());
}

TEST_F(ProjectDialogs, ChooserAsksBeforeCreatingAMissingFolder) {
    // Two levels are missing here, so a Yes has to create the parent "new" as well as "deeper".
    const std::string wanted = Base.Dir() + "new/deeper";
    Boxes.Answer(IDNO);
    Boxes.Answer(IDYES);
    TModalScript script;
    TFormProjectDiskPath form;
    form.Path = Base.Dir();
    script.Then<TFormProjectDiskPath>([&](TFormProjectDiskPath& f) {
        f.Edit1->setText(QString::fromStdString(wanted));
        ClickOk(f);
        EXPECT_TRUE(f.isVisible()) << "No keeps the dialog";
        EXPECT_FALSE(fs::exists(wanted));
        ClickOk(f);
        return f.result();
    });
    ASSERT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(form.Path, wanted + "/");
    EXPECT_TRUE(fs::is_directory(wanted));
    ASSERT_EQ(Boxes.Shown().size(), 2u);
    EXPECT_EQ(Boxes.Texts()[0], "文件夹不存在，是否新建文件夹？");
    EXPECT_EQ(Boxes.Shown()[0].Flags, unsigned(MB_YESNO | MB_ICONQUESTION));
}

TEST_F(ProjectDialogs, ChooserReportsAFolderThatCannotBeCreated) {
    // A plain file cannot be the parent of a folder, so creating "file/sub" fails whatever rights
    // the test runs with.
    WriteText(Base / "file", "");
    // The one queued answer is for the disk path chooser, since the base path chooser closes
    // without a question.
    Boxes.Answer(IDYES);
    TModalScript script;
    TFormProjectBasePath form;
    script.Then<TFormProjectBasePath>([&](TFormProjectBasePath& f) {
        ClickOk(f); // the base path exists: closes at once
        return f.result();
    });
    form.Path = Base.Dir();
    ASSERT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(form.Path, Base.Dir());

    TFormProjectDiskPath disk;
    // The first step is used up by now, so the same script can take another for the second dialog.
    // A failed creation leaves the dialog open, and it has to be cancelled.
    script.Then<TFormProjectDiskPath>([&](TFormProjectDiskPath& f) {
        f.Edit1->setText(QString::fromStdString(Base.Dir() + "file/sub"));
        ClickOk(f);
        EXPECT_TRUE(f.isVisible());
        Find<QPushButton>(f, "ButtonCancel")->click();
        return f.result();
    });
    EXPECT_EQ(disk.ShowModal(), mrCancel);
    EXPECT_EQ(Boxes.Texts(), (std::vector<std::string>{"文件夹不存在，是否新建文件夹？", "无法新建文件夹。"}));
}

TEST_F(ProjectDialogs, ChoosersRefuseFloppyAndCdRomButTheDestinationTakesTheFloppyRoot) {
    const std::string floppy = Base.Dir() + "fd0", cdrom = Base.Dir() + "cd0";
    fs::create_directory(floppy);
    fs::create_directory(cdrom);
    // These variables make ordinary folders count as drives for the length of the test. Both
    // folders exist, so OK is enabled and the refusal comes only from the click.
    TScopedEnv floppies("ZEV_FLOPPY_DRIVES", floppy);
    TScopedEnv cdroms("ZEV_CDROM_DRIVES", cdrom);
    TModalScript script;
    TFormProjectBasePath basePath;
    script.Then<TFormProjectBasePath>([&](TFormProjectBasePath& f) {
        for (const std::string& path : {floppy, cdrom}) {
            f.Edit1->setText(QString::fromStdString(path));
            ClickOk(f);
        }
        Find<QPushButton>(f, "ButtonCancel")->click();
        return f.result();
    });
    EXPECT_EQ(basePath.ShowModal(), mrCancel);
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>(2, "无法在指定的目标建立。"));

    // The two refusals are dropped here, so that the last check sees only the boxes of the second
    // chooser.
    Boxes.ClearShown();
    // The string goes in as the start folder and comes back as the choice, with a closing slash
    // added.
    std::string chosen = Base.Dir();
    script.Then<TFormProjectDiskPath>([&](TFormProjectDiskPath& f) {
        f.Edit1->setText(QString::fromStdString(floppy));
        ClickOk(f);
        return f.result();
    });
    EXPECT_TRUE(ChooseDiskPath(nullptr, chosen));
    EXPECT_EQ(chosen, floppy + "/");
    EXPECT_TRUE(Boxes.Shown().empty()) << "no question for the floppy's root";
}

// The game-disk dialog's destination box runs this chooser once it is installed.
TEST_F(ProjectDialogs, TheDiskPathChooserServesTheGameDiskDialog) {
    // The installed chooser is shared by the whole program, so the former one is kept and put back
    // at the end for the tests that follow.
    const TDiskPathChooser old = SetDiskPathChooser(ChooseDiskPath);
    TModalScript script;
    TFormProjectPack pack;
    script.Then<TFormProjectDiskPath>([&](TFormProjectDiskPath& f) {
        f.Edit1->setText(QString::fromStdString(Base.Dir()));
        ClickOk(f);
        return f.result();
    });
    // The game-disk dialog is shown without a modal loop, so only the chooser opened by the click
    // needs a step. The list of steps run must therefore hold that one class.
    pack.show();
    pack.DashBox1->Button()->click();
    EXPECT_EQ(pack.Destination, Base.Dir());
    EXPECT_EQ(script.Ran(), std::vector<std::string>{"zev::TFormProjectDiskPath"});
    SetDiskPathChooser(old);
}

} // namespace
