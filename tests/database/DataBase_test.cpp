// The database window: tabs, one live page, remembered tab, shortcuts, help, and
// how OK, Apply and every close save and reload the database.
#include "database/DataBaseFixture.h"

#include "database/PageHost.h"

#include "controls/DialEdits.h"
#include "controls/MenuButton.h"
#include "platform/BusyCursor.h"
#include "platform/Cp936.h"

#include "ZEV_RT/ND_MapTree.h"
#include "editor/SelMusic.h"

#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace zevtest {
namespace {

using zev::TFormDataBase;
using zev::TFormDataBaseBase;

class DataBaseWindow : public TDataBaseFixture {
protected:
    // The pages in the window's page area (a page's own sub-pages not counted).
    static int Pages(TFormDataBase& w) {
        // A replaced page is deleted later, through a posted event, so callers run Flush before
        // they count.
        return static_cast<int>(
            w.Foundation->findChildren<TFormDataBaseBase*>(QString(), Qt::FindDirectChildrenOnly).size());
    }
    static void Key(TFormDataBase& w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // Keys go to the focused widget, as real ones do, and to the window when nothing has the
        // focus. Without an active window there is no focused widget to find.
        QApplication::setActiveWindow(&w);
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
        QTest::keyClick(target, Qt::Key(key), mods);
    }
};

TEST_F(DataBaseWindow, SeventeenTabsAsTheTableSays) {
    // clang-format off
    const struct { const char* Caption; const char* Class; int Topic; } expected[] = {
        {"主角", "TFormEDPlayer", 2}, {"职业", "TFormEDJob", 1001}, {"特殊技能", "TFormEDSkill", 3},
        {"道具", "TFormEDItem", 4}, {"敌人角色", "TFormEDMonster", 5}, {"敌人群体", "TFormEDMonGroup", 6},
        {"属性", "TFormEDAttrib", 7}, {"状态", "TFormEDStatus", 8}, {"战斗动画", "TFormEDAnimation", 9},
        {"角色动作", "TFormEDCBA", 1002}, {"战斗画面", "TFormEDBattle", 1003}, {"地形", "TFormEDGround", 10},
        {"地图元件", "TFormEDChipSet", 11}, {"信息用语", "TFormEDVocabulary", 12}, {"系统", "TFormEDSystem", 13},
        {"系统 2", "TFormEDSystem2", 1004}, {"命令事件", "TFormEDCommonEvent", 14},
    };
    // clang-format on
    const auto& tabs = zev::DataBaseTabs();
    // Stops here on another count, since the loop below indexes the table up to 16.
    ASSERT_EQ(tabs.size(), 17u);
    Run([&](TFormDataBase& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("资料库"));
        EXPECT_FALSE(w.ButtonApply->isEnabled());
        for (int i = 0; i < 17; ++i) {
            SCOPED_TRACE(i);
            EXPECT_STREQ(tabs[i].Caption, expected[i].Caption);
            EXPECT_STREQ(tabs[i].ClassName, expected[i].Class);
            EXPECT_EQ(tabs[i].HelpTopic, expected[i].Topic);
            EXPECT_EQ(w.TabControl->tabText(i), QString::fromUtf8(expected[i].Caption));
            // The whole row shows: no tab is cut or scrolled away.
            EXPECT_TRUE(w.TabControl->rect().contains(w.TabControl->tabRect(i)));
            w.TabControl->setCurrentIndex(i);
            Flush();
            EXPECT_EQ(Pages(w), 1);
            // Help is asked for twice on every tab, by the button and by F1, so the recorder must
            // end with each topic doubled: 2, 2, 1001, 1001 and so on.
            w.ButtonHelp->click();
            Key(w, Qt::Key_F1);
        }
        return int(zev::mrCancel);
    });
    std::vector<int> topics;
    for (const auto& e : expected) topics.insert(topics.end(), {e.Topic, e.Topic});
    EXPECT_EQ(Help.Topics(), topics);
}

