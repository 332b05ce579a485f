// The centring hook and the placement keeper.
#include "ControlTestUtil.h"
#include "ZEV_RT/WindowPlacement.h"
#include "controls/CBTHooker.h"
#include "controls/FormAnimator.h"
#include "controls/FormArranger.h"
#include "controls/NoxBase.h"
#include "platform/Registry.h"
#include "platform/qt/WindowPlace.h"

#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

// The wanted place is the owner's centre less half the dialog, then held inside the screen. In the
// first case the owner's centre is (300, 250), and taking off (100, 50) gives (200, 200). In the
// clamped case the sum gives (750, 550), which is cut back to 800 - 200 = 600 and 600 - 100 = 500.
// A dialog larger than the screen goes to 0, 0 instead of a negative corner.
TEST(CBTHooker, CentringRule) {
    const TScreenMetrics screen{800, 600};
    struct TCase {
        TWindowRect Dialog, Owner;
        // Empty means the dialog is not to be moved. An owner whose right edge is exactly 0 (-400
        // + 400) already counts as off the screen.
        std::optional<TWindowRect> Want;
    } cases[] = {
        {{0, 0, 200, 100}, {100, 100, 400, 300}, TWindowRect{200, 200, 200, 100}},
        {{0, 0, 900, 700}, {100, 100, 400, 300}, TWindowRect{0, 0, 900, 700}},     // larger than the screen
        {{0, 0, 200, 100}, {700, 500, 300, 200}, TWindowRect{600, 500, 200, 100}}, // clamped
        {{0, 0, 200, 100}, {-32000, -32000, 160, 24}, std::nullopt},               // minimised: right edge <= 0
        {{0, 0, 200, 100}, {-400, 0, 400, 300}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(CenterDialogOn(c.Dialog, c.Owner, screen), c.Want);
}

// Hooker is declared before Owner, so it exists before the owner form is shown and is destroyed
// after it.
struct THookFixture {
    TCBTHooker Hooker;
    TFormNoxBase Owner;
    THookFixture() {
        Owner.setGeometry(100, 80, 400, 300);
        Owner.show();
    }
    // The main form outlives a single test as shared state. It is cleared while Owner still
    // exists, because members are destroyed only after this body; a left-over pointer would also
    // spoil the parentless test, which starts without a main form.
    ~THookFixture() { SetMainForm(nullptr); }
    // Works on outer frames and halves each size separately, so odd sizes round as expected:
    // widths 400 and 151 give 200 - 75 = 125, not (400 - 151) / 2 = 124. There is no clamping
    // here, so the owner must lie well inside the screen.
    static QPoint Centred(const QWidget& dialog, const QWidget& over) {
        const QRect o = over.frameGeometry();
        return {o.left() + o.width() / 2 - dialog.frameGeometry().width() / 2,
                o.top() + o.height() / 2 - dialog.frameGeometry().height() / 2};
    }
};

TEST(CBTHooker, CentresSystemBoxesOverTheirOwnerOnceAndNeverOurForms) {
    THookFixture f;
    QMessageBox box(QMessageBox::Information, QStringLiteral("t"), QStringLiteral("A message"), QMessageBox::Ok,
                    &f.Owner);
    box.move(5, 5); // placed by the program, so Qt's own centring stays out of the way
    box.show();
    EXPECT_EQ(box.frameGeometry().topLeft(), THookFixture::Centred(box, f.Owner));
    // The same box object is hidden and shown again: centring belongs to the first show, and a
    // place set afterwards must hold.
    box.hide();
    box.move(5, 5);
    box.show(); // a second show is not moved
    EXPECT_EQ(box.frameGeometry().topLeft(), QPoint(5, 5));

    // One of the program's own forms, even with the same owner, must stay exactly where it was
    // put.
    TFormNoxBase own(&f.Owner);
    own.setGeometry(3, 4, 100, 50);
    own.show();
    EXPECT_EQ(own.geometry().topLeft(), QPoint(3, 4));
}

// The order matters: the first box is shown while no main form is set and must stay at (7, 9), and
// only then is the main form named for the second box.
TEST(CBTHooker, ParentlessBoxesGoOverTheMainForm) {
    THookFixture f;
    QMessageBox lost(QMessageBox::Information, QStringLiteral("t"), QStringLiteral("No main form"));
    lost.move(7, 9);
    lost.show();
    EXPECT_EQ(lost.frameGeometry().topLeft(), QPoint(7, 9));
    SetMainForm(&f.Owner);
    QMessageBox box(QMessageBox::Information, QStringLiteral("t"), QStringLiteral("Over the main form"));
    box.move(5, 5);
    box.show();
    EXPECT_EQ(box.frameGeometry().topLeft(), THookFixture::Centred(box, f.Owner));
}

// The object name and KeyName together decide where the placement lives: the value
// FormNoxMain_Placement under Software\Tessary\ZevKetta. The tests spell out both by hand, so a
// change here must be made there too.
struct TArrangerFixture {
    TFormNoxBase Form;
    TFormArranger* Arranger;
    TArrangerFixture() {
        Form.setObjectName(QStringLiteral("FormNoxMain"));
        Arranger = new TFormArranger(&Form);
        Arranger->KeyName = QStringLiteral("Tessary\\ZevKetta");
    }
    // Puts raw bytes in the registry without going through the arranger, so that a test can store
    // values Save would not produce. The key is created when it is absent.
    static void Write(const TBytes& bytes) {
        TRegistry reg;
        reg.OpenKey("Software\\Tessary\\ZevKetta", true);
        reg.WriteBinary("FormNoxMain_Placement", bytes);
    }
};

// The inner block destroys the first form before the second is made, so the rectangle can reach
// the second one only through the registry.
TEST(FormArranger, SaveThenRestoreOnAnotherForm) {
    {
        TArrangerFixture a;
        a.Form.setGeometry(40, 50, 300, 200);
        a.Arranger->Save();
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKeyReadOnly("Software\\Tessary\\ZevKetta"));
        const auto stored = DecodeWindowPlacement(reg.ReadBinary("FormNoxMain_Placement"));
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->ShowCmd, kShowNormal);
        EXPECT_EQ(stored->NormalRect(), (TWindowRect{40, 50, 300, 200}));
        EXPECT_EQ(stored->MinX, -1);
        EXPECT_EQ(stored->MaxY, -1);
    }
    TArrangerFixture b;
    // A different starting rectangle, so the final check can pass only if Restore really applied
    // the stored one.
    b.Form.setGeometry(0, 0, 100, 100);
    b.Arranger->Restore(false);
    EXPECT_EQ(b.Form.frameGeometry(), QRect(40, 50, 300, 200));
}

