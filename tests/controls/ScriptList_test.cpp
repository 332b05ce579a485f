// The script list: block selection, keys, mouse, scroll timer and painting.
#include "ControlTestUtil.h"
#include "controls/ScriptList.h"
#include "platform/Cp936.h"
#include "platform/Exceptions.h"

#include <QCursor>
#include <QScrollBar>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace zev {
namespace {

using zevtest::TShiftHeld;

std::vector<std::string> Script(std::initializer_list<const char*> utf8) {
    std::vector<std::string> lines;
    for (const char* line : utf8) lines.push_back(Utf8ToCp936(line));
    return lines;
}

// Eight lines: a message with a continuation line, a branch holding a command and
// its empty insertion line, the branch end, a comment and the script's end.
std::vector<std::string> EightLines() {
    return Script({
        "◇显示文章：你好",       // 0 head, depth 0
        "：　　　　：继续",      // 1 continuation
        "◇条件分歧：开关[0001]", // 2 head, depth 0
        "　◇显示文章：是",       // 3 head, depth 1
        "　◇",                   // 4 head, depth 1
        "：分歧结束",            // 5 block end
        "◇注解：完",             // 6 head, comment
        "◇",                     // 7 the script's end
    });
}

// Alternating head and continuation lines.
std::vector<std::string> LongScript(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back(Utf8ToCp936(i % 2 == 0 ? "◇命令" : "：续行"));
    return lines;
}

// A list showing exactly `visible` whole lines.
struct TListFixture {
    TScriptListBox List;
    explicit TListFixture(int visible, const std::vector<std::string>& lines) {
        zevtest::ReleaseModifiers(&List);
        List.resize(200, visible * List.LineHeight() + 2 * List.frameWidth());
        List.SetItems(lines);
        List.show();
    }
    ~TListFixture() { zevtest::ReleaseModifiers(&List); }
};

void KeyClick(QWidget* w, Qt::Key key, bool shift) {
    if (shift) {
        TShiftHeld held(w);
        QTest::keyClick(w, key, Qt::ShiftModifier);
    } else {
        QTest::keyClick(w, key);
    }
}

TEST(ScriptLines, StructureIsReadFromTheText) {
    EXPECT_EQ(ScriptLineDepth(Utf8ToCp936("　　◇x")), 2);
    EXPECT_EQ(ScriptLineDepth(Utf8ToCp936("◇x")), 0);
    EXPECT_TRUE(IsScriptHeadLine(Utf8ToCp936("　◇")));
    EXPECT_FALSE(IsScriptHeadLine(Utf8ToCp936("　：◇")));
    EXPECT_FALSE(IsScriptHeadLine(""));
    EXPECT_TRUE(IsScriptCommentLine(Utf8ToCp936("　◇注解：abc")));
    EXPECT_FALSE(IsScriptCommentLine(Utf8ToCp936("◇注释：abc")));
    // A match must start on a character: here the bytes A1 F3 ... sit across two
    // characters (B0 A1, F3 D7 ...) and are not the mark.
    EXPECT_FALSE(IsScriptCommentLine("\xB0\xA1\xF3\xD7\xA2\xBD\xE2\xA3\xBA"));
}

struct TSelectCase {
    int Start;  // cursor set first, Shift up
    int Target; // then this line
    bool Shift; // with Shift held
    int Index, SelStart, SelEnd;
};

TEST(ScriptListBox, BlockSelectionTable) {
    const TSelectCase cases[] = {
        {7, 0, false, 0, 0, 1},                           // a head with its continuation line
        {0, 1, false, 1, -1, -1},                         // not a head: nothing selected
        {0, 2, false, 2, 2, 5},                           // the whole branch up to the next head of its depth
        {0, 3, false, 3, 3, 3},                           // a head inside the branch
        {0, 4, false, 4, 4, 4},                           // the insertion line before the branch line
        {0, 5, false, 5, -1, -1}, {0, 7, false, 7, 7, 7}, // the last line alone
        {3, 6, true, 6, 6, 6},                            // from depth 1 to after the branch: depth-0 heads only
        {4, 3, true, 3, 3, 4},    {0, 7, true, 7, 0, 6},  // reaching the last line from above drops it
        {6, 2, true, 2, 2, 6},    {7, 0, true, 0, 0, 6},  {0, 99, false, 7, 7, 7}, // limited to the lines
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Start << "->" << c.Target << (c.Shift ? " shift" : ""));
        TListFixture f(12, EightLines());
        f.List.SetItemIndex(c.Start);
        if (c.Shift) {
            TShiftHeld shift(&f.List);
            f.List.SetItemIndex(c.Target);
        } else {
            f.List.SetItemIndex(c.Target);
        }
        EXPECT_EQ(f.List.ItemIndex(), c.Index);
        EXPECT_EQ(f.List.SelStart(), c.SelStart);
        EXPECT_EQ(f.List.SelEnd(), c.SelEnd);
    }
}