TEST_F(DataBaseWindow, TheTabIsRememberedAndOnlyOnePageLives) {
    // The first run leaves tab 9 open and cancels. The second must start there, as the memory is
    // reset per test and not per run.
    Run([](TFormDataBase& w) {
        EXPECT_EQ(w.TabControl->currentIndex(), 0);
        w.TabControl->setCurrentIndex(9);
        return zev::mrCancel;
    });
    Run([](TFormDataBase& w) {
        EXPECT_EQ(w.TabControl->currentIndex(), 9);
        Flush();
        EXPECT_EQ(Pages(w), 1);
        // Ctrl+Tab and Shift+Ctrl+Tab wrap round, each with a new page.
        w.TabControl->setCurrentIndex(16);
        // The old page is not deleted until Flush, so the new one cannot reuse its address and
        // comparing the pointers is enough to tell them apart.
        TFormDataBaseBase* before = w.Page();
        Key(w, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(w.TabControl->currentIndex(), 0);
        EXPECT_NE(w.Page(), before);
        before = w.Page();
        // Qt reports Tab with Shift held as Backtab, so the backward step needs this key code.
        Key(w, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(w.TabControl->currentIndex(), 16);
        EXPECT_NE(w.Page(), before);
        Flush();
        EXPECT_EQ(Pages(w), 1);
        return zev::mrCancel;
    });
}

// A page made by a test: it reports what it saw when it was made and shown.
class TProbePage : public TFormDataBaseBase {
public:
    explicit TProbePage(QWidget* owner) : TFormDataBaseBase(owner) {
        resize(zev::kPageWidth, zev::kPageHeight);
        DataChanged(); // no target yet: enables nothing
    }
    // Notes what the page has been given by the time it is shown. Both flags start false, so they
    // also stay false if the window never calls this.
    void FormShow() override {
        SawMapTree = MapTree != nullptr;
        SawTarget = static_cast<bool>(OnDataChanged);
    }
    bool SawMapTree = false;
    bool SawTarget = false;
};

TEST_F(DataBaseWindow, APageIsMadeBeforeItGetsItsTargetAndShownAfter) {
    zev::TScopedPageFactory probe(
        0, [](QWidget* owner) -> std::unique_ptr<TFormDataBaseBase> { return std::make_unique<TProbePage>(owner); });
    zev::TNoxMapTree tree;
    TModalScript script;
    script.Then<TFormDataBase>([](TFormDataBase& w) {
        auto* page = dynamic_cast<TProbePage*>(w.Page());
        EXPECT_NE(page, nullptr);
        if (page) {
            EXPECT_TRUE(page->SawMapTree);
            EXPECT_TRUE(page->SawTarget);
        }
        // The page's constructor has already reported a change, but had no target then, so Apply
        // must still be disabled. The same call enables it now.
        EXPECT_FALSE(w.ButtonApply->isEnabled());
        page->DataChanged();
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        return zev::mrCancel;
    });
    // Opened directly instead of through Run, which passes no map tree.
    zev::RunDataBaseWindow(Owner, &tree, nullptr);
}

TEST_F(DataBaseWindow, AFactoryThatRaisesLeavesTheWindowOpen) {
    // Only tab 3 gets the raising factory; the window opens on tab 0 and meets it when the step
    // switches.
    zev::TScopedPageFactory broken(
        3, [](QWidget*) -> std::unique_ptr<TFormDataBaseBase> { throw zev::Exception("页面坏了"); });
    Run([this](TFormDataBase& w) {
        w.TabControl->setCurrentIndex(3);
        EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{"页面坏了"});
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.Foundation->isVisible());
        // A busy cursor raised for the page change must be released on the exception's path too.
        EXPECT_EQ(zev::BusyCursorDepth(), 0);
        return zev::mrCancel;
    });
}

TEST_F(DataBaseWindow, ApplySavesAndCancelReloads) {
    // Tab 6 is the attribute page, whose OverEdit1 edits the name of the selected attribute.
    zev::DataBaseMemory().Tab = 6;
    Run([](TFormDataBase& w) {
        auto* name = Find<zev::TOverEdit>(w, "OverEdit1");
        name->setFocus();
        // With the old text selected, the typed letter replaces it instead of being added to it.
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("A"));
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        w.ButtonApply->click();
        EXPECT_FALSE(w.ButtonApply->isEnabled());
        QTest::keyClicks(name, QStringLiteral("B")); // not saved: Escape drops it
        Key(w, Qt::Key_Escape);
        // Escape has already closed the window, so the step hands back the result it closed with.
        return w.result();
    });
    // The name went from the fixture's to A, which was saved, then to AB, which closing dropped by
    // loading the file again. Memory and file must both hold A.
    EXPECT_EQ(Attrib(1).Name, "A");
    zev::TNoxDataBase file;
    file.LoadFromFile((Project / "ZEV_RT.ndb").string());
    // The table's own index counts from 0, so entry 0 is the record that Attrib(1) gives.
    EXPECT_EQ(file.Attrib[0].Name, "A");
}

