// The vocabulary page: 98 byte-limited edits over the terms, five sub-pages in a
// tab host of their own, the sub-page remembered for the run.
#include "database/DataBaseFixture.h"

#include "database/system/EDVocabulary.h"

#include "controls/DialEdits.h"

#include "ZEV_RT/ND_Vocabulary.h"

#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace zevtest {
namespace {

using zev::TFormDataBase;
using zev::TFormEDVocabulary;

// {sub-page, field, most bytes}, in the order the sub-pages show them.
// clang-format off
const struct { int Page, Field, Max; } kEdits[] = {
    {1, 38, 30}, {1, 2, 50}, {1, 39, 8}, {1, 4, 50}, {1, 5, 50}, {1, 6, 50}, {1, 7, 38}, {1, 8, 10}, {1, 9, 24},
    {1, 10, 30},
    {2, 36, 16}, {2, 37, 26},
    {3, 41, 50}, {3, 42, 50}, {3, 43, 12}, {3, 44, 12}, {3, 45, 12}, {3, 46, 50}, {3, 47, 50}, {3, 48, 50},
    {3, 49, 50}, {3, 50, 50}, {3, 51, 50},
    {3, 54, 50}, {3, 55, 50}, {3, 56, 12}, {3, 57, 12}, {3, 58, 12}, {3, 59, 50}, {3, 60, 50}, {3, 61, 50},
    {3, 62, 50}, {3, 63, 50}, {3, 64, 50},
    {4, 67, 50}, {4, 68, 50}, {4, 69, 12}, {4, 70, 12}, {4, 71, 12}, {4, 72, 50}, {4, 73, 50}, {4, 74, 50},
    {4, 75, 50}, {4, 76, 50}, {4, 77, 50},
    {4, 80, 16}, {4, 81, 20}, {4, 82, 50}, {4, 83, 12}, {4, 84, 12},
    {4, 85, 16}, {4, 86, 20}, {4, 87, 50}, {4, 88, 12}, {4, 89, 12},
    {4, 92, 16}, {4, 93, 16}, {4, 95, 6},
    {5, 101, 10}, {5, 102, 10}, {5, 103, 10}, {5, 106, 10}, {5, 107, 10}, {5, 108, 12}, {5, 110, 12},
    {5, 112, 12}, {5, 114, 16}, {5, 115, 16}, {5, 117, 16}, {5, 118, 12}, {5, 119, 10}, {5, 120, 12},
    {5, 121, 12}, {5, 122, 12},
    {5, 123, 10}, {5, 124, 10}, {5, 125, 10}, {5, 126, 8}, {5, 127, 2}, {5, 128, 2}, {5, 129, 2}, {5, 130, 2},
    {5, 131, 10}, {5, 132, 10}, {5, 133, 10}, {5, 134, 10}, {5, 135, 10}, {5, 136, 10}, {5, 137, 10},
    {5, 138, 10}, {5, 139, 10}, {5, 140, 10},
    {5, 146, 50}, {5, 147, 50}, {5, 148, 10}, {5, 151, 50}, {5, 152, 10}, {5, 153, 10},
};
// clang-format on

class VocabularyPage : public TDataBaseFixture {
protected:
    // The tab is set in the constructor, before a test can call RunPage, so each window in these
    // tests opens on the vocabulary page.
    VocabularyPage() { zev::DataBaseMemory().Tab = 13; }
    void OnPage(const std::function<void(TFormDataBase&, TFormEDVocabulary&)>& step) {
        RunPage<TFormEDVocabulary>(step);
    }
    static zev::TBytes Stored() { return std::as_const(zev::DBVocabulary()).SaveToBytes(); }
    static zev::TOverEdit* Edit(TFormEDVocabulary& page, int field) {
        char name[16];
        // The field number is padded to three digits, so field 2 becomes OverEdit002. The search
        // covers the shown sub-page only, and the caller must switch to the right one first.
        std::snprintf(name, sizeof name, "OverEdit%.3d", field);
        return Find<zev::TOverEdit>(*page.Page(), name);
    }
};

TEST_F(VocabularyPage, NinetyEightEditsEachWritingItsOwnTerm) {
    EXPECT_EQ(std::size(kEdits), 98u);
    OnPage([](TFormDataBase& w, TFormEDVocabulary& page) {
        int edits = 0;
        // The edits are counted one sub-page at a time, since Page() gives the shown one. The
        // total matches the table size, so an edit added without a table row makes the test fail.
        for (int sub = 0; sub < 5; ++sub) {
            page.TabControl->setCurrentIndex(sub);
            edits += static_cast<int>(page.Page()->findChildren<zev::TOverEdit*>().size());
        }
        EXPECT_EQ(edits, 98);
        for (const auto& e : kEdits) {
            SCOPED_TRACE(e.Field);
            page.TabControl->setCurrentIndex(e.Page - 1);
            zev::TOverEdit* edit = Edit(page, e.Field);
            EXPECT_EQ(edit->MaxLength(), e.Max);
            // What typing writes equals a copy where only that term was set.
            zev::TNoxVocabulary expected;
            // The copy is taken from the current record, which already holds what the earlier
            // rounds typed. After one term is set, comparing all the bytes also catches an edit
            // that writes to a wrong or a second field.
            expected.LoadFromBytes(Stored());
            *expected.Term(e.Field) = "Z";
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("Z"));
            EXPECT_EQ(Stored(), std::as_const(expected).SaveToBytes());
            // At most the limit can be typed.
            edit->selectAll();
            // Three letters more than fit are typed over the selection. For field 127 the limit is
            // 2, so five are typed and two remain. The letter takes one byte, so characters and
            // bytes agree.
            QTest::keyClicks(edit, QString(e.Max + 3, QLatin1Char('y')));
            EXPECT_EQ(static_cast<int>(zev::DBVocabulary().Term(e.Field)->size()), e.Max);
        }
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
}

TEST_F(VocabularyPage, LongTermsStayWholeAndTheSubPageIsRemembered) {
    // Term 56 has a typing limit of 12 bytes, so 60 is far beyond it. The limit must hold for
    // typing and not cut a longer term that was loaded from the file.
    const std::string long60(60, 'q');
    *zev::DBVocabulary().Term(56) = long60;
    Save();
    OnPage([&](TFormDataBase& w, TFormEDVocabulary& page) {
        EXPECT_EQ(page.TabControl->currentIndex(), 0);
        page.TabControl->setCurrentIndex(2);
        EXPECT_EQ(Edit(page, 56)->text().toStdString(), long60);
        // F4 and F5 do nothing here.
        const zev::TBytes before = Stored();
        w.Action_F4Execute();
        w.Action_F5Execute();
        // Queued events are delivered before the checks, so an effect of F4 or F5 that was merely
        // posted would show up here as well.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(page.TabControl->currentIndex(), 2);
        EXPECT_EQ(Stored(), before);
        EXPECT_FALSE(w.ButtonApply->isEnabled());
        w.ButtonApply->click(); // saves nothing new: the term stays whole
    });
    zev::TNoxDataBase file;
    // The term is read back from the file on disk, because the record in memory would not show
    // whether saving had cut it.
    file.LoadFromFile((Project / "ZEV_RT.ndb").string());
    EXPECT_EQ(*file.Vocabulary.Term(56), long60);
    OnPage([](TFormDataBase& w, TFormEDVocabulary& page) {
        EXPECT_EQ(page.TabControl->currentIndex(), 2);
        // Leaving for another tab and coming back is a second way to lose the sub-page. The page
        // is looked up again through w.Page(), as the reference from the start may no longer be
        // valid.
        w.TabControl->setCurrentIndex(6);
        Flush();
        w.TabControl->setCurrentIndex(13);
        Flush();
        auto* again = dynamic_cast<TFormEDVocabulary*>(w.Page());
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->TabControl->currentIndex(), 2);
    });
}

} // namespace
} // namespace zevtest
