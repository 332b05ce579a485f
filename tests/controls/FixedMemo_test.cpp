// The fixed memo: its line limit for typing, wrapping and pasting, and its two keys.
#include "ControlTestUtil.h"
#include "controls/FixedMemo.h"
#include "controls/NoxBase.h"

#include <QClipboard>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace zev {
namespace {

// Types, pastes and sets text in a memo with a fixed line pitch, and checks that an edit leading
// past the line limit leaves the text as it was. The fixture's memo is 54 pixels high and so holds
// four lines. Its form also carries a button marked as the cancel button, which would be clicked
// if the memo let Escape through. Tests that press keys must first show and activate the form and
// give the memo the focus.
struct TMemoFixture {
    TFormNoxBase Form;
    TFixedMemo* Memo;
    QPushButton* Cancel;
    TMemoFixture() {
        Form.resize(420, 120);
        Memo = new TFixedMemo(&Form);
        Memo->setGeometry(8, 8, 392, 54);
        Cancel = new QPushButton(QStringLiteral("Cancel"), &Form);
        Cancel->setGeometry(8, 80, 60, 20);
        Cancel->setProperty(kCancelButtonProperty, true);
    }
    // The first setPosition moves both ends, the second only the caret; equal arguments give a
    // bare caret. textCursor returns a copy, so nothing changes until setTextCursor.
    void Select(int anchor, int position) {
        QTextCursor c = Memo->textCursor();
        c.setPosition(anchor);
        c.setPosition(position, QTextCursor::KeepAnchor);
        Memo->setTextCursor(c);
    }
};

TEST(FixedMemo, MaxLinesUseTheFixedPitch) {
    TFixedMemo memo;
    memo.resize(392, 54);
    // With 12-pixel lines starting 3 pixels down, a height of 54 leaves 51, room for four whole
    // lines, and 30 leaves 27, room for two.
    EXPECT_EQ(memo.MaxLines(), 4);
    memo.resize(392, 30);
    EXPECT_EQ(memo.MaxLines(), 2);
    // Lines are laid out 12 pixels apart, the first 3 pixels below the top.
    memo.resize(392, 54);
    memo.show();
    memo.SetText(QStringLiteral("a\nb\nc\nd"));
    const QTextBlock second = memo.document()->findBlockByNumber(1);
    const QTextBlock fourth = memo.document()->findBlockByNumber(3);
    QTextCursor c(second);
    const int y1 = memo.cursorRect(c).top();
    c = QTextCursor(fourth);
    // Two lines apart at 12 pixels each; taking the difference cancels the offset at the top.
    EXPECT_EQ(memo.cursorRect(c).top() - y1, 24);
    EXPECT_EQ(memo.ShownLines(),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}));
}

TEST(FixedMemo, AFifthLineIsRefusedTypedOrWrapped) {
    TMemoFixture f;
    ASSERT_TRUE(zevtest::ShowActive(f.Form));
    f.Memo->setFocus();
    f.Memo->SetText(QStringLiteral("one\ntwo\nthree"));
    f.Memo->moveCursor(QTextCursor::End);
    QTest::keyClick(f.Memo, Qt::Key_Return); // the fourth line is free
    EXPECT_EQ(f.Memo->Text(), QStringLiteral("one\ntwo\nthree\n"));
    QTest::keyClicks(f.Memo, QStringLiteral("four"));
    f.Select(4, 7); // "two" selected, the caret at its end
    // Replacing "two" with a break would give five lines: one, two empty ones, three, four. The
    // refusal must bring back the selected text and also the selection with its direction.
    QTest::keyClick(f.Memo, Qt::Key_Return);
    EXPECT_EQ(f.Memo->Text(), QStringLiteral("one\ntwo\nthree\nfour"));
    EXPECT_EQ(f.Memo->textCursor().anchor(), 4);
    EXPECT_EQ(f.Memo->textCursor().position(), 7);

    // A line that would wrap onto a fifth line.
    f.Select(18, 18);
    const QString before = f.Memo->Text();
    // Eighty wide letters are more than the last line can take: the first ones go in, and those
    // that would wrap are dropped.
    for (int i = 0; i < 80; ++i) QTest::keyClick(f.Memo, Qt::Key_W);
    EXPECT_LE(f.Memo->LineCount(), 4);
    EXPECT_TRUE(f.Memo->Text().startsWith(before));
    EXPECT_LT(f.Memo->Text().size(), before.size() + 80);
    EXPECT_EQ(f.Memo->verticalScrollBar()->value(), 0);
}

TEST(FixedMemo, PasteIsSimulatedFirst) {
    TMemoFixture f;
    ASSERT_TRUE(zevtest::ShowActive(f.Form));
    f.Memo->SetText(QStringLiteral("x"));
    f.Memo->moveCursor(QTextCursor::End);
    // A CR LF pair counts as one break. A paste that does not fit is refused whole, not cut down
    // to the lines that would.
    QApplication::clipboard()->setText(QStringLiteral("1\r\n2\r\n3\r\n4\r\n"));
    f.Memo->paste(); // five lines: x1, 2, 3, 4 and the empty last one
    EXPECT_EQ(f.Memo->Text(), QStringLiteral("x"));
    QApplication::clipboard()->setText(QStringLiteral("1\r\n2\r\n3\r\n"));
    f.Memo->paste(); // exactly four lines ending in a break: the break goes
    EXPECT_EQ(f.Memo->Text(), QStringLiteral("x1\n2\n3"));
    // "x1", "2" and "3" with two breaks make six characters, so the caret stands at the end of the
    // pasted text.
    EXPECT_EQ(f.Memo->textCursor().position(), 6);
    f.Memo->SetText(QStringLiteral("ab"));
    f.Select(1, 1);
    QApplication::clipboard()->setText(QStringLiteral("Z"));
    f.Memo->paste();
    EXPECT_EQ(f.Memo->Text(), QStringLiteral("aZb"));
    EXPECT_EQ(f.Memo->textCursor().position(), 2);
}

TEST(FixedMemo, CtrlReturnAndEscapeFireAndInsertNothing) {
    TMemoFixture f;
    ASSERT_TRUE(zevtest::ShowActive(f.Form));
    f.Memo->setFocus();
    QSignalSpy ctrlReturn(f.Memo, &TFixedMemo::OnCtrlReturn);
    QSignalSpy cancel(f.Memo, &TFixedMemo::OnCancel);
    QSignalSpy cancelButton(f.Cancel, &QPushButton::clicked);
    QTest::keyClick(f.Memo, Qt::Key_Return, Qt::ControlModifier);
    zevtest::ReleaseModifiers(f.Memo);
    // Shift held along with Ctrl makes no difference, hence the count of two below.
    QTest::keyClick(f.Memo, Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
    zevtest::ReleaseModifiers(f.Memo);
    EXPECT_EQ(ctrlReturn.count(), 2);
    EXPECT_EQ(f.Memo->Text(), QString());
    QTest::keyClick(f.Memo, Qt::Key_Escape);
    EXPECT_EQ(cancel.count(), 1);
    EXPECT_EQ(cancelButton.count(), 0); // the key went no further
    EXPECT_TRUE(f.Form.isVisible());
}

} // namespace
} // namespace zev
