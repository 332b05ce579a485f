// The troop page through the database window: members added, placed, dragged and
// removed on the scene; the random mark, the terrain marks, the preview background,
// the member menu, the automatic name, and a walk over the troops that writes nothing.
#include "database/DataBaseFixture.h"

#include "database/enemies/EDMonGroup.h"

#include "controls/DialEdits.h"
#include "controls/MarkListBox.h"
#include "controls/OpaquePaint.h"
#include "controls/SmartListBox.h"
#include "editor/SelPicture.h"
#include "platform/Clipboard.h"
#include "platform/Cp936.h"

#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/ND_Ground.h"
#include "ZEV_RT/ND_MonGroup.h"
#include "ZEV_RT/ND_Monster.h"
#include "ZEV_RT/ND_System.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <fstream>

namespace zevtest {
namespace {

using zev::TFormDataBase;
using zev::TFormEDMonGroup;
using zev::TMemberPos;

// Four well-separated colours, one per thing that can be drawn, so a single pixel read from the
// board tells which layer is on top at that spot.
const zev::TPaletteEntry kField{0, 128, 0, 0}, kBack{0, 0, 128, 0}, kFront{200, 200, 0, 0}, kSlime{240, 0, 0, 0};

// Each test starts from the same small project: four enemies, six terrains, three troops, with
// troop 1 empty. Tests fill the tables directly, save again, and then work the page through
// OnPage.
class TroopPage : public TDataBaseFixture {
protected:
    // The tables are filled in memory first and Save comes last, so the project on disk holds the
    // same data. A test that changes the tables before opening the page calls Save once more.
    TroopPage() {
        zev::DataBaseMemory().Tab = 5;
        zev::DBMonster().Reset(4);
        const char* names[] = {"Slime", "Bat", "Orc", "Imp"};
        for (int id = 1; id <= 4; ++id) {
            Monster(id).Name = names[id - 1];
            Monster(id).PictureName = names[id - 1];
            // The picture is 48 x 48 with no border, so an enemy placed at (60, 60) covers x 36 to
            // 83. The hit tests and edge pixels further down rest on this size.
            WritePicture(Project / "Monster" / (std::string(names[id - 1]) + ".png"), 48, 48, kSlime);
        }
        Monster(2).Flying = 1;
        Monster(3).Translucent = 1;
        WritePicture(Project / "Backdrop" / "Field.png", 320, 240, kField);
        WritePicture(Project / "Frame" / "Back.png", 320, 240, kBack);
        // The last argument is a border of 100 pixels in index 0, which is not drawn. The front
        // frame therefore covers just x 100 to 219 and y 100 to 139: pixel (160, 120) shows it,
        // while (5, 5) shows the back frame under it.
        WritePicture(Project / "Frame" / "Front.png", 320, 240, kFront, 100);
        zev::DBGround().Reset(6);
        for (int id = 1; id <= 6; ++id) zev::DBGround().GetById(id)->Name = "T" + std::to_string(id);
        // Terrain 3 is the one with two frame layers instead of a plain backdrop. Its BackdropName
        // is filled as well, so the preview test can tell that BackdropKind picks the frames.
        auto& frames = *zev::DBGround().GetById(3);
        frames.BackdropName = "Field";
        frames.BackdropKind = 1;
        frames.BackLayerName = "Back";
        frames.FrontLayerOn = 1;
        frames.FrontLayerName = "Front";
        zev::DBSystem().TestBackdrop = "Field";
        zev::DBMonGroup().Reset(3);
        Troop(2).Name = "Two";
        Save();
    }
    zev::TNoxMonsterItem& Monster(int id) { return *zev::DBMonster().GetById(id); }
    zev::TNoxMonGroupItem& Troop(int id) { return *zev::DBMonGroup().GetById(id); }
    // Writes members straight into the record and goes round the page's own limits and placement.
    // That is how a test gets an enemy id with no enemy behind it (9) or a coordinate far off the
    // scene.
    void AddMembers(int troop, std::vector<std::pair<int32_t, TMemberPos>> members) {
        for (const auto& [monster, at] : members) {
            auto& m = Troop(troop).Members.Append();
            m.MonsterId = monster;
            m.X = at.X;
            m.Y = at.Y;
        }
    }
    // Takes a copy in member order, so one comparison checks the count, the order and each
    // position together.
    std::vector<TMemberPos> Positions(int troop) {
        std::vector<TMemberPos> out;
        for (int i = 0; i < Troop(troop).Members.Count(); ++i)
            out.push_back({Troop(troop).Members.Items(i)->X, Troop(troop).Members.Items(i)->Y});
        return out;
    }
    // Closing with Cancel is the default. A test passes mrOk when the result must reach the saved
    // project, either to reopen it or to prove that nothing was written.
    void OnPage(const std::function<void(TFormDataBase&, TFormEDMonGroup&)>& step, int result = zev::mrCancel) {
        RunPage<TFormEDMonGroup>(step, result);
    }
    // Sends the event straight to the scene and returns once it is handled. As in Qt, held is the
    // button state after the event: a left press includes the left button, the release that ends
    // it does not, and a move has no button of its own.
    static void Mouse(TFormEDMonGroup& page, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
                      QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QMouseEvent e(type, QPointF(at), page.MainArea->mapToGlobal(QPointF(at)), button, held, mods);
        QApplication::sendEvent(page.MainArea, &e);
    }
    // A left drag of the member under from, by the given steps.
    static void Drag(TFormEDMonGroup& page, QPoint from, std::vector<QPoint> to, Qt::KeyboardModifiers mods = {}) {
        // The modifiers go with the moves alone, since the step size is decided while dragging.
        // With an empty list of steps this is a plain click: press and release at the same point,
        // used below to select a member.
        Mouse(page, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, from);
        for (QPoint p : to) Mouse(page, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, p, mods);
        Mouse(page, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, to.empty() ? from : to.back());
    }
};

// The grid place of a member depends on its index and on how many members there are. Once one has
// been dragged by hand, adding another no longer rearranges those already standing.
TEST_F(TroopPage, AddedMembersStandOnTheGridUntilOneIsDraggedAway) {
    OnPage([this](TFormDataBase& w, TFormEDMonGroup& page) {
        EXPECT_FALSE(w.ButtonApply->isEnabled());
        EXPECT_FALSE(page.ButtonDeleteAll->isEnabled());
        page.ButtonAdd->click();
        EXPECT_EQ(Positions(1), (std::vector<TMemberPos>{{32, 110}}));
        // The second member moves the first as well, from (32, 110) to (64, 88), because nothing
        // has been dragged yet and the pair gets the layout for two.
        page.ButtonAdd->click();
        EXPECT_EQ(Positions(1), (std::vector<TMemberPos>{{64, 88}, {24, 133}}));
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        EXPECT_EQ(page.SelectedMember, 1);
        // The first member dragged 8 to the right, in two steps of 4.
        Drag(page, {64, 88}, {{68, 88}, {72, 88}});
        // Both steps are multiples of four, so the grid of the drag does not change them: 64 + 8 =
        // 72.
        EXPECT_EQ(Positions(1)[0], (TMemberPos{72, 88}));
        EXPECT_EQ(page.SelectedMember, 0);
        // A third: it takes its place, the others stay.
        page.MonsterList->setCurrentRow(2);
        // The new member still gets the third place of the layout for three, (24, 110), which is
        // the same place the full rearrangement gives it below. The first two keep (72, 88) and
        // (24, 133).
        page.ButtonAdd->click();
        EXPECT_EQ(Positions(1), (std::vector<TMemberPos>{{72, 88}, {24, 133}, {24, 110}}));
        EXPECT_EQ(Troop(1).Members.Items(2)->MonsterId, 3);
        // "整列" puts all three on the grid.
        page.ButtonDress->click();
        EXPECT_EQ(Positions(1), (std::vector<TMemberPos>{{88, 88}, {80, 133}, {24, 110}}));
    });
}

// Without Shift a dragged member lands on multiples of four; with Shift it follows the pointer
// exactly.
TEST_F(TroopPage, DragStepsShiftCancelAndAutomaticPlacement) {
    AddMembers(1, {{1, {40, 100}}});
    Save();
    OnPage([this](TFormDataBase& w, TFormEDMonGroup& page) {
        // The pointer moves 6 to the right, so the member would stand at 46, which is taken down
        // to 44.
        Drag(page, {40, 100}, {{46, 100}});
        EXPECT_EQ(Positions(1)[0], (TMemberPos{44, 100}));
        Drag(page, {44, 100}, {{50, 100}}, Qt::ShiftModifier);
        EXPECT_EQ(Positions(1)[0], (TMemberPos{50, 100}));
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        // A right press during the drag puts the member back.
        Mouse(page, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {50, 100});
        // From 50 the pointer moves 40, itself a multiple of four, yet the result is 88 and not
        // 90. So the position is rounded, not the distance moved.
        Mouse(page, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {90, 60});
        EXPECT_EQ(Positions(1)[0], (TMemberPos{88, 60})); // 90 snaps down
        // The left button is still held here, so the drag has to end by its own rule and not by a
        // release. The member returns to where the press found it, (50, 100).
        Mouse(page, QEvent::MouseButtonPress, Qt::RightButton, Qt::LeftButton | Qt::RightButton, {90, 60});
        EXPECT_EQ(Positions(1)[0], (TMemberPos{50, 100}));
        // After the cancel the left button stays down for a while. Neither this move nor the two
        // releases may take the drag up again, and the right release must not open the member
        // menu.
        Mouse(page, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton | Qt::RightButton, {120, 60});
        Mouse(page, QEvent::MouseButtonRelease, Qt::RightButton, Qt::LeftButton, {120, 60});
        Mouse(page, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {120, 60});
        EXPECT_EQ(Positions(1)[0], (TMemberPos{50, 100}));
        EXPECT_FALSE(page.PopupMenu1->isVisible());
        // Automatic placement: a click still selects, nothing moves.
        page.RadioButton10->click();
        EXPECT_EQ(Troop(1).Arrangement, 1);
        // Cleared by hand, so the selection checked below can come from nothing but the press. The
        // press at x 32 hits because the member at 50 covers x 26 to 73.
        page.SelectedMember = -1;
        Drag(page, {32, 100}, {{80, 100}});
        EXPECT_EQ(page.SelectedMember, 0);
        EXPECT_EQ(Positions(1)[0], (TMemberPos{50, 100}));
    });
}

// After a removal the selection keeps its index, so it falls on the member that moved up; when the
// last one goes, it steps back to the new last.
TEST_F(TroopPage, DeleteKeepsThePlaceAndTheButtonsFollowTheCount) {
    AddMembers(1, {{1, {40, 60}}, {2, {120, 60}}, {3, {200, 60}}});
    Save();
    OnPage([this](TFormDataBase&, TFormEDMonGroup& page) {
        Drag(page, {120, 60}, {});
        EXPECT_EQ(page.SelectedMember, 1);
        EXPECT_TRUE(page.ButtonDelete->isEnabled());
        page.ButtonDelete->click();
        ASSERT_EQ(Troop(1).Members.Count(), 2);
        EXPECT_EQ(Troop(1).Members.Items(1)->MonsterId, 3);
        // Index 1 now holds the former third member, so pressing Delete again would remove that
        // one.
        EXPECT_EQ(page.SelectedMember, 1);
        // Del on the scene removes the selected last; the new last is selected.
        page.MainArea->setFocus();
        QTest::keyClick(page.MainArea, Qt::Key_Delete);
        EXPECT_EQ(Troop(1).Members.Count(), 1);
        EXPECT_EQ(page.SelectedMember, 0);
        // A press on nothing selects nothing: Delete is off.
        Drag(page, {300, 20}, {});
        EXPECT_EQ(page.SelectedMember, -1);
        EXPECT_FALSE(page.ButtonDelete->isEnabled());
        struct TCase {
            int Count;
            bool Add, DeleteAll;
        };
        // The limit is eight members: 7 still allows an addition, 8 does not, and 0 turns off the
        // buttons that need at least one member.
        for (const TCase& c : {TCase{0, true, false}, TCase{7, true, true}, TCase{8, false, true}}) {
            SCOPED_TRACE(c.Count);
            // Emptying first keeps the rounds from adding up. For the round of 0 one member is
            // left over from above; for the round of 8 there are seven from the round before.
            page.ButtonDeleteAll->click();
            for (int i = 0; i < c.Count; ++i) page.ButtonAdd->click();
            EXPECT_EQ(Troop(1).Members.Count(), c.Count);
            EXPECT_EQ(page.ButtonAdd->isEnabled(), c.Add);
            EXPECT_EQ(page.ButtonDeleteAll->isEnabled(), c.DeleteAll);
            EXPECT_EQ(page.ButtonDress->isEnabled(), c.DeleteAll);
        }
        // The handler is called directly because click() on a disabled button does nothing, and
        // the refusal inside the handler is what is tested.
        page.ButtonAddClick(); // a ninth is refused
        EXPECT_EQ(Troop(1).Members.Count(), 8);
        // Without a listed enemy nothing is added.
        page.ButtonDeleteAll->click();
        page.MonsterList->setCurrentRow(-1);
        page.ButtonAddClick();
        EXPECT_EQ(Troop(1).Members.Count(), 0);
    });
}

TEST_F(TroopPage, RandomMarkThroughTheKeyTheMenuAndARefill) {
    OnPage(
        [this](TFormDataBase&, TFormEDMonGroup& page) {
            // Key events need a focused widget in an active window, so the window is made active
            // before the list takes the focus.
            QApplication::setActiveWindow(page.window());
            page.DataList->setFocus();
            QTest::keyClick(page.DataList, Qt::Key_R, Qt::ControlModifier);
            EXPECT_EQ(Troop(1).RandomAppear, 1);
            EXPECT_EQ(page.DataList->item(0)->text(), QStringLiteral("0001:(R)"));
            auto* item = page.DataListPopupMenu->findChild<QAction*>(QStringLiteral("Menu_Random"));
            ASSERT_NE(item, nullptr);
            // Runs the handler that sets the tick without showing the menu, which would otherwise
            // wait for input.
            page.DataListPopupMenuPopup();
            EXPECT_TRUE(item->isChecked());
            item->trigger();
            EXPECT_EQ(Troop(1).RandomAppear, 0);
            EXPECT_EQ(page.DataList->item(0)->text(), QStringLiteral("0001:"));
            // A three-troop block pasted on troop 1 refills the list with the marks.
            Troop(2).RandomAppear = 1;
            zev::DBMonGroup().CopyToClipboard(578, 0, 3);
            // The mark on troop 2 was set in the record alone, so its row still has the old text.
            // The row changes because the paste fills the list again.
            page.Menu_DataPasteClick();
            EXPECT_EQ(page.DataList->item(1)->text(), QStringLiteral("0002:Two(R)"));
        },
        zev::mrOk);
    // Reopened, the filled list shows the mark.
    OnPage([](TFormDataBase&, TFormEDMonGroup& page) {
        EXPECT_EQ(page.DataList->item(1)->text(), QStringLiteral("0002:Two(R)"));
    });
}

TEST_F(TroopPage, TerrainMarksAndThePreviewBackground) {
    Troop(1).SetTerrainCount(2);
    Troop(1).SetTerrainFlag(2, 0);
    Save();
    OnPage([this](TFormDataBase& w, TFormEDMonGroup& page) {
        // Row 0 stands for terrain 1. Two flags are stored, 1 and 0; a terrain past the stored
        // ones reads as 1.
        EXPECT_TRUE(page.MarkListBox1->GetChecked(0));
        EXPECT_FALSE(page.MarkListBox1->GetChecked(1));
        EXPECT_TRUE(page.MarkListBox1->GetChecked(5)); // beyond the flags: 1
        EXPECT_EQ(page.Board().ScanLine(5)[5], Rgb(kField));
        page.MarkListBox1->ClickMark(0, true);
        // Changing one mark grows the stored flags from two to the six terrains. The four new ones
        // get 1, the value they were already shown with, so the edit changes no other terrain.
        ASSERT_EQ(Troop(1).TerrainFlags.Count(), 6);
        const std::vector<int> flags = {0, 0, 1, 1, 1, 1};
        for (int id = 1; id <= 6; ++id) EXPECT_EQ(Troop(1).GetTerrainFlag(id), flags[size_t(id - 1)]) << id;
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        // A double click on the frame terrain shows its two frames.
        const QRect line = page.MarkListBox1->visualItemRect(page.MarkListBox1->item(2));
        page.MarkListBox1->setCurrentRow(2);
        QTest::mouseDClick(page.MarkListBox1->viewport(), Qt::LeftButton, {}, line.center());
        EXPECT_EQ(zev::DBSystem().TestBackdropTerrain, 3);
        EXPECT_EQ(zev::DBSystem().TestBackdrop, "Field");
        // The corner lies in the undrawn border of the front frame, so the back frame shows here,
        // and the middle of the scene shows the front one.
        EXPECT_EQ(page.Board().ScanLine(5)[5], Rgb(kBack));
        EXPECT_EQ(page.Board().ScanLine(120)[160], Rgb(kFront));
        // The backdrop picker's OK goes back to the backdrop alone.
        TModalScript modal;
        modal.Then<zev::TFormSelBackdrop>([](zev::TFormSelBackdrop& picker) {
            EXPECT_EQ(picker.PictureName, "Field");
            return int(zev::mrOk);
        });
        // The click runs the picker as a modal dialog and returns after it has closed, so its
        // answer has to be queued beforehand.
        page.ButtonChangeBackdrop->click();
        EXPECT_EQ(zev::DBSystem().TestBackdropTerrain, 0);
        EXPECT_EQ(page.Board().ScanLine(120)[160], Rgb(kField));
    });
}

TEST_F(TroopPage, ScenePixels) {
    AddMembers(1, {{1, {60, 60}}, {1, {160, 60}}, {9, {260, 60}}});
    Troop(1).Members.Items(1)->Invisible = 1;
    Save();
    OnPage([this](TFormDataBase&, TFormEDMonGroup& page) {
        // Kept by reference, so each read below sees the scene as last drawn.
        const zev::TCindralBoard& board = page.Board();
        EXPECT_EQ(board.ScanLine(60)[60], Rgb(kSlime));
        // A copy of the value, since the scene is drawn again later. The two checks after it show
        // that an invisible member is blended: neither its own colour nor the bare backdrop. The
        // exact mixture is left open.
        const uint16_t hidden = board.ScanLine(60)[160];
        EXPECT_NE(hidden, Rgb(kSlime));
        EXPECT_NE(hidden, Rgb(kField));
        EXPECT_EQ(board.ScanLine(60)[260], Rgb(kField)); // the placeholder is not drawn
        // ... but is selected, and framed in white.
        Drag(page, {260, 60}, {});
        EXPECT_EQ(page.SelectedMember, 2);
        // The placeholder is 64 wide and starts at 260 - 32 = 228. The selection frame lies one
        // pixel outside it, at 227, and at 226 the scene begins again.
        EXPECT_EQ(board.ScanLine(60)[260 - 33], zev::Rgb565(31, 63, 31));
        EXPECT_EQ(board.ScanLine(60)[260 - 34], Rgb(kField));
        // The member menu: a right release inside the stored rectangle opens it.
        Mouse(page, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {60, 60});
        // The picture at (60, 60) ends at x 83, so a release at 90 is outside and opens nothing.
        // The release at (70, 70) below is inside.
        Mouse(page, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, {90, 60});
        EXPECT_FALSE(page.PopupMenu1->isVisible());
        Mouse(page, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {60, 60});
        Mouse(page, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, {70, 70});
        EXPECT_TRUE(page.PopupMenu1->isVisible());
        page.PopupMenu1->close();
        page.Menu_Invisible->trigger();
        EXPECT_EQ(Troop(1).Members.Items(0)->Invisible, 1);
        // Both members have the same picture over a backdrop of one colour, so once invisible they
        // must give the same blended value.
        EXPECT_EQ(board.ScanLine(60)[60], hidden);
    });
}

// A missing system picture costs just the window drawn over the scene: the backdrop still appears,
// and no message box comes up.
TEST_F(TroopPage, ASystemPictureThatDoesNotReadLeavesTheWindowPreviewOut) {
    zev::DBSystem().SystemName = "Missing";
    Save();
    OnPage([this](TFormDataBase&, TFormEDMonGroup& page) {
        EXPECT_EQ(page.Board().ScanLine(200)[160], Rgb(kField)); // no window over the scene
        EXPECT_TRUE(Boxes.Shown().empty());
    });
}

TEST_F(TroopPage, NamesTypedAndMadeFromTheMembers) {
    // The name counts each enemy once, in order of first appearance. Members 2, 1, 2 give "Batx2"
    // and then "Slime", which has no number because it stands once.
    AddMembers(1, {{2, {}}, {1, {}}, {2, {}}});
    Save();
    OnPage([this](TFormDataBase&, TFormEDMonGroup& page) {
        page.ButtonAutoName->click();
        EXPECT_EQ(Troop(1).Name, "Batx2,Slime");
        EXPECT_EQ(page.DataList->item(0)->text(), QStringLiteral("0001:Batx2,Slime"));
        QApplication::setActiveWindow(page.window());
        page.OverEdit1->setFocus();
        // Selecting the automatic name lets the typing replace it. 23 letters are typed and the
        // first 20 stay, A to T.
        page.OverEdit1->selectAll();
        QTest::keyClicks(page.OverEdit1, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVW"));
        EXPECT_EQ(Troop(1).Name, "ABCDEFGHIJKLMNOPQRST");
    });
}

TEST_F(TroopPage, SelectingEveryTroopWritesNothing) {
    // An id without an enemy and coordinates at the edge of the integer range have to survive
    // being shown. Troop 2 also uses automatic placement, which must not move its members just
    // because the troop is selected.
    AddMembers(2, {{1, {10, 10}}, {9, {2147483647, -5}}});
    Troop(2).Arrangement = 1;
    Troop(3).RandomAppear = 1;
    Save();
    const Bytes before = SavedFile();
    OnPage(
        [](TFormDataBase& w, TFormEDMonGroup& page) {
            for (int row = 0; row < page.DataList->count(); ++row) {
                Select(page, row);
            }
            // The window is then closed with OK, so a silent change to a record would reach the
            // file and show in the comparison of bytes.
            EXPECT_FALSE(w.ButtonApply->isEnabled());
        },
        zev::mrOk);
    EXPECT_EQ(SavedFile(), before);
}

// A member without a picture to show (no such enemy, an enemy without a picture, a
// picture that does not read) is outlined on its 64 x 64 placeholder's edge, halfway
// between the scene and white, and its inside shows the scene; a member with a picture
// is not outlined.
TEST_F(TroopPage, PlaceholdersAreOutlinedDimmed) {
    Monster(2).PictureName.clear();
    Monster(3).PictureName = "Broken";
    std::filesystem::create_directories(Project / "Monster");
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the page tries to read it as a picture.
    std::ofstream(Project / "Monster" / "Broken.png") << "not a picture";
    // The first three members are the three ways to have no picture; the fourth has one and serves
    // as the contrast. It covers y 96 to 143, below the placeholders, which end at y 91.
    AddMembers(1, {{9, {60, 60}}, {2, {160, 60}}, {3, {260, 60}}, {1, {160, 120}}});
    Save();
    OnPage([](TFormDataBase&, TFormEDMonGroup& page) {
        const zev::TCindralBoard& board = page.Board();
        const uint16_t field = Rgb(kField), white = zev::Rgb565(31, 63, 31);
        // The mask clears the lowest bit of each of the three colour channels, so halving does not
        // push a bit into the channel below. White, 0xFFFF, becomes 0xF7DE and then 0x7BEF; the
        // halved scene colour is added to that.
        const uint16_t dim = uint16_t(((field & 0xF7DE) >> 1) + ((white & 0xF7DE) >> 1));
        for (const int x : {60, 160, 260}) {
            SCOPED_TRACE(x);
            // The edges of the rectangle x - 32 .. x + 31, 28 .. 91.
            EXPECT_EQ(board.ScanLine(60)[x - 32], dim);
            EXPECT_EQ(board.ScanLine(60)[x + 31], dim);
            EXPECT_EQ(board.ScanLine(28)[x], dim);
            EXPECT_EQ(board.ScanLine(91)[x], dim);
            // One pixel outside and one pixel inside the left edge are both bare scene, so the
            // outline is exactly one pixel wide and the inside is not filled.
            EXPECT_EQ(board.ScanLine(60)[x - 33], field);
            EXPECT_EQ(board.ScanLine(60)[x - 31], field);
            EXPECT_EQ(board.ScanLine(60)[x], field);
        }
        EXPECT_EQ(board.ScanLine(120)[160 - 24], Rgb(kSlime)); // a read picture's edge
        EXPECT_EQ(board.ScanLine(120)[160 - 25], field);
    });
}

} // namespace
} // namespace zevtest
