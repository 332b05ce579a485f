// The event editor window: its pages, its name, closing with OK, Apply and Cancel
// with the database saved or reloaded, its keys and its music button.
#include "EditAt.h"
#include "EventEditorFixture.h"

#include "events/commands/EvCmdRegistry.h"
#include "events/core/EventPageOps.h"

#include "ZEV_RT/RuntimeData.h"
#include "controls/ButtonList.h"
#include "controls/DialEdits.h"
#include "controls/MenuButton.h"
#include "editor/NowPlaying.h"
#include "editor/SelMusic.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"

#include <QPushButton>
#include <QTabBar>

using namespace zev;
using zevtest::MakeLine;

namespace {

// Base for the tests of whole pages. OpenPages gives each page its own character number, and Chars
// reads these back in order, so one comparison shows which pages were inserted, removed or moved.
class EDEventTest : public zevtest::TEventEditorFixture {
protected:
    // Page k of n shows character k.
    TFormEDEvent& OpenPages(int n, int tab) {
        Open({}, n);
        for (int k = 1; k <= n; ++k) Window->Event->Pages[k - 1].CharIndex = k;
        Window->Event->Pages[n - 1].Script.Lines(0).Code = 0;
        // The tab is chosen after the pages have been numbered, so the window already shows the
        // final data of the page it switches to.
        Window->TabControl->setCurrentIndex(tab);
        return *Window;
    }
    std::vector<int> Chars() const {
        std::vector<int> out;
        for (int i = 0; i < Window->Event->Pages.Count(); ++i) out.push_back(Window->Event->Pages[i].CharIndex);
        return out;
    }
    std::vector<std::string> Tabs() const {
        std::vector<std::string> out;
        for (int i = 0; i < Window->TabControl->count(); ++i)
            out.push_back(Window->TabControl->tabText(i).toStdString());
        return out;
    }
};

TEST_F(EDEventTest, PageOperationsMoveTabsAndSelection) {
    // A new page goes behind the current one, takes over its character and becomes the selection,
    // so 1 2 3 4 at tab 1 turns into 1 2 2 3 4 at tab 2. After a deletion the selection stays at
    // its place, where the next page has moved up; if the last page went, it falls back by one.
    const struct {
        const char* Name;
        int Pages, Tab;
        QPushButton* TFormEDEvent::*Button;
        std::vector<int> Chars;
        int WantTab;
    } cases[] = {
        {"new after tab 1 of 4", 4, 1, &TFormEDEvent::ButtonPageNew, {1, 2, 2, 3, 4}, 2},
        {"delete tab 1 of 4", 4, 1, &TFormEDEvent::ButtonPageDelete, {1, 3, 4}, 1},
        {"delete the last of 4", 4, 3, &TFormEDEvent::ButtonPageDelete, {1, 2, 3}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        OpenPages(c.Pages, c.Tab);
        EXPECT_FALSE(Window->ButtonApply->isEnabled());
        ((*Window).*c.Button)->click();
        EXPECT_EQ(Chars(), c.Chars);
        EXPECT_EQ(Window->TabControl->currentIndex(), c.WantTab);
        EXPECT_EQ(Window->CurrentPage()->CharIndex, c.Chars[size_t(c.WantTab)]);
        EXPECT_EQ(int(Tabs().size()), int(c.Chars.size()));
        // The tabs are numbered from 1 without gaps, so after each operation the last label must
        // equal the page count, for example "5" after the insertion.
        EXPECT_EQ(Tabs().back(), std::to_string(c.Chars.size()));
        EXPECT_TRUE(Window->ButtonApply->isEnabled());
        ExpectListInStep();
    }
    EXPECT_EQ(Window->ScriptList->Items().Count(), 1);
}

TEST_F(EDEventTest, PageButtonsFollowThePageCount) {
    // A page is put on the clipboard first. Otherwise Paste would be disabled for want of data,
    // and the limit of 100 pages would not be tested. Deleting one page leaves 99 and enables both
    // buttons again.
    CopyPage(MapEvent(), 0);
    OpenPages(100, 0);
    EXPECT_FALSE(Window->ButtonPageNew->isEnabled());
    EXPECT_FALSE(Window->ButtonPagePaste->isEnabled());
    EXPECT_TRUE(Window->ButtonPageDelete->isEnabled());
    Window->ButtonPageDelete->click();
    EXPECT_TRUE(Window->ButtonPageNew->isEnabled());
    EXPECT_TRUE(Window->ButtonPagePaste->isEnabled());

    OpenPages(1, 0);
    EXPECT_FALSE(Window->ButtonPageDelete->isEnabled());
    EXPECT_TRUE(Window->ButtonPageCopy->isEnabled());
}

TEST_F(EDEventTest, CopyAndPasteAPageThroughTheClipboard) {
    OpenPages(3, 2);
    // The condition and the script text mark page 3 beyond its character number, so the test can
    // tell that the paste carried the whole page. It is pasted behind tab 0, which gives 1 3 2 3
    // with tab 1 selected.
    Window->Event->Pages[2].Condition.SwitchA = 12;
    zevtest::SetScript(Window->Event->Pages[2].Script, {MakeLine(12410, {}, "P3"), TNoxEventScriptLine()});
    EXPECT_FALSE(Window->ButtonPagePaste->isEnabled());
    Window->ButtonPageCopy->click();
    EXPECT_TRUE(Window->ButtonPagePaste->isEnabled());
    Window->TabControl->setCurrentIndex(0);
    Window->ButtonPagePaste->click();
    EXPECT_EQ(Chars(), (std::vector<int>{1, 3, 2, 3}));
    EXPECT_EQ(Window->TabControl->currentIndex(), 1);
    EXPECT_EQ(Window->CurrentPage()->Condition.SwitchA, 12);
    EXPECT_EQ(Window->CurrentPage()->Script.Lines(0).Text, "P3");
    EXPECT_TRUE(Window->ButtonApply->isEnabled());
    ExpectListInStep();

    // A damaged block inserts nothing.
    TBytes block = *Board.Board().Get(kPageClipboardFormat);
    // Half a block still sits under the right clipboard format, so Paste is offered but the data
    // cannot be read. The pages must stay as they are, and no message appears.
    block.resize(block.size() / 2);
    Board.Board().Put(kPageClipboardFormat, block);
    Window->ButtonPagePaste->click();
    EXPECT_EQ(Chars(), (std::vector<int>{1, 3, 2, 3}));
    EXPECT_TRUE(Boxes.Shown().empty());
}

TEST_F(EDEventTest, RenamingTheEventUpdatesItsLinesWhenTheFieldIsLeft) {
    // The command refers to event 3, the one being edited, so its line in the list contains the
    // name that is about to change.
    Open({MakeLine(10860, {3, 0, 0, 0, 0})});
    EXPECT_EQ(Window->windowTitle().toStdString(), "事件编辑器 - ID:0003");
    const std::string before = Window->ScriptList->Items()[0];
    // Qt gives a widget the keyboard focus only in an active window. Without this line the later
    // move to the list would not count as leaving the name field.
    QApplication::setActiveWindow(Window.get());
    Window->OverEdit1->setFocus();
    Window->OverEdit1->selectAll();
    QTest::keyClicks(Window->OverEdit1, QStringLiteral("Guard"));
    EXPECT_EQ(Window->Event->Name, "Guard");
    EXPECT_TRUE(Window->ButtonApply->isEnabled());
    // Typing changes the name in the record at once, but the lines keep their old text until the
    // focus moves on to the list.
    EXPECT_EQ(Window->ScriptList->Items()[0], before);
    Window->ScriptList->setFocus();
    EXPECT_NE(Window->ScriptList->Items()[0].find("Guard"), std::string::npos);
    ExpectListInStep();
}

TEST_F(EDEventTest, CtrlTabWrapsAroundThePages) {
    OpenPages(3, 2);
    QApplication::setActiveWindow(Window.get());
    QTest::keyClick(Window.get(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Window->TabControl->currentIndex(), 0);
    EXPECT_EQ(Window->CurrentPage()->CharIndex, 1);
    // Qt reports Tab with Shift as a key of its own, Backtab, so the way back from tab 0 to tab 2
    // has to be sent in that form.
    QTest::keyClick(Window.get(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Window->TabControl->currentIndex(), 2);
    EXPECT_EQ(Window->ScriptList->Items().Count(), 1);
}

TEST_F(EDEventTest, TheMusicButtonOnlyListens) {
    Open({});
    NowPlayingMusic().Name = "Theme";
    zevtest::TModalScript modal;
    modal.Then<TFormSelMusic>([](TFormSelMusic& picker) {
        EXPECT_TRUE(picker.ViewOnly);
        picker.Music.Name = "Other";
        return int(mrCancel);
    });
    Window->MenuButtonMusic->Click();
    EXPECT_EQ(modal.Pending(), 0u);
    EXPECT_EQ(NowPlayingMusic().Name, "Theme");
    EXPECT_FALSE(Window->ButtonApply->isEnabled());
    // The music playing now is shared by the whole program, so it is reset here to keep "Theme"
    // out of later tests.
    ResetNowPlayingMusic();
}

TEST_F(EDEventTest, HelpOpensItsTopic) {
    Open({});
    zevtest::Find<QPushButton>(*Window, "ButtonHelp")->click();
    Window->ActionF1Execute();
    EXPECT_EQ(Help.Topics(), (std::vector<int>{201, 201}));
}

// ----------------------------------------------------------------- OK, Apply, Cancel

// A dialog for code 11340 that renames variable 2, as a picker under it would with
// Apply, and is cancelled.
class TRenamer : public TFormEvCmdBase {
public:
    explicit TRenamer(QWidget* owner) : TFormEvCmdBase(owner, 11340) {}
    // Returning false stands for Cancel, while DbChanged reports that the database was altered
    // anyway. The save tests build on this pair: no command is inserted, but the window must still
    // offer to save.
    bool Execute() override {
        DBVariable().GetOrAdd(2).Name = "renamed";
        DbChanged = true;
        return false;
    }
};

class EDEventSaveTest : public EDEventTest {
protected:
    zevtest::TTempFolder Editor;
    zevtest::TTempFolder Project;
    // While the fixture lives, the dialog for code 11340 is made by this factory, so choosing that
    // command in the palette runs the renaming without a window.
    TScopedEvCmdFactory Renamer{11340, [](QWidget* owner) { return std::make_unique<TRenamer>(owner); }};
    int Applied = 0;

    void SetUp() override {
        SetProgramFolder(Editor.Dir());
        zevtest::WriteText(Editor / "ZEV_RT.exe.dat", "runtime");
        SetProjectFolder(Project.Dir());
    }
    void TearDown() override {
        SetProgramFolder("");
        SetProjectFolder("");
    }
    // The project's database, of an edition, with variable 2 named "score".
    void SaveProject(int32_t edition) {
        TNoxDataBase& db = World.DataBase.DataBase();
        db.System.Edition = edition;
        // The file is written before any renaming and so keeps "score" for variable 2. A reload
        // from it can be recognised by that name.
        db.SaveToFile(TNoxDataBase::ProjectDataBaseFile(Project.Dir()));
    }
    std::string Variable2() { return DBVariable().GetOrAdd(2).Name; }

    // Opens the editor on a cell as the map editor does; work runs inside the modal run.
    int Run(int x, int y, std::function<int(TFormEDEvent&)> work) {
        zevtest::TModalScript modal;
        modal.Then<TFormEDEvent>([&](TFormEDEvent& w) {
            QApplication::setActiveWindow(&w);
            return work(w);
        });
        zevtest::TEditAtCall call;
        call.MapTree = &World.MapTree;
        call.Map = &World.Map;
        call.X = x;
        call.Y = y;
        call.CharIndex = 6;
        // The handler that stores the event is copied before it is replaced, and the copy is
        // captured by value because the local is gone when Apply runs. The wrapper counts the call
        // and then passes it on, so storing still works.
        call.BeforeRun = [this](TFormEDEvent& w) {
            auto store = w.OnApply;
            w.OnApply = [this, store](TFormEDEvent& window) {
                ++Applied;
                store(window);
            };
        };
        return zevtest::EditAt(call);
    }
    // Inserts through the palette: the renaming dialog is cancelled.
    void RenameThroughThePalette(TFormEDEvent& w, zevtest::TModalScript& modal) {
        modal.Then<TFormEvCmdList>([](TFormEvCmdList& p) {
            // The entry and its page are set before the click, which opens the dialog of the
            // focused command. That dialog cancels itself, and the palette is then closed with
            // Cancel too.
            p.ButtonLists[1]->SetFocusIndex(27); // "指定动作全部实行 "
            p.PageControl1->setCurrentIndex(1);
            p.ButtonListButtonClick();
            zevtest::Find<QPushButton>(p, "ButtonCancel")->click();
            return p.result();
        });
        // The step for the palette must be queued before the key is sent, because Return opens the
        // palette and does not come back until it is closed.
        w.ScriptList->setFocus();
        QTest::keyClick(w.ScriptList, Qt::Key_Return);
    }
};

TEST_F(EDEventSaveTest, AFailedSaveKeepsApplyAndClosingReloads) {
    // Edition 1 is not the editor's own, so saving asks whether to convert the database. The
    // answer No is queued before the click, because the question comes up while the click is being
    // handled.
    SaveProject(1);
    int result = Run(4, 6, [&](TFormEDEvent& w) {
        EXPECT_FALSE(w.ButtonApply->isEnabled());
        zevtest::TModalScript modal;
        RenameThroughThePalette(w, modal);
        EXPECT_TRUE(w.DbChanged);
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        EXPECT_EQ(Variable2(), "renamed");
        Boxes.Answer(IDNO); // no conversion: the save fails
        w.ButtonApply->click();
        // Apply stores the event before the save fails, hence the count of 1. The database is
        // still unsaved, so the button and the flag stay on. Cancel then reloads the file, which
        // undoes the renaming, and does not store the event a second time.
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        EXPECT_TRUE(w.DbChanged);
        EXPECT_EQ(Applied, 1);
        zevtest::Find<QPushButton>(w, "ButtonCancel")->click();
        return w.result();
    });
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(Variable2(), "score"); // reloaded
    EXPECT_EQ(Boxes.Texts().back(), "资料建立失败。");
    EXPECT_EQ(Applied, 1);
}

TEST_F(EDEventSaveTest, ASuccessfulSaveKeepsTheRenameAfterCancel) {
    SaveProject(kOwnEdition);
    int result = Run(4, 6, [&](TFormEDEvent& w) {
        zevtest::TModalScript modal;
        RenameThroughThePalette(w, modal);
        w.ButtonApply->click();
        EXPECT_FALSE(w.ButtonApply->isEnabled());
        EXPECT_FALSE(w.DbChanged);
        zevtest::Find<QPushButton>(w, "ButtonCancel")->click();
        return w.result();
    });
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(Variable2(), "renamed");
    // A second database object is loaded from disk, since the one in memory would show the new
    // name even if nothing had been written.
    TNoxDataBase saved;
    saved.LoadFromFile(TNoxDataBase::ProjectDataBaseFile(Project.Dir()));
    EXPECT_EQ(saved.Variable.GetOrAdd(2).Name, "renamed");
    EXPECT_EQ(Applied, 1);
    EXPECT_TRUE(Boxes.Shown().empty());
}

TEST_F(EDEventSaveTest, OkStoresTheEventAndSaves) {
    SaveProject(kOwnEdition);
    int result = Run(4, 6, [&](TFormEDEvent& w) {
        zevtest::TModalScript modal;
        RenameThroughThePalette(w, modal);
        // The name is set in the record without touching the edit, and OK is clicked without
        // Apply. The count of 1 below shows that OK stores the event once by itself.
        w.Event->Name = "Gate";
        w.ButtonOk->click();
        return w.result();
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(Applied, 1);
    EXPECT_EQ(MapEvent().Name, "Gate");
    EXPECT_EQ(Variable2(), "renamed");
}

TEST_F(EDEventSaveTest, ANewEventStartsWithApplyEnabled) {
    int result = Run(1, 2, [&](TFormEDEvent& w) {
        EXPECT_EQ(w.Context.EventId, 1);
        EXPECT_EQ(w.OverEdit1->text().toStdString(), "EV0001");
        // The cell holds no event yet, so a new one with the first free id 1 is made. It is not on
        // the map until it is stored, and therefore Apply is enabled before anything has been
        // edited. Once applied, the event stays on the map although the window is cancelled.
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        w.ButtonApply->click();
        EXPECT_FALSE(w.ButtonApply->isEnabled());
        zevtest::Find<QPushButton>(w, "ButtonCancel")->click();
        return w.result();
    });
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(Applied, 1);
    auto* made = static_cast<TNoxEventItem*>(World.Map.Events.Find(1));
    // The test must stop here if the event is missing, because the following lines read through
    // the pointer.
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name, "EV0001");
    EXPECT_EQ(made->X, 1);
    EXPECT_EQ(made->Y, 2);
    EXPECT_EQ(made->Pages[0].CharIndex, 6);
}

} // namespace