TEST(ScriptListBox, EmptyListAndRefill) {
    TScriptListBox list;
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_EQ(list.SelStart(), 0);
    EXPECT_EQ(list.SelEnd(), 0);
    list.Items().Clear();
    EXPECT_EQ(list.ItemIndex(), 0);
    EXPECT_EQ(list.SelStart(), -1);
    EXPECT_EQ(list.SelEnd(), -1);
    EXPECT_FALSE(list.verticalScrollBar()->isEnabled());

    // The first change selects the first command; a refill keeps the cursor line.
    list.SetItems(EightLines());
    EXPECT_EQ(list.ItemIndex(), 0);
    EXPECT_EQ(list.SelEnd(), 1);
    list.SetItemIndex(3);
    list.SetItems(EightLines());
    EXPECT_EQ(list.ItemIndex(), 3);
    // Windows set -1 after refilling: the cursor goes to line 0, the first command is selected.
    list.SetItemIndex(-1);
    EXPECT_EQ(list.ItemIndex(), 0);
    EXPECT_EQ(list.AnchorLine(), -1);
    EXPECT_EQ(list.SelStart(), 0);
    EXPECT_EQ(list.SelEnd(), 1);
    // Every change of the owned list recomputes.
    list.Items().Delete(0);
    EXPECT_EQ(list.SelStart(), -1); // line 0 is now the continuation line
    EXPECT_THROW(list.Items().Delete(40), EListError);
}

TEST(ScriptListBox, SettingTheCurrentLineRecomputesOnlyOnTheLastLine) {
    TListFixture f(12, EightLines());
    f.List.SetItemIndex(2);
    f.List.SetSelEnd(3);
    f.List.SetSelStart(0);
    EXPECT_EQ(f.List.AnchorLine(), 0);
    f.List.SetItemIndex(2);
    EXPECT_EQ(f.List.SelStart(), 0);
    EXPECT_EQ(f.List.SelEnd(), 3);
    EXPECT_EQ(f.List.AnchorLine(), 2); // the anchor moves all the same

    f.List.SetItemIndex(7);
    f.List.SetSelEnd(4);
    f.List.SetItemIndex(7);
    EXPECT_EQ(f.List.SelStart(), 7);
    EXPECT_EQ(f.List.SelEnd(), 7);
}

struct TKeyCase {
    int Start;
    Qt::Key Key;
    bool Shift;
    int Index, SelStart, SelEnd;
};

TEST(ScriptListBox, KeyTable) {
    // clang-format off
    const TKeyCase cases[] = {
        {5, Qt::Key_Home, false, 0, 0, 1},   {0, Qt::Key_End, false, 7, 7, 7},
        {0, Qt::Key_Down, false, 2, 2, 5},   {0, Qt::Key_Right, false, 2, 2, 5},
        {3, Qt::Key_Up, false, 2, 2, 5},     {3, Qt::Key_Left, false, 2, 2, 5},
        {0, Qt::Key_Up, false, 0, 0, 1},     {7, Qt::Key_Down, false, 7, 7, 7},
        {1, Qt::Key_Down, false, 2, 2, 5},   {3, Qt::Key_Down, true, 4, 3, 4},
        {0, Qt::Key_End, true, 7, 0, 6},     {7, Qt::Key_Home, true, 0, 0, 6},
        {6, Qt::Key_Up, true, 4, 6, 6},      {0, Qt::Key_Right, true, 2, 0, 5},
        {4, Qt::Key_Left, true, 3, 3, 4},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Start << " key " << c.Key << (c.Shift ? " shift" : ""));
        TListFixture f(12, EightLines());
        f.List.SetItemIndex(c.Start);
        QSignalSpy keyDown(&f.List, &TScriptListBox::OnKeyDown);
        KeyClick(&f.List, c.Key, c.Shift);
        EXPECT_EQ(f.List.ItemIndex(), c.Index);
        EXPECT_EQ(f.List.SelStart(), c.SelStart);
        EXPECT_EQ(f.List.SelEnd(), c.SelEnd);
        int ofKey = 0;
        for (const auto& args : keyDown) ofKey += args.at(0).toInt() == c.Key;
        EXPECT_EQ(ofKey, 1);
    }
}

