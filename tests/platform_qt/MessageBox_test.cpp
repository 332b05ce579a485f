/*
 * Checks how Windows-style message box flags become a Qt message box and how its buttons become
 * Windows answers again. The mapping is tested first as plain data, then on a box that is filled
 * in but not run, and last through the presenter with a real modal loop.
 */
#include "platform/Application.h"
#include "platform/qt/QtMessageBox.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace zev {
namespace {

// One row of the table: the flags going in and the four parts of the layout expected for them.
struct TLayoutCase {
    unsigned Flags;
    QMessageBox::Icon Icon;
    QMessageBox::StandardButtons Buttons;
    QMessageBox::StandardButton Default;
    QMessageBox::StandardButton Escape;
};

TEST(QtMessageBox, FlagsGiveButtonsIconAndDefaults) {
    using B = QMessageBox;
    // The escape button is the one that stands for closing the box. With only Yes and No neither
    // can be assumed, so it is NoButton; with a single OK button, OK is both default and escape.
    const TLayoutCase cases[] = {
        {MB_OK | MB_ICONERROR, B::Critical, B::Ok, B::Ok, B::Ok},
        {MB_OK | MB_ICONINFORMATION, B::Information, B::Ok, B::Ok, B::Ok},
        {MB_OKCANCEL | MB_ICONWARNING, B::Warning, B::Ok | B::Cancel, B::Ok, B::Cancel},
        {MB_YESNO | MB_ICONQUESTION, B::Question, B::Yes | B::No, B::Yes, B::NoButton},
        {MB_YESNOCANCEL | MB_ICONQUESTION, B::Question, B::Yes | B::No | B::Cancel, B::Yes, B::Cancel},
        {MB_OK, B::NoIcon, B::Ok, B::Ok, B::Ok},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Flags);
        TMessageBoxLayout l = LayoutOf(c.Flags);
        EXPECT_EQ(l.Icon, c.Icon);
        EXPECT_EQ(l.Buttons, c.Buttons);
        EXPECT_EQ(l.Default, c.Default);
        EXPECT_EQ(l.Escape, c.Escape);
    }
    EXPECT_EQ(AnswerOf(QMessageBox::Ok), IDOK);
    EXPECT_EQ(AnswerOf(QMessageBox::Yes), IDYES);
    EXPECT_EQ(AnswerOf(QMessageBox::No), IDNO);
    EXPECT_EQ(AnswerOf(QMessageBox::Cancel), IDCANCEL);
}

TEST(QtMessageBox, CaptionIsTheApplicationTitleAndTextIsPlain) {
    SetApplicationTitle("ZevLumo");
    QMessageBox box;
    // The empty caption is what brings in the application title. The text holds a tag and an
    // ampersand, which must be shown as typed and not read as markup.
    SetUpMessageBox(box, {"", "<b>数据</b> & more", MB_YESNO | MB_ICONQUESTION, nullptr});
    EXPECT_EQ(box.windowTitle(), QStringLiteral("ZevLumo"));
    EXPECT_EQ(box.text(), QString::fromUtf8("<b>数据</b> & more"));
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
    EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Yes));
    // The title is shared by the whole program, so it is cleared for the tests that follow.
    SetApplicationTitle("");
}

// The real presenter runs the box modally; the pressed button comes back as the
// Windows answer.
TEST(QtMessageBox, PresenterAnswersThePressedButton) {
    TQtMessageBoxPresenter presenter;
    // Show blocks until the box is closed, so the click is queued beforehand. The timer fires
    // inside the box's own event loop, when the box is the active modal widget.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(presenter.Show({"t", "是否保存？", MB_YESNOCANCEL | MB_ICONQUESTION, nullptr}), IDNO);
}

} // namespace
} // namespace zev
