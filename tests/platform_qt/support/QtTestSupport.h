#pragma once
// Helpers of the window tests: components by name, scripted modal runs and
// recorded help topics. Message boxes are answered by zev::TMessageBoxResponder.
#include "platform/qt/Help.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/ScrollBarPart.h"
#include "support/PlatformDoubles.h"

#include <QAbstractButton>
#include <QDialog>
#include <QObject>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zevtest {

// The first component of that name under root, of class T; throws when there is
// none or it has another class.
template <class T = QWidget>
T* Find(QObject& root, const char* name) {
    QObject* found = root.findChild<QObject*>(QString::fromUtf8(name));
    if (!found) throw std::runtime_error(std::string("no component named ") + name);
    T* typed = qobject_cast<T*>(found);
    if (!typed)
        throw std::runtime_error(std::string("component ") + name + " has class " + found->metaObject()->className());
    return typed;
}

// Plays the modal runs of a test: each run takes the next step, which works the
// dialog like a user would and answers its result. A run without a step, or a step
// left over at the end, fails the test.
class TModalScript {
public:
    using TStep = std::function<int(QDialog&)>;
    TModalScript();
    ~TModalScript();
    TModalScript(const TModalScript&) = delete;
    TModalScript& operator=(const TModalScript&) = delete;

    TModalScript& Then(TStep step);
    // A step for a dialog of class TForm; another class fails the test.
    template <class TForm, class F>
    TModalScript& Then(F step) {
        return Then([step](QDialog& dialog) -> int {
            auto* form = dynamic_cast<TForm*>(&dialog);
            if (!form) return WrongClass(dialog, TForm::staticMetaObject.className());
            return step(*form);
        });
    }
    // Class names of the dialogs run so far.
    const std::vector<std::string>& Ran() const { return FRan; }
    size_t Pending() const { return FSteps.size(); }

private:
    int Run(QDialog& dialog);
    static int WrongClass(QDialog& dialog, const char* expected);
    std::deque<TStep> FSteps;
    std::vector<std::string> FRan;
    zev::TModalRunner FOld;
};

// Runs Form modally with one scripted step for it; answers the run's result. The
// step must have run.
template <class TForm>
int RunModally(TForm& form, std::function<int(TForm&)> step) {
    TModalScript script;
    script.Then<TForm>(step);
    const int result = form.ShowModal();
    EXPECT_EQ(script.Pending(), 0u);
    return result;
}

// Presses the dialog's "ButtonOk" or "ButtonCancel"; answers the dialog's result.
inline int ClickOk(QDialog& form) {
    Find<QAbstractButton>(form, "ButtonOk")->click();
    return form.result();
}
inline int ClickCancel(QDialog& form) {
    Find<QAbstractButton>(form, "ButtonCancel")->click();
    return form.result();
}

// Whether the tests run on Qt's offscreen platform (not on a real X display).
bool OnOffscreen();

// A part of a scroll bar (groove, thumb, arrows) as its style lays it out for the
// bar's present numbers, in the bar's coordinates.
using zev::ScrollBarPart;

// The thumb as a user sees it on the painted bar: the first and last pixel along the
// bar's groove that do not show the track's checker, in the bar's coordinates, or
// {-1, -1} when the whole groove shows track (no thumb).
std::pair<int, int> SeenThumb(const QScrollBar& bar);

// Records the help topics opened while it lives.
class THelpRecorder {
public:
    THelpRecorder();
    ~THelpRecorder();
    THelpRecorder(const THelpRecorder&) = delete;
    THelpRecorder& operator=(const THelpRecorder&) = delete;
    const std::vector<int>& Topics() const { return FTopics; }

private:
    std::vector<int> FTopics;
    zev::THelpHandler FOld;
};

} // namespace zevtest

// Ends the test as skipped on a real display, naming the reason: for a test that
// cannot hold there for a reason of the platform (no window manager to activate or
// place windows, keyboard focus that follows the X server). Its assertions stay; they
// run on the offscreen platform.
#define ZEV_OFFSCREEN_ONLY(reason)                                                                                     \
    do {                                                                                                               \
        if (!zevtest::OnOffscreen()) GTEST_SKIP() << "offscreen only: " << (reason);                                   \
    } while (0)