TEST(ScriptListBox, PageKeysMoveHalfAPageThenToTheNextHead) {
    TListFixture f(8, LongScript(40));
    ASSERT_EQ(f.List.VisibleCount(), 8);
    f.List.SetItemIndex(0);
    // Half a page is line 4, itself a head: the cursor goes on to the next head.
    QTest::keyClick(&f.List, Qt::Key_PageDown);
    EXPECT_EQ(f.List.ItemIndex(), 6);
    QTest::keyClick(&f.List, Qt::Key_PageDown);
    EXPECT_EQ(f.List.ItemIndex(), 12);
    EXPECT_EQ(f.List.TopIndex(), 5); // the cursor is kept in view
    QTest::keyClick(&f.List, Qt::Key_PageUp);
    EXPECT_EQ(f.List.ItemIndex(), 6);
    f.List.SetItemIndex(3);
    QTest::keyClick(&f.List, Qt::Key_PageUp); // line -1 -> 0, no head before it
    EXPECT_EQ(f.List.ItemIndex(), 0);
}

TEST(ScriptListBox, ScrollBarAndTopIndex) {
    TListFixture f(8, LongScript(40));
    QScrollBar* bar = f.List.verticalScrollBar();
    EXPECT_TRUE(bar->isEnabled());
    EXPECT_EQ(bar->maximum(), 32);
    EXPECT_EQ(bar->pageStep(), 8);
    f.List.SetTopIndex(100);
    EXPECT_EQ(f.List.TopIndex(), 32);
    f.List.SetTopIndex(-3);
    EXPECT_EQ(f.List.TopIndex(), 0);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(f.List.TopIndex(), 8);
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(f.List.TopIndex(), 7);
    EXPECT_EQ(f.List.ItemIndex(), 0); // scrolling never moves the cursor
    f.List.SetItems(EightLines());
    EXPECT_FALSE(bar->isEnabled());
    EXPECT_EQ(f.List.TopIndex(), 0);
}

TEST(ScriptListBox, ItemAtPos) {
    TListFixture f(8, LongScript(5));
    const int h = f.List.LineHeight();
    EXPECT_EQ(f.List.ItemAtPos({3, 2 * h + 1}, true), 2);
    EXPECT_EQ(f.List.ItemAtPos({3, 6 * h}, true), -1);
    EXPECT_EQ(f.List.ItemAtPos({3, 6 * h}, false), 5);
    EXPECT_EQ(f.List.ItemAtPos({3, -1}, false), -1);
    EXPECT_TRUE(f.List.ItemRect(6).isEmpty());
    EXPECT_FALSE(f.List.ItemRect(5).isEmpty());
}

TEST(ScriptListBox, MouseClicksMoveTheCursor) {
    TListFixture f(12, EightLines());
    ASSERT_TRUE(zevtest::ShowActive(f.List));
    QWidget* area = f.List.viewport();
    const int h = f.List.LineHeight();
    auto line = [h](int i) { return QPoint(20, i * h + h / 2); };
    QSignalSpy clicked(&f.List, &TScriptListBox::OnClick);

    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, QPoint(20, 11 * h));
    EXPECT_EQ(f.List.ItemIndex(), 7); // below the last line: the last line
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_FALSE(f.List.ScrollTimerActive());

    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, line(2));
    EXPECT_EQ(f.List.SelEnd(), 5);
    QTest::mouseClick(area, Qt::RightButton, Qt::NoModifier, line(4)); // inside: kept
    EXPECT_EQ(f.List.ItemIndex(), 2);
    EXPECT_EQ(f.List.SelEnd(), 5);
    QTest::mouseClick(area, Qt::RightButton, Qt::NoModifier, line(6)); // outside: moves
    EXPECT_EQ(f.List.ItemIndex(), 6);
    EXPECT_EQ(clicked.count(), 2);

    // Shift+click extends from the anchor line.
    QTest::mouseClick(area, Qt::LeftButton, Qt::ShiftModifier, line(0));
    EXPECT_EQ(f.List.ItemIndex(), 0);
    EXPECT_EQ(f.List.SelStart(), 0);
    EXPECT_EQ(f.List.SelEnd(), 6);
}