TEST_F(DataBaseWindow, OkAfterARefusedConversionClosesAndDropsTheEdit) {
    // Another edition than the editor's own makes saving ask about a conversion first. It is
    // written to the file as well, so the database on disk matches.
    Db().System.Edition = 1;
    Save();
    // One refusal is queued for Apply and one for OK.
    Boxes.Answer(zev::IDNO);
    Boxes.Answer(zev::IDNO);
    zev::DataBaseMemory().Tab = 6;
    Run([](TFormDataBase& w) {
        QTest::keyClicks(Find<zev::TOverEdit>(w, "OverEdit1"), QStringLiteral("X"));
        w.ButtonApply->click(); // refused: Apply stays
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        w.ButtonOk->click(); // refused again: closes all the same
        EXPECT_FALSE(w.isVisible());
        return w.result();
    });
    const auto texts = Boxes.Texts();
    // Counts this message alone, because the conversion questions are recorded among the texts
    // too.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "资料建立失败。"), 2);
    EXPECT_EQ(Attrib(1).Name, zev::Utf8ToCp936("火"));
}

TEST_F(DataBaseWindow, OkWhoseSaveFailsKeepsTheWindowAndTheEdit) {
    Db().System.Edition = 1;
    Save();
    // A plain file takes the name of a folder that the accepted conversion has to make, so the
    // save fails after the user said yes.
    WriteText(Project / "Battle2", "a file where a folder must go");
    Boxes.Answer(zev::IDYES);
    zev::DataBaseMemory().Tab = 6;
    Run([this](TFormDataBase& w) {
        QTest::keyClicks(Find<zev::TOverEdit>(w, "OverEdit1"), QStringLiteral("X"));
        w.ButtonOk->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        EXPECT_EQ(Boxes.Texts().back(), "资料建立失败。");
        EXPECT_EQ(Attrib(1).Name, "X"); // the edit had its text selected: X replaced it
        // The window is still open after the failed OK, so the step has to end the run itself.
        return zev::mrCancel;
    });
}

TEST_F(DataBaseWindow, OkWhoseWriteRaisesKeepsTheWindow) {
    zev::DataBaseMemory().Tab = 6;
    Run([this](TFormDataBase& w) {
        QTest::keyClicks(Find<zev::TOverEdit>(w, "OverEdit1"), QStringLiteral("X"));
        std::filesystem::remove(Project / "ZEV_RT.ndb");
        // A folder under the database's name cannot be opened for writing, so the save raises an
        // exception.
        std::filesystem::create_directory(Project / "ZEV_RT.ndb");
        w.ButtonOk->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(Boxes.Texts().size(), 1u);
        // The real file must be back before the cancel, because closing loads the database from it
        // again.
        std::filesystem::remove(Project / "ZEV_RT.ndb");
        Save();
        return zev::mrCancel;
    });
}

TEST_F(DataBaseWindow, TheMusicButtonOnlyListens) {
    const Bytes before = SavedFile();
    TModalScript script;
    // The steps run in the order queued: the click in the first opens the picker and returns only
    // after the second has answered it.
    script.Then<TFormDataBase>([](TFormDataBase& w) {
        QTest::mouseClick(w.MenuButtonMusic, Qt::LeftButton);
        return zev::mrCancel;
    });
    script.Then<zev::TFormSelMusic>([](zev::TFormSelMusic& picker) {
        EXPECT_TRUE(picker.ViewOnly);
        // Even a picker closed with OK must change nothing, which the comparison of the file's
        // bytes confirms.
        return zev::mrOk;
    });
    zev::RunDataBaseWindow(Owner, nullptr, nullptr);
    EXPECT_EQ(SavedFile(), before);
}

} // namespace
} // namespace zevtest
