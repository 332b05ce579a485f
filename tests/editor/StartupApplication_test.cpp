// The one exception handler of the editor, as form handlers (Dispatch) and event
// delivery (the application's notify) reach it: out of memory ends the program
// after its box, anything else is shown and the program goes on.
#include "editor/StartupApplication.h"

#include "controls/NoxBase.h"
#include "platform_qt/support/QtTestSupport.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

using namespace zev;
using namespace zevtest;

namespace {

// Runs Work inside the application's loop and answers the loop's status: 0 when
// the work left the loop running (the test then ends it), the status the program
// was told to end with otherwise.
int LoopStatusAfter(const std::function<void()>& work) {
    QTimer::singleShot(0, [work] {
        work();
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    });
    return QApplication::exec();
}

} // namespace

TEST(EditorExceptions, AnEventHandlerThatFailsIsShownAndTheProgramGoesOn) {
    TMessageBoxResponder boxes;
    bool handled = true;
    const int status =
        LoopStatusAfter([&] { handled = NotifyGuarded([]() -> bool { throw std::runtime_error("x"); }); });
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(handled);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, "x");
    EXPECT_EQ(boxes.Shown()[0].Flags, MB_OK | MB_ICONERROR);
}

TEST(EditorExceptions, OutOfMemoryInAnEventEndsTheProgramAfterItsBox) {
    TMessageBoxResponder boxes;
    const int status = LoopStatusAfter([] { NotifyGuarded([]() -> bool { throw std::bad_alloc(); }); });
    EXPECT_EQ(status, kOutOfMemoryExitCode);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"记忆空间不足"});
    EXPECT_EQ(boxes.Shown()[0].Flags, MB_OK | MB_ICONERROR);
}

TEST(EditorExceptions, FormHandlersUseTheSameHandler) {
    TMessageBoxResponder boxes;
    TFormNoxBase form;
    int status = LoopStatusAfter([&] {
        form.ModalResult = mrOk;
        form.Dispatch([] { throw std::runtime_error("bad input"); });
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(form.ModalResult, mrNone); // the failed handler does not close the form
    status = LoopStatusAfter([&] { form.Dispatch([] { throw std::bad_alloc(); }); });
    EXPECT_EQ(status, kOutOfMemoryExitCode);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"bad input", "记忆空间不足"}));
    for (const TMessageBoxRequest& box : boxes.Shown()) EXPECT_EQ(box.Owner, &form);
}

TEST(EditorExceptions, DeliveredEventsPassThroughUnchanged) {
    TMessageBoxResponder boxes;
    EXPECT_TRUE(NotifyGuarded([] { return true; }));
    EXPECT_FALSE(NotifyGuarded([] { return false; }));
    EXPECT_TRUE(boxes.Shown().empty());
}
