// The attribute page, and through it the entry-list pattern every list page shares:
// loading, editing, the context menu's copy, paste, clear, cut and multi-copy, the
// table size, the remembered list position and F4/F5.
#include "database/DataBaseFixture.h"

#include "database/conditions/EDAttrib.h"

#include "controls/DataMaxChg.h"
#include "controls/DataMultiCopy.h"
#include "controls/DialEdits.h"
#include "controls/SmartListBox.h"
#include "platform/Clipboard.h"
#include "platform/Cp936.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace zevtest {
namespace {

using zev::TFormDataBase;
using zev::TFormEDAttrib;

class AttribPage : public TDataBaseFixture {
protected:
    AttribPage() { zev::DataBaseMemory().Tab = 6; }

    // Runs the window on the attribute page; step works the page.
    void OnPage(const std::function<void(TFormDataBase&, TFormEDAttrib&)>& step) { RunPage<TFormEDAttrib>(step); }
    static void MenuKey(TFormEDAttrib& page, int key, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
        QTest::keyClick(page.DataList, Qt::Key(key), mods);
    }
    static std::vector<std::string> Lines(TFormEDAttrib& page) {
        std::vector<std::string> lines;
        for (int i = 0; i < page.DataList->count(); ++i) lines.push_back(page.DataList->item(i)->text().toStdString());
        return lines;
    }
    std::string Cp(const char* utf8) { return zev::Utf8ToCp936(utf8); }
    // The attribute table as the file stores it.
    static zev::TBytes Stored() { return StreamBytes(zev::DBAttrib()); }
};

TEST_F(AttribPage, TheOperationsTable) {
    OnPage([this](TFormDataBase& w, TFormEDAttrib& page) {
        Select(page, 1);
        MenuKey(page, Qt::Key_C);
        const auto copied = zev::Clipboard().Get(580);
        ASSERT_TRUE(copied);
        {
            zev::TMemoryClipboard model;
            zev::IClipboard* old = zev::SetClipboard(&model);
            Attrib(2).CopyToClipboard(580);
            EXPECT_EQ(*model.Get(580), *copied);
            zev::SetClipboard(old);
        }
        EXPECT_FALSE(w.ButtonApply->isEnabled());

        // Paste on 4: entry 4 is entry 2 with id 4; only line 4 changes.
        Select(page, 3);
        MenuKey(page, Qt::Key_V);
        EXPECT_EQ(Attrib(4).Name, Cp("水"));
        EXPECT_EQ(Attrib(4).Id, 4);
        EXPECT_EQ(Lines(page), (std::vector<std::string>{"0001:火", "0002:水", "0003:风", "0004:水", "0005:光"}));
        EXPECT_TRUE(page.DataList->hasFocus() || QApplication::focusWidget() == nullptr);
        EXPECT_TRUE(w.ButtonApply->isEnabled());

        // Clear on 3: the defaults, the line "0003:".
        Select(page, 2);
        Attrib(3).AttribKind = 1;
        MenuKey(page, Qt::Key_Delete, Qt::NoModifier);
        EXPECT_EQ(Attrib(3).Name, "");
        EXPECT_EQ(Attrib(3).AttribKind, 0);
        EXPECT_EQ(Attrib(3).RateA, 300);
        EXPECT_EQ(Lines(page)[2], "0003:");
        EXPECT_TRUE(Find<QRadioButton>(page, "RadioButton1")->isChecked());
        EXPECT_EQ(Find<zev::TDialEdit>(page, "DialEdit1")->text(), QStringLiteral("300"));

        // Cut on 2: entry 2 on the clipboard, then cleared.
        Select(page, 1);
        MenuKey(page, Qt::Key_X);
        EXPECT_EQ(Attrib(2).Name, "");
        Select(page, 4);
        MenuKey(page, Qt::Key_V);
        EXPECT_EQ(Attrib(5).Name, Cp("水"));

        // Multi-copy of 3 from entry 1, then paste on 4: entries 4..6, the table grows.
        MultiCopy(page, 0, 3);
        Select(page, 3);
        MenuKey(page, Qt::Key_V);
        EXPECT_EQ(zev::DBAttrib().Count(), 6);
        EXPECT_EQ(page.DataList->count(), 6);
        EXPECT_EQ(Attrib(6).Name, "");
        EXPECT_EQ(Attrib(4).Name, Cp("火"));
    });
}

TEST_F(AttribPage, PasteWithoutABlockAndDamagedBlocksChangeNothing) {
    OnPage([](TFormDataBase& w, TFormEDAttrib& page) {
        const zev::TBytes bytes = Stored();
        Select(page, 1);
        page.DataListPopupMenuPopup();
        EXPECT_FALSE(page.Menu_DataPaste->isEnabled());
        MenuKey(page, Qt::Key_V);
        // A two-record block whose second record is cut short.
        zev::TMemoryClipboard model;
        zev::IClipboard* old = zev::SetClipboard(&model);
        zev::DBAttrib().CopyToClipboard(580, 0, 2);
        zev::TBytes damaged = *model.Get(580);
        zev::SetClipboard(old);
        damaged.resize(damaged.size() - 3);
        zev::Clipboard().Put(580, damaged);
        page.DataListPopupMenuPopup();
        EXPECT_TRUE(page.Menu_DataPaste->isEnabled());
        MenuKey(page, Qt::Key_V);
        EXPECT_EQ(Stored(), bytes);
        EXPECT_FALSE(w.ButtonApply->isEnabled());
    });
}

TEST_F(AttribPage, TableSizeGrowsAndShrinks) {
    OnPage([this](TFormDataBase&, TFormEDAttrib& page) {
        TModalScript script;
        script.Then<zev::TFormDataMaxChange>(NewTableSize(8));
        page.ButtonMaxClick();
        EXPECT_EQ(page.DataList->count(), 8);
        Select(page, 5);
        Boxes.Answer(zev::IDYES);
        script.Then<zev::TFormDataMaxChange>(NewTableSize(3));
        page.ButtonMaxClick();
        EXPECT_EQ(page.DataList->count(), 3);
        EXPECT_EQ(page.CurrentIndex(), 2);
        EXPECT_EQ(Find<zev::TOverEdit>(page, "OverEdit1")->text(), QStringLiteral("风"));
    });
}

TEST_F(AttribPage, FieldsLoadAndWrite) {
    Attrib(2).AttribKind = 7;        // a kind no button stands for
    Attrib(3).Name = "ABCDEFGHIJKL"; // longer than the 8-byte limit
    Save();
    OnPage([this](TFormDataBase& w, TFormEDAttrib& page) {
        Select(page, 1);
        EXPECT_FALSE(Find<QRadioButton>(page, "RadioButton1")->isChecked());
        EXPECT_FALSE(Find<QRadioButton>(page, "RadioButton2")->isChecked());
        auto* e = Find<zev::TDialEdit>(page, "DialEdit5");
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QStringLiteral("-999"));
        EXPECT_EQ(Attrib(2).RateE, -999);
        EXPECT_EQ(Attrib(2).AttribKind, 7); // another edit keeps the kind
        auto* a = Find<zev::TDialEdit>(page, "DialEdit1");
        a->setFocus();
        a->selectAll();
        QTest::keyClicks(a, QStringLiteral("-5"));
        EXPECT_GE(Attrib(2).RateA, 0);
        a->selectAll();
        QTest::keyClicks(a, QStringLiteral("2000"));
        EXPECT_LE(Attrib(2).RateA, 1000);

        // The long name shows whole; a typed letter is refused, Backspace works.
        Select(page, 2);
        auto* name = Find<zev::TOverEdit>(page, "OverEdit1");
        EXPECT_EQ(name->text(), QStringLiteral("ABCDEFGHIJKL"));
        name->setFocus();
        name->end(false);
        QTest::keyClicks(name, QStringLiteral("M"));
        EXPECT_EQ(Attrib(3).Name, "ABCDEFGHIJKL");
        QTest::keyClick(name, Qt::Key_Backspace);
        EXPECT_EQ(Attrib(3).Name, "ABCDEFGHIJK");

        // Typing a name key by key; the list line follows.
        Select(page, 3);
        name->setFocus();
        name->selectAll();
        QTest::keyClick(name, Qt::Key_Delete);
        for (const QChar ch : QStringLiteral("新名称")) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(name, &press);
        }
        EXPECT_EQ(Attrib(4).Name, Cp("新名称"));
        EXPECT_EQ(page.DataList->item(3)->text(), QStringLiteral("0004:新名称"));
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
}

TEST_F(AttribPage, BrowsingWritesNothingAndThePositionIsRemembered) {
    OnPage([](TFormDataBase& w, TFormEDAttrib& page) {
        const zev::TBytes before = Stored();
        for (int row = 0; row < 5; ++row) Select(page, row);
        EXPECT_FALSE(w.ButtonApply->isEnabled());
        Select(page, 1);
        // F5 loads entry 3 once the posted key is processed; F4 on entry 1 does nothing.
        w.Action_F5Execute();
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(page.CurrentIndex(), 2);
        Select(page, 0);
        w.Action_F4Execute();
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(page.CurrentIndex(), 0);
        Select(page, 3);
        EXPECT_EQ(Stored(), before);
        // A tab change and back keeps the position.
        w.TabControl->setCurrentIndex(7);
        Flush();
        w.TabControl->setCurrentIndex(6);
        Flush();
        auto* again = dynamic_cast<TFormEDAttrib*>(w.Page());
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->CurrentIndex(), 3);
    });
    OnPage([](TFormDataBase&, TFormEDAttrib& page) { EXPECT_EQ(page.CurrentIndex(), 3); });
}

} // namespace
} // namespace zevtest
