// The dial edit (typing, limits, arrows, dial, keys, wheel, paste) and TOverEdit.
#include "ControlTestUtil.h"
#include "controls/DialEdits.h"
#include "controls/FormBuilder.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <climits>

#include <gtest/gtest.h>

namespace zev {
namespace {

TEST(DialEdit, ParseTable) {
    const struct {
        const char* Text;
        std::optional<int> Value;
        // clang-format off
    } cases[] = {
        {" 12", 12}, {"$1F", 31}, {"0x10", 16}, {"0X1f", 31}, {"-5", -5}, {"+7", 7},
        {"-2147483648", INT_MIN}, {"2147483647", INT_MAX}, {"2147483648", std::nullopt},
        {"12abc", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt}, {"12 ", std::nullopt},
        {"-", std::nullopt}, {"$", std::nullopt}, {"$G", std::nullopt}, {"99999999999", std::nullopt},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(ParseInteger(QLatin1String(c.Text)), c.Value);
    }
}

TEST(DialEdit, GetValueClampsAndFallsBackToTheLastGoodValue) {
    TDialEdit dial;
    dial.SetMinValue(0);
    dial.SetMaxValue(1000000); // texts shorter than 7 characters stay as typed
    dial.SetValue(40);
    // In order: each good value becomes the fallback of the next malformed text.
    const struct {
        const char* Text;
        int Value;
    } cases[] = {{"12abc", 40}, {" 12", 12}, {"$1F", 31}, {"0x10", 16}, {"", 16}, {"-5", 0}, {"abc", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        dial.setText(QLatin1String(c.Text));
        EXPECT_EQ(dial.GetValue(), c.Value);
        EXPECT_EQ(dial.text(), QLatin1String(c.Text)); // reading never changes the text
    }
}

TEST(DialEdit, DefaultsAndMaxLength) {
    TDialEdit dial;
    EXPECT_EQ(dial.width(), 89);
    EXPECT_EQ(dial.text(), QStringLiteral("0"));
    EXPECT_EQ(dial.MinValue(), 0);
    EXPECT_EQ(dial.MaxValue(), 100);
    EXPECT_EQ(dial.Increment(), 1);
    EXPECT_EQ(dial.MaxLength(), 0);
    // Before any limit is written every change is normalised at once.
    dial.setText(QStringLiteral("555"));
    EXPECT_EQ(dial.text(), QStringLiteral("100"));
    dial.SetMinValue(-999999);
    dial.SetMaxValue(999999);
    EXPECT_EQ(dial.MaxLength(), 7);
    EXPECT_EQ(dial.maxLength(), 7);
}

// Typing through real keys into a focused edit.
struct TDialFixture {
    QWidget Window;
    TDialEdit* Dial;
    QPushButton* Other;
    TDialFixture(int min, int max) {
        Window.resize(200, 60);
        Dial = new TDialEdit(&Window);
        Other = new QPushButton(QStringLiteral("x"), &Window);
        Other->move(100, 30);
        Dial->SetMinValue(min);
        Dial->SetMaxValue(max);
    }
    bool Focus() {
        if (!zevtest::ShowActive(Window)) return false;
        Dial->setFocus(Qt::TabFocusReason);
        return Dial->hasFocus();
    }
    void LeaveEdit() { Other->setFocus(Qt::TabFocusReason); }
};

TEST(DialEdit, TypingNormalisesAtMaxLengthAndOnLeaving) {
    {
        TDialFixture f(0, 100);
        ASSERT_TRUE(f.Focus());
        QSignalSpy change(f.Dial, &TDialEdit::OnChange);
        QTest::keyClicks(f.Dial, QStringLiteral("55"));
        EXPECT_EQ(f.Dial->text(), QStringLiteral("55"));
        QTest::keyClick(f.Dial, '5');
        EXPECT_EQ(f.Dial->text(), QStringLiteral("100")); // at the third digit
        EXPECT_EQ(f.Dial->cursorPosition(), 3);
        EXPECT_EQ(change.count(), 4); // "5", "55", and the normalised "100" inside "555"
    }
    {
        TDialFixture f(1, 5000);
        ASSERT_TRUE(f.Focus());
        QSignalSpy change(f.Dial, &TDialEdit::OnChange);
        QTest::keyClick(f.Dial, '0');
        EXPECT_EQ(f.Dial->text(), QStringLiteral("0"));
        EXPECT_EQ(change.count(), 1);
        f.LeaveEdit();
        EXPECT_EQ(f.Dial->text(), QStringLiteral("1"));
        EXPECT_EQ(change.count(), 2);
    }
    {
        TDialFixture f(1, 5000);
        f.Dial->SetValue(25);
        ASSERT_TRUE(f.Focus());
        QTest::keyClicks(f.Dial, QStringLiteral("abc"));
        EXPECT_EQ(f.Dial->text(), QStringLiteral("abc"));
        f.LeaveEdit();
        EXPECT_EQ(f.Dial->text(), QStringLiteral("25"));
    }
}

TEST(DialEdit, LimitsAndSetValue) {
    TDialFixture f(0, 100);
    f.Dial->SetValue(50);
    QSignalSpy change(f.Dial, &TDialEdit::OnChange);
    f.Dial->SetValue(50);
    EXPECT_EQ(change.count(), 0);
    f.Dial->SetMaxValue(20);
    EXPECT_EQ(f.Dial->text(), QStringLiteral("20"));
    EXPECT_EQ(change.count(), 1);
    f.Dial->SetMinValue(30);
    EXPECT_EQ(f.Dial->text(), QStringLiteral("20")); // the value clamps at the minimum, then at the maximum
    // A step reads the value (clamped: 30) and shows the sum clamped once more.
    f.Dial->SpinUp();
    EXPECT_EQ(f.Dial->text(), QStringLiteral("20")); // 31 -> the maximum
    f.Dial->SpinDown();
    EXPECT_EQ(f.Dial->text(), QStringLiteral("30")); // 29 -> the minimum
    // At the largest integer a step stays there instead of wrapping round.
    f.Dial->SetMinValue(INT_MIN);
    f.Dial->SetMaxValue(INT_MAX);
    f.Dial->SetValue(INT_MAX);
    f.Dial->SetIncrement(10);
    f.Dial->SpinUp();
    EXPECT_EQ(f.Dial->text(), QStringLiteral("2147483647"));
}

// Showing the value the edit shows already, or writing limits it lies within, keeps
// what the user is typing: the next digit is added, not typed over. A changed value
// is selected in the focused edit.
TEST(DialEdit, ShowingTheShownValueAgainKeepsTheTyping) {
    TDialFixture f(0, 999);
    ASSERT_TRUE(f.Focus());
    QTest::keyClick(f.Dial, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f.Dial, QStringLiteral("4"));
    f.Dial->SetMaxValue(999);
    f.Dial->SetMinValue(0);
    f.Dial->SetValue(4);
    QTest::keyClicks(f.Dial, QStringLiteral("32"));
    EXPECT_EQ(f.Dial->text(), QStringLiteral("432"));
    EXPECT_FALSE(f.Dial->hasSelectedText());
    f.Dial->SetValue(17);
    EXPECT_EQ(f.Dial->selectedText(), QStringLiteral("17"));
}

TEST(DialEdit, UpDownKeysAndWheelStepAndStopAtTheLimits) {
    TDialFixture f(0, 100);
    f.Dial->SetIncrement(10);
    f.Dial->SetValue(85);
    ASSERT_TRUE(f.Focus());
    QTest::keyClick(f.Dial, Qt::Key_Up);
    EXPECT_EQ(f.Dial->text(), QStringLiteral("95"));
    QTest::keyClick(f.Dial, Qt::Key_Up);
    EXPECT_EQ(f.Dial->text(), QStringLiteral("100"));
    QTest::keyClick(f.Dial, Qt::Key_Up);
    EXPECT_EQ(f.Dial->text(), QStringLiteral("100"));
    EXPECT_EQ(f.Dial->selectedText(), QStringLiteral("100"));
    QWheelEvent down(QPointF(5, 5), f.Dial->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -360), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(f.Dial, &down);
    EXPECT_EQ(f.Dial->text(), QStringLiteral("90")); // one increment per message
    f.Dial->SetValue(5);
    QTest::keyClick(f.Dial, Qt::Key_Down);
    EXPECT_EQ(f.Dial->text(), QStringLiteral("0"));
}

TEST(DialEdit, DialDragsOneIncrementPerPixel) {
    TDialFixture f(0, 1000);
    f.Dial->SetIncrement(10);
    f.Dial->SetValue(5);
    ASSERT_TRUE(zevtest::ShowActive(f.Window));
    QWidget* dial = f.Dial->Dial();
    EXPECT_EQ(dial->size(), QSize(10, 16));
    QTest::mousePress(dial, Qt::LeftButton, Qt::NoModifier, QPoint(5, 8));
    EXPECT_TRUE(f.Dial->hasFocus());
    QTest::mouseMove(dial, QPoint(5, 8 - 30));
    EXPECT_EQ(f.Dial->text(), QStringLiteral("305"));
    f.Dial->SetMaxValue(200);
    QTest::mouseMove(dial, QPoint(5, 8 - 31));
    EXPECT_EQ(f.Dial->text(), QStringLiteral("200"));
    QTest::mouseMove(dial, QPoint(5, 8 + 2));
    EXPECT_EQ(f.Dial->text(), QStringLiteral("0")); // below the start, clamped at the minimum
    QTest::mouseRelease(dial, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
    QTest::mouseMove(dial, QPoint(5, 8 - 50));
    EXPECT_EQ(f.Dial->text(), QStringLiteral("0")); // released: no more drag
}

// Press, then the repeat timer: 400 ms to the first repeat, 100 ms after that.
TEST(DialEdit, HeldArrowStepsEightTimesInOneSecond) {
    TDialFixture f(0, 100);
    ASSERT_TRUE(zevtest::ShowActive(f.Window));
    TSpinButton* up = f.Dial->UpButton();
    EXPECT_EQ(up->size(), QSize(16, 8));
    EXPECT_EQ(f.Dial->DownButton()->geometry().top(), up->geometry().bottom() + 1);
    QTest::mousePress(up, Qt::LeftButton, Qt::NoModifier, QPoint(8, 4));
    ASSERT_NE(up->RepeatTimer(), nullptr);
    int elapsed = 0;
    while (elapsed + up->RepeatTimer()->interval() <= 1000) {
        elapsed += up->RepeatTimer()->interval();
        up->RepeatTick();
    }
    EXPECT_EQ(f.Dial->text(), QStringLiteral("8"));
    QTest::mouseRelease(up, Qt::LeftButton, Qt::NoModifier, QPoint(8, 4));
    EXPECT_EQ(up->RepeatTimer(), nullptr);
    QTest::mouseClick(f.Dial->DownButton(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 4));
    EXPECT_EQ(f.Dial->text(), QStringLiteral("7"));
}

// The arrow keeps one repeat timer for its life: a press starts it, a release
// stops it, and no mouse handler deletes it (a release that comes while the
// timer's own timeout runs, from an OnChange handler, must not pull the timer
// away under it).
TEST(DialEdit, ArrowKeepsOneRepeatTimerAndStartsAndStopsIt) {
    TDialFixture f(0, 100);
    ASSERT_TRUE(zevtest::ShowActive(f.Window));
    TSpinButton* up = f.Dial->UpButton();
    const QList<QTimer*> timers = up->findChildren<QTimer*>();
    ASSERT_EQ(timers.size(), 1);
    QPointer<QTimer> timer = timers.front();
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(up->RepeatTimer(), nullptr);
    for (int round = 1; round <= 3; ++round) {
        QTest::mousePress(up, Qt::LeftButton, Qt::NoModifier, QPoint(8, 4));
        EXPECT_EQ(up->RepeatTimer(), timer.data());
        EXPECT_TRUE(timer->isActive());
        EXPECT_EQ(timer->interval(), 400);
        up->RepeatTick();
        EXPECT_EQ(timer->interval(), 100);
        QTest::mouseRelease(up, Qt::LeftButton, Qt::NoModifier, QPoint(8, 4));
        ASSERT_FALSE(timer.isNull());
        EXPECT_FALSE(timer->isActive());
        EXPECT_EQ(f.Dial->text(), QString::number(2 * round));
    }
    EXPECT_EQ(up->findChildren<QTimer*>().size(), 1);
}

TEST(DialEdit, PasteStopsAtTheFirstControlCharacter) {
    TDialFixture f(0, 99999);
    ASSERT_TRUE(f.Focus());
    QGuiApplication::clipboard()->setText(QStringLiteral("12\n34"));
    f.Dial->selectAll();
    QTest::keyClick(f.Dial, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.Dial->text(), QStringLiteral("12"));
}

TEST(DialEdit, ClickWithoutFocusSelectsAll) {
    TDialFixture f(0, 1000);
    f.Dial->SetValue(123);
    ASSERT_TRUE(zevtest::ShowActive(f.Window));
    f.Other->setFocus();
    QTest::mouseClick(f.Dial, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(f.Dial->hasFocus());
    EXPECT_EQ(f.Dial->selectedText(), QStringLiteral("123"));
    // With the focus a click places the caret.
    QTest::mouseClick(f.Dial, Qt::LeftButton, Qt::NoModifier, QPoint(4, 10));
    EXPECT_EQ(f.Dial->selectedText(), QString());
}

// Enter and Escape typed in the field press the dialog's default and cancel buttons.
TEST(DialEdit, EnterAndEscapeReachTheDialogButtons) {
    struct TFormDial : TFormNoxBase {};
    TFormDial form;
    BuildForm<TFormDial>(form, {"d", 200, 80},
                         {
                             {TKind::DialEdit, "DialValue", "0..100", 8, 8, 89, 20},
                             {TKind::Button, "ButtonOk", "OK", 110, 8, 75, 25, cfDefault | cfModalOk},
                             {TKind::Button, "ButtonCancel", "Cancel", 110, 40, 75, 25, cfCancel | cfModalCancel},
                         });
    auto* dial = form.Component<TDialEdit>("DialValue");
    QSignalSpy ok(form.Component<QPushButton>("ButtonOk"), &QPushButton::clicked);
    QSignalSpy cancel(form.Component<QPushButton>("ButtonCancel"), &QPushButton::clicked);
    ASSERT_TRUE(zevtest::ShowActive(form));
    dial->setFocus();
    QTest::keyClick(dial, Qt::Key_Return);
    EXPECT_EQ(ok.count(), 1);
    EXPECT_EQ(form.result(), mrOk);
    ASSERT_TRUE(zevtest::ShowActive(form));
    dial->setFocus();
    QTest::keyClick(dial, Qt::Key_Escape);
    EXPECT_EQ(cancel.count(), 1);
    EXPECT_EQ(form.result(), mrCancel);
}

// --- TOverEdit ------------------------------------------------------------------

TEST(OverEdit, SelectsAllWhenTheProgramSetsTheText) {
    TOverEdit edit;
    edit.SetText(QStringLiteral("名称"));
    EXPECT_EQ(edit.selectedText(), QString::fromUtf8("名称"));
    edit.SetAutoSelect(false);
    edit.SetText(QStringLiteral("abc"));
    EXPECT_EQ(edit.selectedText(), QString());
}

// A focused edit with a byte limit, in a shown window.
struct TOverEditFixture {
    QWidget Window;
    TOverEdit* Edit = new TOverEdit(&Window);
    explicit TOverEditFixture(int maxLength) { Edit->SetMaxLength(maxLength); }
    bool Focus() {
        if (!zevtest::ShowActive(Window)) return false;
        Edit->setFocus();
        return Edit->hasFocus();
    }
};

TEST(OverEdit, ByteLimitCountsCodePage936Bytes) {
    TOverEditFixture f(5);
    ASSERT_TRUE(f.Focus());
    TOverEdit* edit = f.Edit;
    QTest::keyClicks(edit, QStringLiteral("ab"));
    for (QString ch : {QString::fromUtf8("名"), QString::fromUtf8("称")})
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, ch, Qt::NoModifier);
    EXPECT_EQ(edit->text(), QString::fromUtf8("ab名")); // 2 + 2 bytes; the next needs 2 more
    QTest::keyClick(edit, 'c');
    EXPECT_EQ(edit->text(), QString::fromUtf8("ab名c"));
    edit->SetText(QString());
    QGuiApplication::clipboard()->setText(QString::fromUtf8("x名称y"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QString::fromUtf8("x名称")); // cut to what fits
    // Without a limit the paste is whole.
    edit->SetMaxLength(0);
    edit->SetText(QString());
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QString::fromUtf8("x名称y"));
}

// The program may show a text longer than the limit: it stays whole, deleting
// works, a change that adds bytes beyond the limit (typed, committed by an input
// method or pasted) is refused, and a paste is cut to the room left.
TEST(OverEdit, ByteLimitHoldsAfterTheProgramShowsALongerText) {
    TOverEditFixture f(8);
    ASSERT_TRUE(f.Focus());
    TOverEdit* edit = f.Edit;
    auto commit = [edit](const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(edit, &event);
    };
    const QString loaded = QString::fromUtf8("名称abcdefgh"); // 12 bytes
    edit->SetText(loaded);
    EXPECT_EQ(edit->text(), loaded);
    edit->end(false);
    QTest::keyClick(edit, 'x');
    EXPECT_EQ(edit->text(), loaded);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QString::fromUtf8("名称abcdefg")); // 11 bytes
    QTest::keyClick(edit, 'x');
    commit(QString::fromUtf8("名"));
    QGuiApplication::clipboard()->setText(QStringLiteral("yz"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QString::fromUtf8("名称abcdefg"));
    // Replacing a character by a shorter one is allowed while the text is over the limit.
    edit->setSelection(0, 1);
    QTest::keyClick(edit, 'x');
    EXPECT_EQ(edit->text(), QString::fromUtf8("x称abcdefg")); // 10 bytes
    edit->setSelection(0, 2);
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->text(), QStringLiteral("abcdefg")); // 7 bytes
    edit->end(false);
    commit(QString::fromUtf8("名"));
    EXPECT_EQ(edit->text(), QStringLiteral("abcdefg"));
    QGuiApplication::clipboard()->setText(QString::fromUtf8("y名z"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("abcdefgy")); // "名" needs 2 bytes of the 1 left
    QTest::keyClick(edit, 'q');
    EXPECT_EQ(edit->text(), QStringLiteral("abcdefgy"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    commit(QStringLiteral("q"));
    EXPECT_EQ(edit->text(), QStringLiteral("abcdefgq"));
}

// A text the program sets in an edit without the focus is selected (for the user's
// Tab) but the selection is not drawn until the edit has the focus.
TEST(OverEdit, TheSelectionIsDrawnOnlyWithTheFocus) {
    QWidget window;
    auto* edit = new TOverEdit(&window);
    auto* other = new QPushButton(QStringLiteral("x"), &window);
    other->move(0, 40);
    ASSERT_TRUE(zevtest::ShowActive(window));
    other->setFocus();
    edit->SetText(QStringLiteral("WWWW"));
    const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    const auto highlighted = [&] {
        const QImage image = edit->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == highlight;
        return count;
    };
    EXPECT_EQ(edit->selectedText(), QStringLiteral("WWWW"));
    EXPECT_EQ(highlighted(), 0);
    edit->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("WWWW"));
    EXPECT_GT(highlighted(), 0);
    other->setFocus();
    EXPECT_EQ(highlighted(), 0);
}

TEST(OverEdit, ClickWithoutFocusSelectsAll) {
    QWidget window;
    auto* edit = new TOverEdit(&window);
    auto* other = new QPushButton(QStringLiteral("x"), &window);
    other->move(0, 40);
    edit->SetText(QStringLiteral("hello"));
    ASSERT_TRUE(zevtest::ShowActive(window));
    other->setFocus();
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(30, 10));
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), QStringLiteral("hello"));
}

} // namespace
} // namespace zev