TEST(ScriptListBox, DraggingMovesTheCursorAndDoubleClickDoesNotCapture) {
    TListFixture f(12, EightLines());
    ASSERT_TRUE(zevtest::ShowActive(f.List));
    QWidget* area = f.List.viewport();
    const int h = f.List.LineHeight();
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, QPoint(20, h / 2));
    EXPECT_TRUE(f.List.ScrollTimerActive());
    QTest::mouseMove(area, QPoint(150, 3 * h + 2));
    EXPECT_EQ(f.List.ItemIndex(), 3);
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, QPoint(150, 3 * h + 2));
    EXPECT_FALSE(f.List.ScrollTimerActive());

    QSignalSpy dbl(&f.List, &TScriptListBox::OnDblClick);
    QSignalSpy clicked(&f.List, &TScriptListBox::OnClick);
    // A double click: the first click, then the double-click message.
    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, QPoint(20, 2 * h + 2));
    QTest::mouseDClick(area, Qt::LeftButton, Qt::NoModifier, QPoint(20, 2 * h + 2));
    EXPECT_EQ(dbl.count(), 1);
    EXPECT_EQ(clicked.count(), 1); // the first click of the pair only
    EXPECT_FALSE(f.List.ScrollTimerActive());
}

struct TTimerCase {
    int PointerY; // in line heights (fractions allowed via offset)
    int Offset;
    int Top, Index;
};

TEST(ScriptListBox, ScrollTimerFollowsThePointer) {
    const TTimerCase cases[] = {
        {-1, -1, 18, 18}, // more than a line above: two lines
        {0, -1, 19, 19},  // less than a line above: one line
        {8, 0, 21, 28},   // just below: one line, cursor on the last visible line
        {9, 0, 22, 29},   // a line or more below: two lines
        {4, 0, 20, 25},   // inside: nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.PointerY);
        TListFixture f(8, LongScript(40));
        // Away from the screen's corner: a real display keeps the pointer on the
        // screen, so a pointer above the list needs screen room above it.
        f.List.move(100, 100);
        f.List.show();
        f.List.SetItemIndex(25);
        f.List.SetTopIndex(20);
        const int h = f.List.LineHeight();
        QCursor::setPos(f.List.viewport()->mapToGlobal(QPoint(10, c.PointerY * h + c.Offset)));
        f.List.ScrollTimer();
        EXPECT_EQ(f.List.TopIndex(), c.Top);
        EXPECT_EQ(f.List.ItemIndex(), c.Index);
    }
}

int CountPixels(const QImage& image, int row, QColor colour) {
    int n = 0;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, row) == colour) ++n;
    return n;
}

int CountInLine(const QImage& image, int top, int h, QColor colour) {
    int n = 0;
    for (int y = top; y < top + h; ++y) n += CountPixels(image, y, colour);
    return n;
}

TEST(ScriptListBox, SelectionShowsOnlyWithTheFocus) {
    TListFixture f(12, EightLines());
    f.List.show();
    ASSERT_TRUE(zevtest::ShowActive(f.List));
    f.List.setFocus();
    f.List.SetItemIndex(2);
    const int h = f.List.LineHeight();
    const QColor highlight(10, 36, 106);
    QImage focused = f.List.viewport()->grab().toImage();
    const int right = focused.width() - 5;
    EXPECT_EQ(focused.pixelColor(right, 3 * h + h / 2), highlight);
    EXPECT_EQ(focused.pixelColor(right, 1 * h + h / 2), QColor(Qt::white));
    // Green comment text, black other text.
    EXPECT_GT(CountInLine(focused, 6 * h, h, QColor(0, 128, 0)), 0);
    EXPECT_EQ(CountInLine(focused, 0, h, QColor(0, 128, 0)), 0);

    f.List.clearFocus();
    QImage unfocused = f.List.viewport()->grab().toImage();
    EXPECT_EQ(unfocused.pixelColor(right, 3 * h + h / 2), QColor(Qt::white));
    EXPECT_EQ(CountInLine(unfocused, 2 * h, 4 * h, highlight), 0);
    EXPECT_EQ(f.List.SelStart(), 2);
    EXPECT_EQ(f.List.SelEnd(), 5);
}

} // namespace
} // namespace zev