// The stored rectangle is the outer one, frame included. If Restore or Save took it for the client
// area, the window would shift or grow by its frame at each start; three rounds on the same stored
// value bring out such drift.
TEST(FormArranger, RestoredBeforeShowTheWindowKeepsItsOuterRectangleStartAfterStart) {
    TWindowPlacement p;
    p.SetNormalRect({40, 50, 300, 200});
    const TBytes saved = EncodeWindowPlacement(p);
    TArrangerFixture::Write(saved);
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        TArrangerFixture f;
        f.Form.resize(500, 400); // the form's own size, as made
        f.Arranger->Restore(false);
        f.Form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.Form));
        // The window system may settle the frame some time after the show, so the comparison is
        // retried until it holds or times out.
        QTRY_COMPARE(f.Form.frameGeometry(), QRect(40, 50, 300, 200));
        f.Arranger->Save();
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKeyReadOnly("Software\\Tessary\\ZevKetta"));
        // Compares every byte, so the other fields of the record must survive the round trip as
        // well as the rectangle.
        EXPECT_EQ(reg.ReadBinary("FormNoxMain_Placement"), saved);
    }
}

// Both forms read the same maximised record. With false the form takes the normal rectangle and
// stays unmaximised; with true the maximised state is applied too.
TEST(FormArranger, MaximisedComesBackNormalUnlessTheShowStateIsKept) {
    TWindowPlacement p;
    p.ShowCmd = kShowMaximized;
    p.SetNormalRect({20, 30, 320, 240});
    TArrangerFixture::Write(EncodeWindowPlacement(p));
    TArrangerFixture a;
    a.Arranger->Restore(false);
    EXPECT_FALSE(a.Form.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(a.Form.geometry(), QRect(20, 30, 320, 240));
    TArrangerFixture b;
    b.Arranger->Restore(true);
    EXPECT_TRUE(b.Form.windowState() & Qt::WindowMaximized);
}

TEST(FormArranger, DamagedOrMissingValuesApplyNothing) {
    TWindowPlacement p;
    p.SetNormalRect({20, 30, 320, 240});
    TBytes good = EncodeWindowPlacement(p);
    TBytes wrongLength = good;
    wrongLength[0] = 40;
    // Three kinds of damage: a record cut to 40 bytes, 48 zero bytes, and a record of full size
    // whose first byte was changed to 40.
    const std::vector<TBytes> damaged = {TBytes(good.begin(), good.begin() + 40), TBytes(48, 0), wrongLength};
    {
        TRegistry reg;
        reg.DeleteKey("Software\\Tessary\\ZevKetta");
    }
    // Each call uses a fresh form with a known rectangle. Restore must neither throw nor move it.
    auto unchanged = [] {
        TArrangerFixture f;
        f.Form.setGeometry(1, 2, 50, 60);
        EXPECT_NO_THROW(f.Arranger->Restore(true));
        return f.Form.geometry() == QRect(1, 2, 50, 60);
    };
    EXPECT_TRUE(unchanged()); // no key
    for (const TBytes& bytes : damaged) {
        TArrangerFixture::Write(bytes);
        EXPECT_TRUE(unchanged()) << bytes.size();
    }
    {
        TRegistry reg;
        reg.OpenKey("Software\\Tessary\\ZevKetta", true);
        reg.DeleteValue("FormNoxMain_Placement");
        EXPECT_TRUE(unchanged()); // no value
        reg.WriteString("FormNoxMain_Placement", "text");
    }
    EXPECT_TRUE(unchanged()); // a string value

    // An empty key name writes nothing; a child widget as owner raises.
    TArrangerFixture f;
    f.Arranger->KeyName.clear();
    // A name no other test here saves under, so the value cannot be left over from one of them.
    f.Form.setObjectName(QStringLiteral("FormOther"));
    f.Arranger->Save();
    TRegistry reg;
    reg.OpenKeyReadOnly("Software\\Tessary\\ZevKetta");
    EXPECT_FALSE(reg.ValueExists("FormOther_Placement"));
    QWidget child(&f.Form);
    TFormArranger wrong(&child);
    // The key name is filled in so that the empty-name case above cannot hide the error. The wrong
    // owner is reported by Save, not by the constructor.
    wrong.KeyName = QStringLiteral("X");
    EXPECT_THROW(wrong.Save(), EInvalidCast);
    TFormAnimator animator(&f.Form); // declared by the main window; does nothing
}

} // namespace
} // namespace zev
