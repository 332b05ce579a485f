// The file operation component: questions through the message-box port, the
// progress window, error boxes and the outcome. The copying itself is tested
// with the copier.
#include "ControlTestUtil.h"
#include "controls/FileOperation.h"
#include "platform/MessageBox.h"
#include "support/PlatformDoubles.h"
#include "support/TestSupport.h"

#include <QProgressDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace zev {
namespace {

using zevtest::ReadText;
using zevtest::WriteText;

// Runs copies on small real files in a temporary folder and checks four things together: the
// returned bool, LastResult, the message boxes asked for and the windows made under the owner. The
// fixture prepares two source files and an existing destination, so a plain run has nothing to
// ask. A test that expects a question queues its reply with Boxes.Answer before Copy, because the
// question comes up inside that call; Shown then holds what was asked until ClearShown. The event
// filter serves only the last test, where it counts children added to the owner.
class TChildCounter : public QObject {
public:
    int Added = 0;
    // Returning false lets the event go on to the watched object, so counting does not disturb the
    // owner.
    bool eventFilter(QObject*, QEvent* e) override {
        Added += e->type() == QEvent::ChildAdded;
        return false;
    }
};

struct TOpFixture {
    zevtest::TTempFolder Temp;
    QWidget Owner;
    TFileOperation* Op;
    TMessageBoxResponder Boxes;
    // Both initialisers read Temp, and members are initialised in declaration order, so Temp must
    // stay declared above them.
    std::string Src = (Temp / "src").string(), Dst = (Temp / "dst").string();
    TOpFixture() {
        fs::create_directories(Src);
        fs::create_directories(Dst);
        WriteText(Src + "/a", "new a");
        WriteText(Src + "/b", "new b");
        Op = new TFileOperation(&Owner);
        Op->Sources = {Src + "/a", Src + "/b"};
        Op->SetDestination(Dst);
    }
};

TEST(FileOperation, CopiesAndAnswersTrueOnlyWhenDone) {
    TOpFixture f;
    EXPECT_TRUE(f.Op->Copy());
    EXPECT_EQ(f.Op->LastResult().Outcome, TCopyOutcome::Done);
    EXPECT_EQ(ReadText(f.Dst + "/b"), "new b");
    EXPECT_TRUE(f.Boxes.Shown().empty());
    EXPECT_FALSE(f.Op->Execute(3)); // another operation does nothing
    f.Op->SetSource(f.Src + "/a");
    // SetSource replaces the whole list: the fixture's two entries become this one.
    EXPECT_EQ(f.Op->Sources, std::vector<std::string>{f.Src + "/a"});
}

TEST(FileOperation, FailureShowsOneErrorBoxUnlessNoErrorUI) {
    TOpFixture f;
    WriteText(f.Dst + "/file", "x");
    // An existing regular file cannot serve as the destination folder, which makes the copy fail
    // without touching permissions.
    f.Op->SetDestination(f.Dst + "/file");
    EXPECT_FALSE(f.Op->Copy());
    EXPECT_EQ(f.Op->LastResult().Outcome, TCopyOutcome::Failed);
    ASSERT_EQ(f.Boxes.Shown().size(), 1u);
    EXPECT_NE(f.Boxes.Shown()[0].Text.find(f.Dst + "/file"), std::string::npos);
    EXPECT_EQ(f.Boxes.Shown()[0].Flags, MB_OK | MB_ICONERROR);
    f.Boxes.ClearShown();
    // The destination is still the bad one, so the missing box is due to this option alone; the
    // result stays false.
    f.Op->Options = foNoErrorUI;
    EXPECT_FALSE(f.Op->Copy());
    EXPECT_TRUE(f.Boxes.Shown().empty());
}

TEST(FileOperation, ReplaceQuestionsAndNoConfirmation) {
    // A is the text expected in the destination's "a" afterwards. No keeps the old file yet the
    // run still counts as done, while Cancel ends it as aborted.
    struct TCase {
        int Answer;
        bool Result;
        TCopyOutcome Outcome;
        const char* A;
    } cases[] = {{IDYES, true, TCopyOutcome::Done, "new a"},
                 {IDNO, true, TCopyOutcome::Done, "old"},
                 {IDCANCEL, false, TCopyOutcome::Aborted, "old"}};
    for (const auto& c : cases) {
        TOpFixture f;
        WriteText(f.Dst + "/a", "old");
        f.Op->Options = foSilent;
        f.Boxes.Answer(c.Answer);
        EXPECT_EQ(f.Op->Copy(), c.Result);
        EXPECT_EQ(f.Op->LastResult().Outcome, c.Outcome);
        EXPECT_EQ(ReadText(f.Dst + "/a"), c.A);
        ASSERT_EQ(f.Boxes.Shown().size(), 1u);
        // The low four bits hold the button set; the mask drops icon and default-button bits, so
        // 0x23 would compare as 3, MB_YESNOCANCEL.
        EXPECT_EQ(f.Boxes.Shown()[0].Flags & 0x0F, unsigned(MB_YESNOCANCEL));
    }
    TOpFixture f;
    WriteText(f.Dst + "/a", "old");
    f.Op->Options = foNoConfirmation | foSilent;
    EXPECT_TRUE(f.Op->Copy());
    EXPECT_EQ(ReadText(f.Dst + "/a"), "new a");
    EXPECT_TRUE(f.Boxes.Shown().empty());
}

TEST(FileOperation, MissingFolderAsksUnlessNoConfirmMkdir) {
    TOpFixture f;
    f.Op->Options = foSilent;
    f.Op->SetDestination(f.Dst + "/new");
    f.Boxes.Answer(IDNO);
    EXPECT_FALSE(f.Op->Copy());
    // No to making the folder aborts the run, unlike No to a replace question, which only passes
    // over that file.
    EXPECT_EQ(f.Op->LastResult().Outcome, TCopyOutcome::Aborted);
    EXPECT_FALSE(fs::exists(f.Dst + "/new"));
    ASSERT_EQ(f.Boxes.Shown().size(), 1u);
    EXPECT_EQ(f.Boxes.Shown()[0].Flags & 0x0F, unsigned(MB_YESNO));
    f.Boxes.ClearShown();
    f.Op->Options = foSilent | foNoConfirmMkdir;
    EXPECT_TRUE(f.Op->Copy());
    EXPECT_TRUE(f.Boxes.Shown().empty());
    EXPECT_EQ(ReadText(f.Dst + "/new/a"), "new a");
}

TEST(FileOperation, ProgressWindowAndItsCancel) {
    TOpFixture f;
    // 100 characters at a ChunkSize of 10 take ten chunks, which leaves time to cancel after the
    // small first file.
    WriteText(f.Src + "/big", std::string(100, 'x'));
    f.Op->Sources = {f.Src + "/a", f.Src + "/big"};
    f.Op->ChunkSize = 10;
    // While the copy runs, the progress window is there; its Cancel, pressed once
    // the first file is complete, stops the run.
    bool seen = false;
    // Polls by arming itself again until the first file exists. It is a std::function because a
    // lambda cannot name itself, and it refers to this test's locals, so it may run only while
    // they live.
    std::function<void()> watch = [&] {
        auto* progress = f.Owner.findChild<QProgressDialog*>(QStringLiteral("FileOperationProgress"));
        seen = seen || progress != nullptr;
        if (!fs::exists(f.Dst + "/a")) QTimer::singleShot(0, &f.Owner, watch);
        else if (progress) progress->cancel();
    };
    // Armed before Copy, which does not return until the run ends; the timer fires from the events
    // handled during the copy.
    QTimer::singleShot(0, &f.Owner, watch);
    EXPECT_FALSE(f.Op->Copy());
    EXPECT_TRUE(seen);
    EXPECT_EQ(f.Op->LastResult().Outcome, TCopyOutcome::Aborted);
    EXPECT_TRUE(f.Boxes.Shown().empty());
    EXPECT_FALSE(fs::exists(f.Dst + "/big"));
    EXPECT_EQ(ReadText(f.Dst + "/a"), "new a"); // the earlier file stays
    EXPECT_EQ(f.Owner.findChild<QProgressDialog*>(), nullptr);

    // Silent: no window at all (nothing is made under the owner).
    TChildCounter counter;
    // Installed only now, so that the window of the cancelled run is not counted.
    f.Owner.installEventFilter(&counter);
    // The cancelled run left "a" in the destination, so without this option the second run would
    // stop to ask about replacing it.
    f.Op->Options = foNoConfirmation;
    EXPECT_TRUE(f.Op->Copy());
    EXPECT_EQ(counter.Added, 1);
    f.Op->Options = foSilent | foNoConfirmation;
    EXPECT_TRUE(f.Op->Copy());
    EXPECT_EQ(counter.Added, 1);
}

} // namespace
} // namespace zev
