// The battle test: the runtime's command line, the run's steps and their clean-up in
// every way out, a real run of a shell-script runtime from the troop page, and the
// dialog's rules as the user meets them.
#include "database/DataBaseFixture.h"

#include "database/enemies/BattleTest.h"
#include "database/enemies/EDMonGroup.h"
#include "database/enemies/EDMonGroupBattleTest.h"

#include "editor/NowPlaying.h"
#include "editor/ProcessWait.h"
#include "editor/TestPlay.h"
#include "sound/Sonavel.h"
#include "sound/SoundTestSupport.h"

#include "controls/DialEdits.h"
#include "controls/ImageButton.h"
#include "controls/OpaquePaint.h"
#include "controls/SmartListBox.h"
#include "platform/Cp936.h"

#include "ZEV_RT/HelperUtils.h"

#include "ZEV_RT/ND_Battle.h"
#include "ZEV_RT/ND_Item.h"
#include "ZEV_RT/ND_MonGroup.h"
#include "ZEV_RT/ND_Player.h"
#include "ZEV_RT/ND_System.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include <stdexcept>

namespace zevtest {
namespace {

namespace fs = std::filesystem;
using soundtest::MakeTestEngine;
using soundtest::TManualClock;
using soundtest::TMidiLog;
using zev::TFormDataBase;
using zev::TFormEDMonGroup;
using zev::TFormEDMonGroupBattleTest;

// Each row passes terrain 4, so the last word shows when it counts: position 0 keeps the 4,
// positions 1 and 2 put 0 in its place. Only the runtime's path is quoted; the four numbers are
// troop, position, formation and terrain.
TEST(BattleTestCommandLine, WordsAndTheTerrainOnlyByTerrain) {
    struct TCase {
        int Troop, Position, Formation, Terrain;
        bool FullScreen;
        const char* Line;
    };
    const TCase cases[] = {
        {7, 0, 1, 4, false, "\"/p/ZEV_RT.exe\" BattleTest HideTitle Window 7 0 1 4"},
        {7, 1, 1, 4, false, "\"/p/ZEV_RT.exe\" BattleTest HideTitle Window 7 1 1 0"},
        {7, 2, 0, 4, false, "\"/p/ZEV_RT.exe\" BattleTest HideTitle Window 7 2 0 0"},
        {7, 0, 1, 4, true, "\"/p/ZEV_RT.exe\" BattleTest HideTitle FullScreen 7 0 1 4"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(zev::BattleTestCommandLine("/p/", c.Troop, c.Position, c.Formation, c.Terrain, c.FullScreen), c.Line);
    // The launcher's words come first.
    TScopedEnv launcher("ZEV_RT_LAUNCHER", "/bin/run --x");
    // The launcher's value is split at its space: "/bin/run" becomes the program, and "--x" goes
    // in front of the runtime's path. That path is now an argument of its own and carries no
    // quotes, unlike in the one-line form above.
    const zev::TRuntimeCommand command = zev::RuntimeCommand("/p/", zev::BattleTestArguments(3, 0, 0, 2, false));
    EXPECT_EQ(command.Program, "/bin/run");
    EXPECT_EQ(command.Arguments, (std::vector<std::string>{"--x", "/p/ZEV_RT.exe", "BattleTest", "HideTitle", "Window",
                                                           "3", "0", "0", "2"}));
}

// Steps that note what runs and fail where they are told to.
struct TFakeSteps : zev::IBattleTestSteps {
    // Backup and Restore both fail inside Copy, told apart by which end is the work folder's file.
    // SaveRefused answers false while SaveRaises throws, because the run cleans up differently
    // after the two.
    enum class TFail { None, Backup, SaveRefused, SaveRaises, Start, Restore };
    TFail Fail = TFail::None;
    // Answers Exists for whatever path is asked. With false the run makes no backup, and at the
    // end it removes the database file instead of copying one back.
    bool FileExists = true;
    // Compared as a whole, so a missing, extra or swapped step fails the test. The queries
    // (WorkFolder, DataBaseFile, Exists) leave no entry.
    std::vector<std::string> Log;

    std::string WorkFolder() override { return "/w"; }
    void MakeEmptyFolder(const std::string& f) override { Log.push_back("make " + f); }
    void DeleteFolder(const std::string& f) override { Log.push_back("delete " + f); }
    std::string DataBaseFile() override { return "/p/ZEV_RT.ndb"; }
    bool Exists(const std::string&) override { return FileExists; }
    // The entry is written before the outcome is decided, so a failed copy still appears in the
    // log. A backup is known by its target, a restore by its source.
    bool Copy(const std::string& s, const std::string& t) override {
        Log.push_back("copy " + s + " " + t);
        return !((Fail == TFail::Backup && t == "/w/ZEV_RT.ndb") || (Fail == TFail::Restore && s == "/w/ZEV_RT.ndb"));
    }
    bool Remove(const std::string& f) override {
        Log.push_back("remove " + f);
        return true;
    }
    void CloseSound() override { Log.push_back("close sound"); }
    void OpenSound() override { Log.push_back("open sound"); }
    // Noted before the throw, so the log holds "save" even when the call never returns.
    bool Save() override {
        Log.push_back("save");
        if (Fail == TFail::SaveRaises) throw std::runtime_error("disk full");
        return Fail != TFail::SaveRefused;
    }
    // Notes the last word alone: {"BattleTest", "2"} gives "run 2".
    bool RunRuntime(const std::vector<std::string>& words) override {
        Log.push_back("run " + words.back());
        return Fail != TFail::Start;
    }
    void ShowError(const std::string& text) override { Log.push_back("box " + text); }
};

// Each way out undoes just what had been done by then. A failed backup leaves the sound alone
// because it was not closed yet; a refused save reopens the sound but copies nothing back; a
// failed start does both.
TEST(BattleTestRun, EveryWayOutCleansUpTheStepsPassedInOrder) {
    using F = TFakeSteps::TFail;
    const std::string backup = "copy /p/ZEV_RT.ndb /w/ZEV_RT.ndb", restore = "copy /w/ZEV_RT.ndb /p/ZEV_RT.ndb";
    struct TCase {
        const char* Name;
        F Fail;
        bool Exists;
        std::vector<std::string> Log;
    };
    // The backup lies in the work folder, so "delete /w" has to come last and only after the copy
    // back has worked. When Restore fails the list ends at "open sound", and the message names the
    // kept file.
    const TCase cases[] = {
        {"a run",
         F::None,
         true,
         {"make /w", backup, "close sound", "save", "run 2", restore, "open sound", "delete /w"}},
        {"no file before: the test's file goes",
         F::None,
         false,
         {"make /w", "close sound", "save", "run 2", "remove /p/ZEV_RT.ndb", "open sound", "delete /w"}},
        {"backup",
         F::Backup,
         true,
         {"make /w", backup, std::string("box ") + zev::kBattleTestBackupFailed, "delete /w"}},
        {"conversion refused",
         F::SaveRefused,
         true,
         {"make /w", backup, "close sound", "save", "open sound", "delete /w"}},
        {"the runtime does not start",
         F::Start,
         true,
         {"make /w", backup, "close sound", "save", "run 2", std::string("box ") + zev::kBattleTestStartFailed, restore,
          "open sound", "delete /w"}},
        {"the restore fails: the work folder stays",
         F::Restore,
         true,
         {"make /w", backup, "close sound", "save", "run 2", restore,
          std::string("box ") + zev::kBattleTestRestoreFailed + "/w/ZEV_RT.ndb", "open sound"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new object for each case, as the log would otherwise carry over.
        TFakeSteps steps;
        steps.Fail = c.Fail;
        steps.FileExists = c.Exists;
        zev::RunBattleTest(steps, {"BattleTest", "2"});
        EXPECT_EQ(steps.Log, c.Log);
    }
    // A save that raises: restored, sound back, folder deleted, and the raise passes on.
    TFakeSteps steps;
    // Unlike a refusal, a throw is followed by the copy back, although the runtime was not run. No
    // box appears; the caller gets the exception.
    steps.Fail = F::SaveRaises;
    EXPECT_THROW(zev::RunBattleTest(steps, {"2"}), std::runtime_error);
    EXPECT_EQ(steps.Log,
              (std::vector<std::string>{"make /w", backup, "close sound", "save", restore, "open sound", "delete /w"}));
}

// A project with actors, items and a troop; a runtime script that notes its words and
// folder and copies the database file it finds aside; the sound on the test engine.
class BattleTestPage : public TDataBaseFixture {
protected:
    // Tab 5 opens the database window on the troop page, which OnDialog expects. The tables are
    // filled in memory and saved last, so memory and the project's file agree when a test begins.
    BattleTestPage() {
        zev::DataBaseMemory().Tab = 5;
        SetSoundEngine();
        zev::DBPlayer().Reset(3);
        for (int id = 1; id <= 3; ++id) {
            // Each actor starts at the level of its own id, so DialogRules can tell from level 2
            // or 3 which actor's start was taken.
            zev::TNoxPlayerItem& a = *zev::DBPlayer().GetById(id);
            a.Name = "A" + std::to_string(id);
            a.InitialLevel = id;
            a.MaxLevel = 40;
        }
        zev::DBItem().Reset(3);
        // Items 1 and 2 are weapons and item 3 is a shield, so a slot that lists weapons has three
        // rows: the empty choice and two items.
        const uint8_t types[] = {zev::itWeapon, zev::itWeapon, zev::itShield};
        for (int id = 1; id <= 3; ++id) {
            zev::DBItem().GetById(id)->ItemType = types[id - 1];
            zev::DBItem().GetById(id)->Name = "I" + std::to_string(id);
        }
        // Choosing item 2 in one slot has to empty the other; item 1 leaves room for both.
        zev::DBItem().GetById(2)->TwoHanded = 1;
        zev::DBGround().Reset(4);
        zev::DBMonster().Reset(1);
        zev::DBMonGroup().Reset(2);
        // The member stands at (40, 100), the point where the run test presses the mouse to drag
        // it.
        auto& m = zev::DBMonGroup().GetById(2)->Members.Append();
        m.MonsterId = 1;
        m.X = 40;
        m.Y = 100;
        // DialogRules sets this to 0 and saves again, which turns off part of the dialog's
        // choices.
        zev::DBBattle().AutoPlacement = 1;
        Save();
    }
    // The sound system and its factory are global, and the factory holds a pointer to this
    // fixture. Both must go here, or a later test could call into a destroyed object.
    ~BattleTestPage() override {
        zev::SoundSystemClose();
        zev::SetSoundEngineFactory({});
        zev::ResetNowPlayingMusic();
    }
    void SetSoundEngine() {
        // Counts each engine made: one for the fixture, and one more whenever a run closes the
        // sound and opens it again.
        zev::SetSoundEngineFactory([this] {
            ++Engines;
            return MakeTestEngine(Clock, Log);
        });
        zev::SoundSystemOpen();
        zev::SoundOpenWaveDevice();
        zev::ResetNowPlayingMusic();
        // A name other than "(OFF)", so the run test can see that a run resets it.
        zev::NowPlayingMusic().Name = "theme";
    }
    // The script uses relative names, so its files land in the project only if the runtime is
    // started there. args.txt gets one word per line, and seen.ndb keeps the database as it was
    // during the run, before the earlier file is put back.
    void WriteRuntime() {
        WriteText(Project / "ZEV_RT.exe",
                  "#!/bin/sh\nprintf '%s\\n' \"$@\" > args.txt\npwd > cwd.txt\ncp ZEV_RT.ndb seen.ndb\n");
        fs::permissions(Project / "ZEV_RT.exe", fs::perms(0755));
    }
    // Runs the dialog from the troop page of troop 2; step works it.
    void OnDialog(const std::function<int(TFormEDMonGroupBattleTest&)>& step, int pageResult = zev::mrCancel,
                  const std::function<void(TFormEDMonGroup&)>& before = {}) {
        // Two results are in play: what step returns closes the battle dialog, and pageResult
        // closes the database window around it. The checks inside are EXPECT, since a fatal ASSERT
        // cannot return from a lambda that yields a value.
        Run([&](TFormDataBase& w) {
            auto* page = dynamic_cast<TFormEDMonGroup*>(w.Page());
            EXPECT_NE(page, nullptr);
            if (!page) return int(zev::mrCancel);
            // Rows count from 0 and ids from 1, so row 1 is troop 2.
            Select(*page, 1);
            // Runs ahead of the snapshot of Apply, so an edit made here is not taken for a change
            // by the dialog.
            if (before) before(*page);
            ApplyBefore = w.ButtonApply->isEnabled();
            // The dialog's steps are queued before the click, because the click returns only after
            // the dialog has closed. Nothing pending afterwards proves that the dialog did appear.
            TModalScript modal;
            modal.Then<TFormEDMonGroupBattleTest>([&](TFormEDMonGroupBattleTest& d) {
                EXPECT_EQ(d.Troop, 2);
                return step(d);
            });
            page->ButtonBattleTest->click();
            EXPECT_EQ(modal.Pending(), 0u);
            ApplyAfter = w.ButtonApply->isEnabled();
            return pageResult;
        });
    }
    static QRadioButton* Radio(TFormEDMonGroupBattleTest& d, const char* name) { return Find<QRadioButton>(d, name); }

    TManualClock Clock;
    std::shared_ptr<TMidiLog> Log = std::make_shared<TMidiLog>();
    int Engines = 0;
    // Must stay above TempDir, whose initialiser reads this folder's path; members are initialised
    // in the order of declaration.
    TTempFolder Temp;
    TScopedEnv TempDir{"TMPDIR", Temp.Dir()};
    // Unset, so a launcher in the developer's own environment cannot change which program is
    // started.
    TScopedEnv Launcher{"ZEV_RT_LAUNCHER", std::nullopt};
    bool ApplyBefore = false, ApplyAfter = false;
};

TEST_F(BattleTestPage, ARunSeesTheUnsavedDatabaseAndLeavesTheFileAsItWas) {
    WriteRuntime();
    // Taken before the drag, so the comparison at the end shows that the unsaved move did not stay
    // in the project's file.
    const Bytes before = SavedFile();
    const fs::path work = fs::path(zev::GetTempDir()) / "ZEV_TEMP" / "BattleTest";
    // A folder left by an earlier run must be emptied and not reused; the check inside the wait
    // dialog looks for the leftover while the runtime is running.
    fs::create_directories(work);
    WriteText(work / "leftover.txt", "crashed run");
    OnDialog(
        [&](TFormEDMonGroupBattleTest& d) {
            // Makes a party of one, which the run button needs and which is the count found in
            // memory at the end.
            Radio(d, "RadioButton2")->click();
            TModalScript wait;
            // This step works while the runtime is running, the only moment at which the closed
            // sound and the emptied folder can be seen.
            wait.Then<zev::TFormProcessWait>([&](zev::TFormProcessWait& f) {
                EXPECT_EQ(zev::SoundSystem(), nullptr) << "the runtime has the sound device";
                EXPECT_FALSE(fs::exists(work / "leftover.txt"));
                EXPECT_EQ(f.windowTitle(), QStringLiteral("战斗测试"));
                // The dialog is not closed by hand: wait turns the event loop until it finishes by
                // itself, for 60 seconds at most.
                QSignalSpy finished(&f, &QDialog::finished);
                EXPECT_TRUE(finished.wait(60000));
                return f.result();
            });
            d.ImageButton1->click();
            EXPECT_EQ(wait.Pending(), 0u);
            Find<QPushButton>(d, "ButtonCancel")->click();
            return d.result();
        },
        zev::mrCancel,
        [](TFormEDMonGroup& page) {
            // An unsaved drag: member 1 to (44, 100).
            const QPoint at(40, 100), to(46, 100);
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), page.MainArea->mapToGlobal(QPointF(at)),
                              Qt::LeftButton, Qt::LeftButton, {});
            QApplication::sendEvent(page.MainArea, &press);
            // As in a real drag, a move names no button of its own and reports the left one as
            // held. The pointer travels 6 pixels and the member 4, from 40 to 44.
            QMouseEvent move(QEvent::MouseMove, QPointF(to), page.MainArea->mapToGlobal(QPointF(to)), Qt::NoButton,
                             Qt::LeftButton, {});
            QApplication::sendEvent(page.MainArea, &move);
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(to), page.MainArea->mapToGlobal(QPointF(to)),
                                Qt::LeftButton, Qt::NoButton, {});
            QApplication::sendEvent(page.MainArea, &release);
        });
    // After the mode come troop 2, position 0, formation 0 and terrain 1; the terrain is passed
    // because the position is 0.
    EXPECT_EQ(ReadText(Project / "args.txt"), "BattleTest\nHideTitle\nFullScreen\n2\n0\n0\n1\n");
    const std::string cwd = ReadText(Project / "cwd.txt");
    // Cuts off the newline that pwd writes. The expected side is canonical so that symbolic links
    // in the temporary path make no difference.
    EXPECT_EQ(fs::path(cwd.substr(0, cwd.size() - 1)), fs::canonical(Project.Path()));
    zev::TNoxDataBase seen;
    ASSERT_TRUE(seen.LoadFromFile((Project / "seen.ndb").string()));
    EXPECT_EQ(seen.MonGroup.GetById(2)->Members.Items(0)->X, 44);
    EXPECT_EQ(SavedFile(), before);
    EXPECT_FALSE(fs::exists(work));
    ASSERT_NE(zev::SoundSystem(), nullptr);
    EXPECT_NE(zev::SoundSystem()->Wave(), nullptr);
    // The fixture's engine and the one opened after the run.
    EXPECT_EQ(Engines, 2);
    EXPECT_EQ(zev::NowPlayingMusic().Name, "(OFF)");
    EXPECT_TRUE(Boxes.Shown().empty());
    // Cancel after a run: the run's settings stay in memory, Apply as it was.
    EXPECT_EQ(zev::DBSystem().TestParty.Count(), 1);
    EXPECT_EQ(ApplyAfter, ApplyBefore);
}

// In the first half the runtime never runs, so the file is restored and the sound returns. In the
// second it runs and spoils the place of the file, so the copy back cannot work.
TEST_F(BattleTestPage, ARuntimeThatDoesNotStartAndARestoreThatFails) {
    // Not executable: the start fails.
    WriteText(Project / "ZEV_RT.exe", "not a program");
    const Bytes before = SavedFile();
    OnDialog([](TFormEDMonGroupBattleTest& d) {
        // Calls the handler itself, since the button is disabled while the party is empty.
        d.ImageButton1Click(); // F9's run, with the party as it is
        Find<QPushButton>(d, "ButtonCancel")->click();
        return d.result();
    });
    EXPECT_EQ(Boxes.Texts(), (std::vector<std::string>{zev::kBattleTestStartFailed}));
    EXPECT_EQ(SavedFile(), before);
    EXPECT_NE(zev::SoundSystem(), nullptr);
    // A runtime that puts a folder in place of the file: the restore fails, the work
    // folder keeps the earlier bytes.
    WriteText(Project / "ZEV_RT.exe", "#!/bin/sh\nrm ZEV_RT.ndb\nmkdir ZEV_RT.ndb\n");
    fs::permissions(Project / "ZEV_RT.exe", fs::perms(0755));
    OnDialog([](TFormEDMonGroupBattleTest& d) {
        TModalScript wait;
        wait.Then<zev::TFormProcessWait>([](zev::TFormProcessWait& f) {
            QSignalSpy finished(&f, &QDialog::finished);
            EXPECT_TRUE(finished.wait(60000));
            return f.result();
        });
        d.ImageButton1Click();
        Find<QPushButton>(d, "ButtonCancel")->click();
        return d.result();
    });
    const fs::path backup = fs::path(zev::GetTempDir()) / "ZEV_TEMP" / "BattleTest" / "ZEV_RT.ndb";
    // The boxes of both halves add up: the first is the failed start, the second the failed
    // restore.
    ASSERT_EQ(Boxes.Texts().size(), 2u);
    EXPECT_EQ(Boxes.Texts()[1], std::string(zev::kBattleTestRestoreFailed) + backup.string());
    EXPECT_EQ(ReadFile(backup), before);
}

// Walks through one dialog from the stored settings to OK. The steps build on each other: the
// party must grow to three before the second member has a tab, and shrinks to two before the
// result is stored.
TEST_F(BattleTestPage, DialogRules) {
    zev::DBBattle().AutoPlacement = 0;
    zev::DBSystem().TestFormation = 4;
    zev::DBSystem().TestLayout = 1;
    zev::DBPlayer().GetById(2)->TwoWeapons = 1;
    Save();
    OnDialog(
        [](TFormEDMonGroupBattleTest& d) {
            // Manual placement: formation 4 shows as 2; pincers, position and terrain off.
            EXPECT_TRUE(Radio(d, "RadioButton9")->isChecked());
            EXPECT_EQ(d.Formation, 2);
            for (const char* name : {"RadioButton10", "RadioButton11", "RadioButton6", "RadioButton13"})
                EXPECT_FALSE(Radio(d, name)->isEnabled()) << name;
            EXPECT_FALSE(d.ComboBox7->isEnabled());
            EXPECT_EQ(d.Position, 1); // still the stored position
            // The party is still empty, so there is nothing to run; the check after the party has
            // grown finds the button enabled.
            EXPECT_FALSE(d.ImageButton1->isEnabled());
            // Party 1 -> 3: actors 2 and 3 at their starts.
            Radio(d, "RadioButton2")->click();
            Radio(d, "RadioButton4")->click();
            EXPECT_EQ(d.TabControl2->count(), 3);
            EXPECT_EQ(d.Party[1].ActorId, 2);
            EXPECT_EQ(d.Party[1].Level, 2);
            EXPECT_EQ(d.Party[2].ActorId, 3);
            EXPECT_EQ(d.Party[2].Level, 3);
            EXPECT_TRUE(d.ImageButton1->isEnabled());
            // The second member dual-wields: slot 2 lists weapons under "武器 :";
            // the two-handed weapon empties the other slot.
            QApplication::setActiveWindow(&d);
            // The shortcut goes to the dialog, which has to be active and focused. Ctrl+Tab moves
            // from the first member's tab to the second's.
            d.setFocus();
            QTest::keyClick(&d, Qt::Key_Tab, Qt::ControlModifier);
            EXPECT_EQ(d.TabControl2->currentIndex(), 1);
            EXPECT_EQ(d.LabelSlot2->text(), QStringLiteral("武器 :"));
            // The empty choice and items 1 and 2; the shield is not listed for an actor with two
            // weapons.
            EXPECT_EQ(d.EquipBoxes[1]->count(), 3);
            // Item 1 goes into the first slot so that the two-handed item 2, chosen next, has
            // something to clear. The order matters: the later choice wins.
            Choose(d.EquipBoxes[0], 1);
            Choose(d.EquipBoxes[1], 2);
            EXPECT_EQ(d.Party[1].Equip[0], 0);
            EXPECT_EQ(d.Party[1].Equip[1], 2);
            EXPECT_EQ(d.EquipBoxes[0]->currentIndex(), 0);
            // Back to a party of 2; OK stores exactly two entries.
            Radio(d, "RadioButton3")->click();
            Find<QPushButton>(d, "ButtonOk")->click();
            return d.result();
        },
        zev::mrCancel);
    // The third member was filled in earlier but lies beyond the chosen size, so it is not stored.
    ASSERT_EQ(zev::DBSystem().TestParty.Count(), 2);
    EXPECT_EQ(zev::DBSystem().TestParty.Items(1)->ActorId, 2);
    EXPECT_EQ(zev::DBSystem().TestParty.Items(1)->GetEquip(1), 2);
    // The stored 4 was shown as 2 under manual placement, and OK writes what was shown.
    EXPECT_EQ(zev::DBSystem().TestFormation, 2);
    EXPECT_TRUE(ApplyAfter);
}

// Actor 1 runs from level 30 to level 10. The level and its dial both hold 30, so the lower
// maximum does not pull the start down.
TEST_F(BattleTestPage, AnEmptyActorTableOffersNoPartyAndACrossedLevelRangeHoldsTheInitialLevel) {
    zev::DBPlayer().GetById(1)->InitialLevel = 30;
    zev::DBPlayer().GetById(1)->MaxLevel = 10;
    Save();
    OnDialog([](TFormEDMonGroupBattleTest& d) {
        Radio(d, "RadioButton2")->click();
        EXPECT_EQ(d.Party[0].Level, 30);
        EXPECT_EQ(d.DialEdit1->GetValue(), 30);
        Find<QPushButton>(d, "ButtonCancel")->click();
        return d.result();
    });
    zev::DBPlayer().Clear();
    Save();
    OnDialog([](TFormEDMonGroupBattleTest& d) {
        // Without actors no party size can be chosen, and the choice for no party stays checked.
        for (const char* name : {"RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5"})
            EXPECT_FALSE(Radio(d, name)->isEnabled()) << name;
        EXPECT_TRUE(Radio(d, "RadioButton1")->isChecked());
        Find<QPushButton>(d, "ButtonCancel")->click();
        return d.result();
    });
}

} // namespace
} // namespace zevtest
