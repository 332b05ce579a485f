// The battle animation page through the database window on its tab: the record
// operations and the changed mark, the settings (scope, base line, example target,
// grid, picture), the edit view and its cells, the pattern strip, the frames, the
// timing rows and playback.
#include "database/DataBaseFixture.h"

#include "database/animation/EDAnimation.h"
#include "database/animation/EDAnimation2.h"
#include "database/animation/EDAnimation3.h"
#include "database/animation/EDAnimation4.h"
#include "database/animation/EDAnimation5.h"
#include "database/animation/EDAnimation6.h"
#include "database/animation/EDAnimation7.h"

#include "controls/DashBox.h"
#include "controls/DataMaxChg.h"
#include "controls/DataMultiCopy.h"
#include "controls/DialEdits.h"
#include "controls/EntryRowList.h"
#include "controls/MarkListBox.h"
#include "controls/MobileHint.h"
#include "controls/ScrollFrame.h"
#include "controls/SmartListBox.h"
#include "events/pickers/SelBattle.h"
#include "platform/Clipboard.h"

#include "ZEV_RT/CindralBitmap.h"
#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Animation.h"
#include "ZEV_RT/ND_Monster.h"
#include "ZEV_RT/ND_System.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cctype>

namespace zevtest {
namespace {

using zev::TFormDataBase;
using zev::TFormEDAnimation;
using zev::TNoxAnimationItem;

// A cell in use in the frame, as the model writes it.
zev::TNoxAnimationCellItem& AnimationPageCell(TNoxAnimationItem& a, int frame, int x, int y) {
    zev::TNoxAnimationCellItem& cell = a.Frames.Items(frame)->Cells.Append();
    cell.Visible = 1;
    cell.X = x;
    cell.Y = y;
    cell.Zoom = 100;
    a.Changed = true;
    return cell;
}

// The animation's bytes written from its fields.
zev::TBytes FieldBytesOf(TNoxAnimationItem& a) {
    a.Changed = true;
    return a.SaveToBytes();
}

const zev::TPaletteEntry kEnemy{200, 200, 200, 0}, kBurst{240, 120, 0, 0}, kBigBurst{0, 120, 240, 0};

class AnimationPage : public TDataBaseFixture {
protected:
    AnimationPage() {
        zev::DataBaseMemory().Tab = 8;
        // Two enemies; the first's picture is 64 x 100, so the target's height is 100.
        zev::DBMonster().Reset(2);
        const char* names[] = {"Slime", "Giant"};
        for (int id = 1; id <= 2; ++id) {
            Monster(id).Name = names[id - 1];
            Monster(id).PictureName = names[id - 1];
        }
        WritePicture(Project / "Monster" / "Slime.png", 64, 100, kEnemy);
        WritePicture(Project / "Monster" / "Giant.png", 80, 120, kEnemy);
        // "burst" of both sizes: 5 x 5 patterns of 96 and of 128 pixels.
        WritePicture(Project / "Battle" / "burst.png", 480, 480, kBurst, 8);
        WritePicture(Project / "Battle2" / "burst.png", 640, 640, kBigBurst, 8);
        zev::DBAnimation().Reset(3);
        for (int id = 1; id <= 3; ++id) Anim(id).Name = "A" + std::to_string(id);
        TNoxAnimationItem& first = Anim(1);
        first.AnimFile = "burst";
        first.SetFrameCount(8);
        for (int frame : {5, 6}) first.Timings.Append().Frame = frame;
        zev::DBSystem().AnimTarget = 1;
        zev::DBSystem().AnimGrid = 1;
        Reload(); // the animations now keep the bytes they were read from
    }

    void Reload() {
        Save();
        Db().LoadFromProject();
    }
    // Puts a cell in use into the frame at (x, y) with the pattern.
    static zev::TNoxAnimationCellItem& AddCell(TNoxAnimationItem& a, int frame, int x, int y, int pattern = 0) {
        zev::TNoxAnimationCellItem& cell = AnimationPageCell(a, frame, x, y);
        cell.CellIndex = pattern;
        return cell;
    }
    zev::TNoxMonsterItem& Monster(int id) { return *zev::DBMonster().GetById(id); }
    static TNoxAnimationItem& Anim(int id) { return *zev::DBAnimation().GetById(id); }

    void OnPage(const std::function<void(TFormDataBase&, TFormEDAnimation&)>& step, int result = zev::mrCancel) {
        Run([&](TFormDataBase& w) {
            auto* page = dynamic_cast<TFormEDAnimation*>(w.Page());
            EXPECT_NE(page, nullptr);
            if (page) step(w, *page);
            if (result == zev::mrOk) w.ButtonOk->click();
            return result;
        });
    }
    // The Y of every cell of every frame, frame by frame.
    static std::vector<int> AllY(const TNoxAnimationItem& a) {
        std::vector<int> ys;
        for (int f = 0; f < a.Frames.Count(); ++f)
            for (int c = 0; c < a.Frames.Items(f)->Cells.Count(); ++c)
                ys.push_back(a.Frames.Items(f)->Cells.Items(c)->Y);
        return ys;
    }
};

TEST_F(AnimationPage, OpensOnItsTabShowingTheFirstAnimation) {
    OnPage([](TFormDataBase& w, TFormEDAnimation& page) {
        EXPECT_FALSE(w.ButtonApply->isEnabled());
        EXPECT_EQ(page.DataList->count(), 3);
        EXPECT_EQ(page.DataList->item(0)->text(), QStringLiteral("0001:A1"));
        EXPECT_EQ(page.Component<QPushButton>("ButtonMax")->text(), QStringLiteral("更改最大值"));
        EXPECT_EQ(page.DashBox1->Text(), QStringLiteral("burst"));
        EXPECT_EQ(page.DashBox2->Text(), QStringLiteral("8"));
        EXPECT_EQ(page.ListBox1->count(), 8);
        EXPECT_EQ(page.ListBox1->item(0)->text(), QStringLiteral(" <   1 >"));
        EXPECT_EQ(page.ListBox1->currentRow(), 0);
        EXPECT_EQ(page.ComboBox2->currentIndex(), 0);
        EXPECT_EQ(page.ComboBox3->currentIndex(), 2); // feet, the default
        EXPECT_TRUE(page.ComboBox3->isEnabled());
        EXPECT_EQ(page.ComboBox1->count(), 2);
        EXPECT_EQ(page.ComboBox1->currentIndex(), 0);
        EXPECT_TRUE(page.CheckBox1->isChecked());
        EXPECT_FALSE(page.Button4->isEnabled()); // no frame before the first
        EXPECT_EQ(page.Target.Height(), 100);
        // The view opens on the canvas centre.
        EXPECT_EQ(page.AnimationArea->viewport()->size(), QSize(320, 160));
        EXPECT_EQ(page.X0, 160);
        EXPECT_EQ(page.Y0, 80);
    });
}

TEST_F(AnimationPage, RecordCopyMarksTheAnimationAndTakesItsFields) {
    OnPage([](TFormDataBase&, TFormEDAnimation& page) {
        ASSERT_FALSE(Anim(1).Changed);
        // A field edited behind the page's back is only in the copy when the copy is
        // taken from the fields.
        Anim(1).Name = "Edited";
        QTest::keyClick(page.DataList, Qt::Key_C, Qt::ControlModifier);
        ASSERT_TRUE(zev::Clipboard().Has(582));
        Select(page, 1);
        QTest::keyClick(page.DataList, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Anim(2).Name, "Edited");
        EXPECT_EQ(Anim(2).FrameCount(), 8);
        EXPECT_EQ(page.DataList->item(1)->text(), QStringLiteral("0002:Edited"));
    });
}

TEST_F(AnimationPage, ClearGivesTwentyEmptyFrames) {
    OnPage([](TFormDataBase& w, TFormEDAnimation& page) {
        QTest::keyClick(page.DataList, Qt::Key_Delete);
        EXPECT_EQ(Anim(1).FrameCount(), 20);
        EXPECT_EQ(Anim(1).Timings.Count(), 0);
        EXPECT_EQ(page.ListBox1->count(), 20);
        EXPECT_EQ(page.DashBox2->Text(), QStringLiteral("20"));
        EXPECT_TRUE(w.ButtonApply->isEnabled());
    });
}

TEST_F(AnimationPage, TableSizeGrowsAndShrinks) {
    OnPage([this](TFormDataBase&, TFormEDAnimation& page) {
        for (int size : {5, 8, 3}) {
            TModalScript modal;
            modal.Then<zev::TFormDataMaxChange>(NewTableSize(size));
            if (size < zev::DBAnimation().Count()) Boxes.Answer(zev::IDYES);
            page.Component<QPushButton>("ButtonMax")->click();
            EXPECT_EQ(zev::DBAnimation().Count(), size);
            EXPECT_EQ(page.DataList->count(), size);
        }
        // The page still edits an animation of the shrunk table.
        EXPECT_NE(page.Animation(), nullptr);
    });
}

TEST_F(AnimationPage, ScopeBaseLineTargetAndGridAreStored) {
    // Cells in two frames; the target is 100 high.
    AddCell(Anim(1), 0, 0, 10);
    AddCell(Anim(1), 1, 0, -5);
    Reload();
    OnPage(
        [](TFormDataBase&, TFormEDAnimation& page) {
            // Feet to head moves every cell down by the target's height.
            Choose(page.ComboBox3, 0);
            EXPECT_EQ(int(Anim(1).YBase), 0);
            EXPECT_EQ(AllY(Anim(1)), (std::vector<int>{110, 95}));
            // Single to whole screen with the head line: up by half the height, and back.
            Choose(page.ComboBox2, 1);
            EXPECT_EQ(AllY(Anim(1)), (std::vector<int>{60, 45}));
            Choose(page.ComboBox2, 0);
            EXPECT_EQ(AllY(Anim(1)), (std::vector<int>{110, 95}));
            Choose(page.ComboBox2, 1);
            EXPECT_EQ(int(Anim(1).Scope), 1);
            // A whole-screen animation has no base line to choose.
            EXPECT_FALSE(page.ComboBox3->isEnabled());
            EXPECT_EQ(page.ComboBox3->currentIndex(), -1);
            Choose(page.ComboBox1, 1);
            EXPECT_EQ(zev::DBSystem().AnimTarget, 2);
            EXPECT_EQ(page.Target.Height(), 120); // the picture reloads
            page.CheckBox1->click();
            EXPECT_EQ(int(zev::DBSystem().AnimGrid), 0);
        },
        zev::mrOk);
    EXPECT_EQ(int(Anim(1).Scope), 1);
    EXPECT_EQ(int(Anim(1).YBase), 0);
    EXPECT_EQ(AllY(Anim(1)), (std::vector<int>{60, 45}));
    EXPECT_EQ(zev::DBSystem().AnimTarget, 2);
    EXPECT_EQ(int(zev::DBSystem().AnimGrid), 0);
}

TEST_F(AnimationPage, PicturePickerReturnsNameAndSize) {
    OnPage(
        [](TFormDataBase&, TFormEDAnimation& page) {
            TModalScript modal;
            modal.Then<zev::TFormSelBattle>([](zev::TFormSelBattle& picker) {
                EXPECT_EQ(picker.FileName, "burst");
                EXPECT_EQ(int(picker.Large), 0);
                EXPECT_EQ(picker.pos(), picker.parentWidget()->window()->mapToGlobal(QPoint(212, 44)));
                picker.PageControl1->setCurrentIndex(1);
                return ClickOk(picker);
            });
            page.DashBox1->ButtonClick();
            EXPECT_EQ(Anim(1).AnimFile, "burst");
            EXPECT_EQ(int(Anim(1).LargePicture), 1);
            EXPECT_EQ(page.Graphic.Sheets[0].Width(), 640);
        },
        zev::mrOk);
    EXPECT_EQ(int(Anim(1).LargePicture), 1);
}

TEST_F(AnimationPage, OnlyEditedAnimationsAreWrittenFromTheirFields) {
    // Fields changed without the mark stay out of the file: viewing an animation
    // must not mark it, an edit must.
    const zev::TBytes kept = Anim(2).RawRecord;
    OnPage(
        [](TFormDataBase&, TFormEDAnimation& page) {
            Anim(2).Name = "Behind";
            Select(page, 1);
            EXPECT_FALSE(Anim(2).Changed);
            page.AnimationArea->viewport()->repaint();
            Select(page, 0);
            EXPECT_FALSE(Anim(2).Changed);
            page.OverEdit1->setText(QStringLiteral("Renamed"));
        },
        zev::mrOk);
    EXPECT_EQ(Anim(1).Name, "Renamed");
    EXPECT_EQ(Anim(2).RawRecord, kept);
    // Parsed from the file, the second animation has its old name.
    Anim(2).Changed = true;
    Db().LoadFromProject();
    EXPECT_EQ(Anim(2).Name, "A2");
}

// ---------------------------------------------------------------- the edit view

// The view's client points of a cell offset at the opening scroll: X0 = 160, and the
// origin's y is Y0 + h div 2 = 130 for a single target on the feet line.
QPoint ViewPoint(int x, int y) { return {160 + x, 130 + y}; }

class AnimationView : public AnimationPage {
protected:
    static void Press(TFormEDAnimation& page, QPoint at, Qt::KeyboardModifiers mods = {},
                      Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(page.AnimationArea->viewport(), button, mods, at);
    }
    static void Release(TFormEDAnimation& page, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(page.AnimationArea->viewport(), button, {}, at);
    }
    static void Move(TFormEDAnimation& page, QPoint at, Qt::KeyboardModifiers mods = {}) {
        QMouseEvent move(QEvent::MouseMove, at, page.AnimationArea->viewport()->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, mods);
        QApplication::sendEvent(page.AnimationArea->viewport(), &move);
    }
    // A key on the view while its window is active and it has the focus (the menu's
    // keys are shortcuts of the view).
    static void Key(TFormEDAnimation& page, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QApplication::setActiveWindow(page.window());
        page.AnimationArea->setFocus();
        QTest::keyClick(page.AnimationArea, Qt::Key(key), mods);
    }
    static zev::TNoxAnimationCellItem& Cell(int frame, int slot) {
        return *Anim(1).Frames.Items(frame)->Cells.Items(slot);
    }
    static int CellCount(int frame) { return Anim(1).Frames.Items(frame)->Cells.Count(); }
    static uint16_t Pixel(TFormEDAnimation& page, int x, int y) {
        page.RenderEditView(const_cast<zev::TCindralBoard&>(page.ViewBoard()));
        return page.ViewBoard().ScanLine(y)[x];
    }
    // The page's ways to its dialogs: the frame count, the settings of cell 0 through
    // the cell menu, the tween, the bulk cell settings and the frame tool.
    static void OpenFrameCount(TFormEDAnimation& page) { page.DashBox2->ButtonClick(); }
    static void OpenCellSettings(TFormEDAnimation& page) {
        page.SelectedCell = 0;
        page.CellPopupMenuPopup();
        page.Menu_CellSetting->trigger();
    }
    static void OpenTween(TFormEDAnimation& page) { page.Button2->click(); }
    static void OpenBulk(TFormEDAnimation& page) { page.Button3->click(); }
    static void OpenFrameTool(TFormEDAnimation& page) { page.Button1->click(); }
    // Opens the dialog of class D by open(page), sets it with fill and closes it with
    // close (ClickOk or ClickCancel).
    template <class D, class Fill>
    static void RunDialog(TFormEDAnimation& page, void (*open)(TFormEDAnimation&), Fill fill, int (*close)(QDialog&)) {
        TModalScript modal;
        modal.Then<D>([fill, close](D& d) {
            fill(d);
            return close(d);
        });
        open(page);
    }
    // The bulk settings: the first pattern marked, zoom 200.
    static void BulkZoom200(zev::TFormEDAnimationManyCell& d) {
        d.MarkListBox1->SetChecked(0, true);
        d.CheckBoxes[0]->setChecked(true);
        d.CheckBoxes[9]->setChecked(true);
        d.DialEdit6->SetValue(200);
    }
};

TEST_F(AnimationView, AClickPlacesANewCellUnsnappedWithTheSelectedPattern) {
    OnPage([](TFormDataBase& w, TFormEDAnimation& page) {
        // Pattern 4 (index 3) from the strip.
        QTest::mouseClick(page.PatternArea->viewport(), Qt::LeftButton, {}, QPoint(3 * 96 + 10, 40));
        EXPECT_EQ(page.SelectedPattern, 3);
        Press(page, ViewPoint(13, -69));
        Release(page, ViewPoint(13, -69));
        ASSERT_EQ(CellCount(0), 1);
        EXPECT_EQ(Cell(0, 0).X, 13); // the grid is on, but a placed cell is not snapped
        EXPECT_EQ(Cell(0, 0).Y, -69);
        EXPECT_EQ(Cell(0, 0).CellIndex, 3);
        EXPECT_EQ(int(Cell(0, 0).Visible), 1);
        EXPECT_EQ(page.SelectedCell, 0);
        EXPECT_TRUE(w.ButtonApply->isEnabled());
        // Scrolled to the left edge, the canvas point 10 is 470 left of the origin:
        // outside the cells' square, nothing is placed.
        page.AnimationArea->HorzScrollBar().SetPosition(0);
        EXPECT_EQ(page.X0, 480);
        Press(page, QPoint(10, 100));
        Release(page, QPoint(10, 100));
        EXPECT_EQ(CellCount(0), 1);
        EXPECT_EQ(page.SelectedCell, -1);
    });
}

TEST_F(AnimationView, DragsMoveInGridStepsAndARightPressPutsTheFrameBack) {
    AddCell(Anim(1), 0, 0, 0);
    AddCell(Anim(1), 0, 96, 40);
    Reload();
    OnPage([](TFormDataBase&, TFormEDAnimation& page) {
        Press(page, ViewPoint(0, 0));
        EXPECT_EQ(page.SelectedCell, 0);
        Move(page, ViewPoint(13, 2));
        EXPECT_EQ(Cell(0, 0).X, 16); // two steps of 8: the pointer was more than 4 past each
        EXPECT_EQ(Cell(0, 0).Y, 0);
        EXPECT_EQ(page.MobileHint1->HintWindow()->text(), QStringLiteral("16, 0"));
        // With Shift the other cell follows by the same change.
        Move(page, ViewPoint(21, 2), Qt::ShiftModifier);
        EXPECT_EQ(Cell(0, 0).X, 24);
        EXPECT_EQ(Cell(0, 1).X, 104);
        // A right press during the drag restores the frame as it was at the press.
        Press(page, ViewPoint(21, 2), {}, Qt::RightButton);
        EXPECT_EQ(Cell(0, 0).X, 0);
        EXPECT_EQ(Cell(0, 1).X, 96);
        Release(page, ViewPoint(21, 2), Qt::RightButton);
        Release(page, ViewPoint(21, 2));
        // Without the grid, one pixel at a time.
        page.CheckBox1->click();
        Press(page, ViewPoint(0, 0));
        Move(page, ViewPoint(3, -1));
        Release(page, ViewPoint(3, -1));
        EXPECT_EQ(Cell(0, 0).X, 3);
        EXPECT_EQ(Cell(0, 0).Y, -1);
    });
}

TEST_F(AnimationView, CtrlPicksTheLowerOfTwoCells) {
    AddCell(Anim(1), 0, 0, 0);
    AddCell(Anim(1), 0, 10, 10);
    Reload();
    OnPage([](TFormDataBase&, TFormEDAnimation& page) {
        Press(page, ViewPoint(5, 5));
        Release(page, ViewPoint(5, 5));
        EXPECT_EQ(page.SelectedCell, 1); // the later cell is on top
        Press(page, ViewPoint(5, 5), Qt::ControlModifier);
        Release(page, ViewPoint(5, 5));
        EXPECT_EQ(page.SelectedCell, 0);
    });
}

TEST_F(AnimationView, KeysMoveLayerCopyPasteAndDelete) {
    AddCell(Anim(1), 0, 0, 0);
    AddCell(Anim(1), 0, 40, 0);
    AddCell(Anim(1), 0, 80, 0).Zoom = 50;
    Reload();
    OnPage([](TFormDataBase&, TFormEDAnimation& page) {
        Press(page, ViewPoint(-30, 0));
        Release(page, ViewPoint(-30, 0));
        ASSERT_EQ(page.SelectedCell, 0);
        Key(page, Qt::Key_Right);
        Key(page, Qt::Key_Down);
        EXPECT_EQ(Cell(0, 0).X, 8);
        EXPECT_EQ(Cell(0, 0).Y, 8);
        Key(page, Qt::Key_Left, Qt::ShiftModifier);
        EXPECT_EQ(Cell(0, 0).X, 0);
        EXPECT_EQ(Cell(0, 1).X, 32);
        EXPECT_EQ(Cell(0, 2).X, 72);
        // Layers: raise the first cell twice, then lower it once.
        Key(page, Qt::Key_PageUp);
        Key(page, Qt::Key_PageUp);
        EXPECT_EQ(page.SelectedCell, 2);
        EXPECT_EQ(Cell(0, 2).X, 0);
        Key(page, Qt::Key_PageDown);
        EXPECT_EQ(page.SelectedCell, 1);
        EXPECT_EQ(Cell(0, 1).X, 0);
        // Copy and paste twice from the keyboard: the paste point is the visible centre
        // (0, -50 from the origin), snapped to (0, -48); the second lands 8, 8 further.
        Key(page, Qt::Key_C, Qt::ControlModifier);
        ASSERT_TRUE(zev::Clipboard().Has(573));
        Key(page, Qt::Key_V, Qt::ControlModifier);
        Key(page, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(CellCount(0), 5);
        EXPECT_EQ(std::pair(Cell(0, 3).X, Cell(0, 3).Y), std::pair(0, -48));
        EXPECT_EQ(std::pair(Cell(0, 4).X, Cell(0, 4).Y), std::pair(8, -40));
        EXPECT_EQ(page.SelectedCell, 4);
        // Del on the last cell trims it; on a middle one it only frees the slot.
        Key(page, Qt::Key_Delete);
        EXPECT_EQ(CellCount(0), 4);
        EXPECT_EQ(page.SelectedCell, 3);
    });
}

TEST_F(AnimationView, PixelsOfTheEditView) {
    AddCell(Anim(1), 0, -100, 0);
    AddCell(Anim(1), 1, 100, 0);
    AddCell(Anim(1), 1, -100, -30);
    Reload();
    OnPage([](TFormDataBase&, TFormEDAnimation& page) {
        const uint16_t grey = zev::Rgb565(16, 32, 16), green = zev::Rgb565(0, 32, 0);
        EXPECT_EQ(Pixel(page, 0, 0), grey);           // the screen outline's corner
        EXPECT_EQ(Pixel(page, 300, 130), green);      // the base line at Oy = 130
        EXPECT_EQ(Pixel(page, 160, 10), green);       // the vertical guide at X0
        const uint16_t dimmed = Pixel(page, 140, 60); // the target, 200 grey at 40 %
        EXPECT_NEAR(dimmed >> 11, 80 >> 3, 1);
        EXPECT_NE(dimmed, zev::Rgb565(200 >> 3, 200 >> 2, 200 >> 3));
        // Frame 2: the first frame's cell as a blue outline, the own cells red.
        page.ListBox1->setCurrentRow(1);
        EXPECT_EQ(page.FrameIndex(), 1);
        const int left = 160 - 100 - 48;
        EXPECT_EQ(Pixel(page, left, 130 + 40), zev::Rgb565(0, 0, 31));
        EXPECT_EQ(Pixel(page, 160 + 100 - 48, 130 - 40), zev::Rgb565(31, 0, 0));
        // The selected cell is white while the view has the focus, red without it.
        Press(page, ViewPoint(100, 0));
        Release(page, ViewPoint(100, 0));
        if (page.ViewFocused()) EXPECT_EQ(Pixel(page, 160 + 100 - 48, 130 - 40), zev::Rgb565(31, 63, 31));
        page.DataList->setFocus();
        if (!page.ViewFocused()) EXPECT_EQ(Pixel(page, 160 + 100 - 48, 130 - 40), zev::Rgb565(31, 0, 0));
    });
}

TEST_F(AnimationView, TheStripShowsThePatternsAndFramesTheSelection) {
    OnPage([](TFormDataBase&, TFormEDAnimation& page) {
        page.RenderPatternStrip(const_cast<zev::TCindralBoard&>(page.StripBoard()));
        const zev::TCindralBoard& strip = page.StripBoard();
        const uint16_t burst = zev::Rgb565(240 >> 3, 120 >> 2, 0);
        EXPECT_EQ(strip.ScanLine(48)[96 + 48], burst); // pattern 2's middle
        // Pattern 1 is framed: the white rings at its top, the black ring inside them.
        EXPECT_EQ(strip.ScanLine(0)[48], zev::Rgb565(31, 63, 31));
        EXPECT_EQ(strip.ScanLine(1)[48], zev::Rgb565(31, 63, 31));
        EXPECT_EQ(strip.ScanLine(2)[48], 0);
        EXPECT_NE(strip.ScanLine(0)[96 + 48], zev::Rgb565(31, 63, 31));
        // Scrolled by one pattern, a click at 10 selects pattern 2.
        page.PatternArea->HorzScrollBar().SetPosition(96);
        QTest::mouseClick(page.PatternArea->viewport(), Qt::LeftButton, {}, QPoint(10, 40));
        EXPECT_EQ(page.SelectedPattern, 1);
    });
}

TEST_F(AnimationView, TheStripScalesLargePatternsToItsSize) {
    Anim(1).LargePicture = 1; // "burst" of Battle2: patterns of 128 pixels
    Anim(1).Changed = true;
    Reload();
    OnPage([](TFormDataBase&, TFormEDAnimation& page) {
        page.RenderPatternStrip(const_cast<zev::TCindralBoard&>(page.StripBoard()));
        const zev::TCindralBoard& strip = page.StripBoard();
        ASSERT_EQ(strip.Height(), 96);
        const uint16_t big = zev::Rgb565(0, 120 >> 2, 240 >> 3);
        // Pattern 5 is the sheet's last column, whose right 8 pixels are clear: at
        // three quarters they are its last 6 of 96 (unscaled, it would be coloured).
        const int left = 4 * 96;
        EXPECT_EQ(strip.ScanLine(48)[left + 80], big);
        EXPECT_EQ(strip.ScanLine(48)[left + 92], 0);
        // The top margin the same way: 8 rows of the sheet are 6 of the strip.
        EXPECT_EQ(strip.ScanLine(4)[left + 48], 0);
        EXPECT_EQ(strip.ScanLine(7)[left + 48], big);
    });
}

TEST_F(AnimationView, ADoubleClickOnACellOpensItsSettingsOnce) {
    AddCell(Anim(1), 0, 0, 0);
    Reload();
    OnPage(
        [](TFormDataBase&, TFormEDAnimation& page) {
            TModalScript modal;
            modal.Then<zev::TFormEDAnimationCell>([](zev::TFormEDAnimationCell& d) {
                EXPECT_EQ(d.pos(), d.parentWidget()->window()->mapToGlobal(QPoint(240, 100)));
                d.DialEdit6->SetValue(150);
                return ClickOk(d);
            });
            QTest::mouseDClick(page.AnimationArea->viewport(), Qt::LeftButton, {}, ViewPoint(5, 5));
            EXPECT_EQ(modal.Pending(), 0u);
            EXPECT_EQ(CellCount(0), 1); // nothing placed by the presses
            EXPECT_EQ(Cell(0, 0).Zoom, 150);
        },
        zev::mrOk);
    EXPECT_EQ(Cell(0, 0).Zoom, 150); // in the file
}

// ---------------------------------------------------------------- frames and rows

std::vector<int> RowFrames(const TNoxAnimationItem& a) {
    std::vector<int> frames;
    for (int i = 0; i < a.Timings.Count(); ++i) frames.push_back(a.Timings.Items(i)->Frame);
    return frames;
}

TEST_F(AnimationView, FramesInsertDeleteAndTheirLimits) {
    AddCell(Anim(1), 4, 24, 0);
    Reload();
    OnPage(
        [](TFormDataBase&, TFormEDAnimation& page) {
            QApplication::setActiveWindow(page.window());
            page.ListBox1->setFocus();
            QTest::keyClick(page.ListBox1, Qt::Key_N);
            QTest::keyClick(page.ListBox1, Qt::Key_N);
            EXPECT_EQ(page.FrameIndex(), 2);
            // Alt+B is the button's mnemonic: one step back, not a second one from the
            // list's own B. The mnemonic clicks once the button has shown its press.
            QTest::keyClick(page.ListBox1, Qt::Key_B, Qt::AltModifier);
            for (QDeadlineTimer shown(5000); page.FrameIndex() == 2 && !shown.hasExpired();) QTest::qWait(20);
            QTest::qWait(50);
            EXPECT_EQ(page.FrameIndex(), 1);
            QTest::keyClick(page.ListBox1, Qt::Key_B);
            EXPECT_EQ(page.FrameIndex(), 0);
            QTest::keyClick(page.ListBox1, Qt::Key_N);
            page.Button4->click(); // frame 2 takes frame 1's cells
            // Frame 5 of 8, rows at 5 and 6: insert copies it and moves both rows.
            page.ListBox1->setCurrentRow(4);
            QTest::keyClick(page.ListBox1, Qt::Key_Insert);
            EXPECT_EQ(Anim(1).FrameCount(), 9);
            EXPECT_EQ(page.ListBox1->count(), 9);
            EXPECT_EQ(Cell(5, 0).X, 24);
            EXPECT_EQ(RowFrames(Anim(1)), (std::vector<int>{6, 7}));
            QTest::keyClick(page.ListBox1, Qt::Key_Delete, Qt::ShiftModifier);
            QTest::keyClick(page.ListBox1, Qt::Key_Delete, Qt::ShiftModifier);
            EXPECT_EQ(Anim(1).FrameCount(), 7);
            EXPECT_EQ(RowFrames(Anim(1)), (std::vector<int>{5, 5}));
            // The limits.
            Anim(1).SetFrameCount(500);
            page.FrameListPopupMenuPopup();
            EXPECT_FALSE(page.Menu_FrameInsert->isEnabled());
            Anim(1).SetFrameCount(1);
            page.FrameListPopupMenuPopup();
            EXPECT_FALSE(page.Menu_FrameDelete->isEnabled());
            // The frame count dialog: 1 -> 3 keeps the rows.
            TModalScript modal;
            modal.Then<zev::TFormEDAnimationFrameMax>([](zev::TFormEDAnimationFrameMax& d) {
                Find<zev::TDialEdit>(d, "DialEdit1")->SetValue(3);
                return ClickOk(d);
            });
            page.DashBox2->ButtonClick();
            EXPECT_EQ(page.ListBox1->count(), 3);
            EXPECT_EQ(Anim(1).Timings.Count(), 2);
        },
        zev::mrOk);
    EXPECT_EQ(Anim(1).FrameCount(), 3);
}

TEST_F(AnimationView, TimingRowsListSortAndPasteAppended) {
    TNoxAnimationItem& a = Anim(1);
    a.Timings.Items(0)->Sound.Name = "hit";
    a.Timings.Items(0)->FlashScope = 1;
    a.Timings.Items(0)->FlashR = 10;
    a.Timings.Items(0)->FlashG = 20;
    a.Timings.Items(0)->FlashB = 31;
    a.Timings.Items(0)->FlashV = 5;
    a.Timings.Items(1)->Sound.Name = "(OFF)";
    a.Timings.Items(1)->Shake = 2;
    a.Changed = true;
    Reload();
    OnPage(
        [](TFormDataBase&, TFormEDAnimation& page) {
            auto* list = page.ListView1;
            ASSERT_EQ(list->topLevelItemCount(), 3); // two rows and the empty line
            const QStringList first = {QStringLiteral(" < 05 >"), QStringLiteral("hit"),
                                       QStringLiteral("对像(R10,G20,B31,V05)"), QString()};
            for (int c = 0; c < 4; ++c) EXPECT_EQ(list->topLevelItem(0)->text(c), first[c]) << c;
            EXPECT_EQ(list->topLevelItem(1)->text(1), QString());
            EXPECT_EQ(list->topLevelItem(1)->text(3), QStringLiteral("画面"));
            // Copy the frame 6 row and paste it: appended, then sorted after the first.
            list->SelectRow(1);
            list->CopyClick();
            list->SelectRow(0);
            list->PasteClick();
            EXPECT_EQ(RowFrames(Anim(1)), (std::vector<int>{5, 6, 6}));
            EXPECT_EQ(list->Selected(), 2);
            for (int i = 0; i < 3; ++i) EXPECT_EQ(Anim(1).Timings.Items(i)->Id, i + 1);
        },
        zev::mrOk);
    EXPECT_EQ(RowFrames(Anim(1)), (std::vector<int>{5, 6, 6}));
}

std::vector<std::string>* gSounds = nullptr;
bool RecordSound(const std::string& name, int, int, int) {
    if (gSounds) gSounds->push_back(name);
    return true;
}

TEST_F(AnimationView, PlaybackStepsOnTheClockAndDropsTheInput) {
    Anim(1).SetFrameCount(1);
    Anim(1).Timings.Items(0)->Frame = 1;
    Anim(1).Timings.Items(0)->Sound.Name = "hit";
    Anim(1).Timings.Items(1)->Frame = 900; // past the end: ignored
    Reload();
    std::vector<std::string> sounds;
    gSounds = &sounds;
    const zev::TSoundEffectPlayHook old = zev::SetSoundEffectPlayHook(&RecordSound);
    OnPage([&sounds](TFormDataBase&, TFormEDAnimation& page) {
        uint32_t now = 1000;
        page.PlaybackClock.Now = [&now] { return now; };
        page.PlaybackClock.Sleep = [&now] { ++now; };
        std::vector<std::pair<int, uint32_t>> shown;
        std::vector<size_t> soundsAt;
        page.PlaybackProbe = [&](int step) {
            shown.emplace_back(step, now);
            soundsAt.push_back(sounds.size());
            if (step == 0) {
                // Input given meanwhile: a press on the view, a key on the frame list.
                QApplication::postEvent(page.AnimationArea->viewport(),
                                        new QMouseEvent(QEvent::MouseButtonPress, QPointF(ViewPoint(0, -100)),
                                                        QPointF(), Qt::LeftButton, Qt::LeftButton, {}));
                QApplication::postEvent(page.ListBox1, new QKeyEvent(QEvent::KeyPress, Qt::Key_Insert, {}));
            }
        };
        page.Button5->click();
        ASSERT_EQ(shown.size(), 21u);
        EXPECT_EQ(shown.front(), std::make_pair(-10, uint32_t(1000))); // the first at once
        EXPECT_EQ(shown.back(), std::make_pair(10, uint32_t(1000 + 20 * 33)));
        EXPECT_EQ(sounds, std::vector<std::string>{"hit"});
        EXPECT_EQ(soundsAt[9], 0u);  // step -1: nothing yet
        EXPECT_EQ(soundsAt[10], 1u); // step 0 played it
        QCoreApplication::processEvents();
        EXPECT_EQ(Anim(1).Frames.Items(0)->Cells.Count(), 0); // no cell placed
        EXPECT_EQ(Anim(1).FrameCount(), 1);                   // no frame inserted
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    });
    zev::SetSoundEffectPlayHook(old);
    gSounds = nullptr;
}

TEST_F(AnimationView, WholeAnimationDialogsWorkOnACopy) {
    AddCell(Anim(1), 0, 0, 0);
    AddCell(Anim(1), 4, 80, 0);
    Reload();
    OnPage(
        [](TFormDataBase&, TFormEDAnimation& page) {
            // Cancel leaves the animation as it was.
            TModalScript cancel;
            cancel.Then<zev::TFormEDAnimationComplement>(
                [](zev::TFormEDAnimationComplement& d) { return ClickCancel(d); });
            page.Button2->click();
            EXPECT_EQ(Anim(1).Frames.Items(2)->Cells.Count(), 0);
            // The tween from frame 1 to 5 over slot 1.
            TModalScript modal;
            modal.Then<zev::TFormEDAnimationComplement>([](zev::TFormEDAnimationComplement& d) {
                EXPECT_EQ(d.pos(), d.parentWidget()->window()->mapToGlobal(QPoint(440, 190)));
                d.DialEdits[0]->SetValue(1);
                d.DialEdits[1]->SetValue(5);
                d.DialEdits[2]->SetValue(1);
                d.DialEdits[3]->SetValue(1);
                return ClickOk(d);
            });
            page.Button2->click();
            EXPECT_EQ(Cell(2, 0).X, 40);
        },
        zev::mrOk);
    EXPECT_EQ(Cell(1, 0).X, 20);
    EXPECT_EQ(Cell(2, 0).X, 40);
    EXPECT_EQ(Cell(3, 0).X, 60);
}

} // namespace
} // namespace zevtest

namespace zevtest {
namespace {

// ---------------------------------------------------------------- persistence

TEST_F(AnimationView, EachEditReachesTheFileAfterApply) {
    AddCell(Anim(1), 0, 24, 0);
    Reload();
    TNoxAnimationItem start;
    start.Assign(Anim(1));
    struct TEdit {
        const char* Name;
        std::function<void(TFormEDAnimation&)> Edit;
        std::function<void(TNoxAnimationItem&)> Check;
    };
    const TEdit edits[] = {
        {"cell drag",
         [](TFormEDAnimation& page) {
             Press(page, ViewPoint(24, 0));
             Move(page, ViewPoint(37, 2));
             Release(page, ViewPoint(37, 2));
         },
         [](TNoxAnimationItem& a) { EXPECT_EQ(a.Frames[0].Cells.Items(0)->X, 40); }},
        {"frame tool",
         [](TFormEDAnimation& page) {
             RunDialog<zev::TFormEDAnimationFrameTool>(
                 page, OpenFrameTool,
                 [](zev::TFormEDAnimationFrameTool& d) {
                     d.DialEdits[0]->SetValue(1);
                     d.DialEdits[1]->SetValue(1);
                     d.RadioButton1->click();
                     d.DialEdits[2]->SetValue(3);
                 },
                 ClickOk);
         },
         [](TNoxAnimationItem& a) {
             ASSERT_EQ(a.Frames[2].Cells.Count(), 1);
             EXPECT_EQ(a.Frames[2].Cells.Items(0)->X, 24);
         }},
        {"bulk set",
         [](TFormEDAnimation& page) { RunDialog<zev::TFormEDAnimationManyCell>(page, OpenBulk, BulkZoom200, ClickOk); },
         [](TNoxAnimationItem& a) { EXPECT_EQ(a.Frames[0].Cells.Items(0)->Zoom, 200); }},
        {"frame paste",
         [](TFormEDAnimation& page) {
             QApplication::setActiveWindow(page.window());
             page.ListBox1->setFocus();
             QTest::keyClick(page.ListBox1, Qt::Key_C, Qt::ControlModifier);
             page.ListBox1->setCurrentRow(3);
             QTest::keyClick(page.ListBox1, Qt::Key_V, Qt::ControlModifier);
         },
         [](TNoxAnimationItem& a) {
             ASSERT_EQ(a.Frames[3].Cells.Count(), 1);
             EXPECT_EQ(a.Frames[3].Cells.Items(0)->X, 24);
         }},
    };
    for (const TEdit& edit : edits) {
        SCOPED_TRACE(edit.Name);
        Anim(1).Assign(start);
        Anim(1).Changed = true;
        Reload();
        zev::ResetDataBaseMemory();
        zev::DataBaseMemory().Tab = 8;
        zev::TBytes edited;
        Run([&](TFormDataBase& w) {
            auto* page = dynamic_cast<TFormEDAnimation*>(w.Page());
            EXPECT_NE(page, nullptr);
            if (!page) return int(zev::mrCancel);
            edit.Edit(*page);
            EXPECT_TRUE(w.ButtonApply->isEnabled());
            edited = FieldBytesOf(Anim(1));
            w.ButtonApply->click();
            return int(zev::mrCancel);
        });
        Db().LoadFromProject();
        EXPECT_FALSE(Anim(1).Changed);
        EXPECT_EQ(FieldBytesOf(Anim(1)), edited);
        EXPECT_NE(edited, FieldBytesOf(start));
        edit.Check(Anim(1));
    }
}

TEST_F(AnimationView, CancelOfEachDialogLeavesRecordAndFile) {
    AddCell(Anim(1), 0, 24, 0);
    AddCell(Anim(1), 4, 48, 0);
    Reload();
    const zev::TBytes kept = Anim(1).RawRecord;
    const std::function<void(TFormEDAnimation&)> opens[] = {
        [](TFormEDAnimation& page) {
            RunDialog<zev::TFormEDAnimationFrameMax>(
                page, OpenFrameCount, [](zev::TFormEDAnimationFrameMax& d) { d.DialEdit1->SetValue(3); }, ClickCancel);
        },
        [](TFormEDAnimation& page) {
            RunDialog<zev::TFormEDAnimationTiming>(
                page, [](TFormEDAnimation& p) { p.EditTiming(0); },
                [](zev::TFormEDAnimationTiming& d) { d.DialEdit5->SetValue(2); }, ClickCancel);
        },
        [](TFormEDAnimation& page) {
            RunDialog<zev::TFormEDAnimationCell>(
                page, OpenCellSettings,
                [](zev::TFormEDAnimationCell& d) {
                    d.DialEdit6->SetValue(300);
                    d.DialEdit5->SetValue(9);
                },
                ClickCancel);
        },
        [](TFormEDAnimation& page) {
            RunDialog<zev::TFormEDAnimationComplement>(
                page, OpenTween,
                [](zev::TFormEDAnimationComplement& d) {
                    d.DialEdits[0]->SetValue(1);
                    d.DialEdits[1]->SetValue(5);
                },
                ClickCancel);
        },
        [](TFormEDAnimation& page) {
            RunDialog<zev::TFormEDAnimationManyCell>(page, OpenBulk, BulkZoom200, ClickCancel);
        },
        [](TFormEDAnimation& page) {
            RunDialog<zev::TFormEDAnimationFrameTool>(
                page, OpenFrameTool, [](zev::TFormEDAnimationFrameTool& d) { d.RadioButton2->click(); }, ClickCancel);
        },
    };
    OnPage(
        [&](TFormDataBase& w, TFormEDAnimation& page) {
            for (size_t i = 0; i < std::size(opens); ++i) {
                SCOPED_TRACE(i);
                opens[i](page);
                EXPECT_FALSE(Anim(1).Changed);
                EXPECT_FALSE(w.ButtonApply->isEnabled());
            }
            EXPECT_EQ(Anim(1).FrameCount(), 8);
            EXPECT_EQ(Anim(1).Frames[0].Cells.Items(0)->Zoom, 100);
            EXPECT_EQ(Anim(1).Frames[4].Cells.Count(), 1);
        },
        zev::mrOk);
    EXPECT_EQ(Anim(1).RawRecord, kept);
    // The animation read back from the file is the one it was.
    Db().LoadFromProject();
    EXPECT_EQ(Anim(1).RawRecord, kept);
}

// ---------------------------------------------------------------- damaged values

// Values the page can never make, as a damaged file brings them: the page opens each,
// paints, plays and runs each of its dialogs; nothing reads out of bounds (the
// sanitizer build) and every value the user did not touch is in the file as it came.
struct TDamage {
    const char* Name;
    std::function<void(TNoxAnimationItem&)> Make;
};

const TDamage kDamages[] = {
    {"cell X 2^31-1", [](TNoxAnimationItem& a) { AnimationPageCell(a, 0, INT32_MAX, 0); }},
    {"Zoom -5", [](TNoxAnimationItem& a) { AnimationPageCell(a, 0, 0, 0).Zoom = -5; }},
    {"CellIndex 40", [](TNoxAnimationItem& a) { AnimationPageCell(a, 0, 10, -20).CellIndex = 40; }},
    {"YBase 7",
     [](TNoxAnimationItem& a) {
         a.YBase = 7;
         AnimationPageCell(a, 0, 0, -50);
     }},
    {"Scope 3",
     [](TNoxAnimationItem& a) {
         a.Scope = 3;
         AnimationPageCell(a, 0, 0, 0);
     }},
    {"AnimTarget 0",
     [](TNoxAnimationItem& a) {
         zev::DBSystem().AnimTarget = 0;
         AnimationPageCell(a, 0, 0, 0);
     }},
    {"rows at -2 and 900",
     [](TNoxAnimationItem& a) {
         a.Timings.Items(0)->Frame = -2;
         a.Timings.Items(1)->Frame = 900;
         a.Timings.Items(1)->Sound.Name = "hit";
         AnimationPageCell(a, 0, 0, 0);
     }},
    {"no frames", [](TNoxAnimationItem& a) { a.SetFrameCount(0); }},
};

class AnimationDamaged : public AnimationView, public ::testing::WithParamInterface<TDamage> {};

TEST_P(AnimationDamaged, OpensPaintsPlaysAndRunsEachDialog) {
    const TDamage& damage = GetParam();
    damage.Make(Anim(1));
    Reload();
    const int target = zev::DBSystem().AnimTarget;
    const bool framed = Anim(1).FrameCount() > 0;
    // What the file holds after OK: the damaged fields as they were; an animation
    // without frames got its one frame back through the frame count.
    TNoxAnimationItem want;
    want.Assign(Anim(1));
    if (!framed) want.SetFrameCount(1);
    want.Changed = true;
    const zev::TBytes wanted = want.SaveToBytes();
    const zev::TSoundEffectPlayHook old = zev::SetSoundEffectPlayHook(&RecordSound);
    OnPage(
        [&](TFormDataBase& w, TFormEDAnimation& page) {
            ASSERT_EQ(page.Animation(), &Anim(1));
            EXPECT_EQ(page.ListBox1->count(), Anim(1).FrameCount());
            // Paint the view, the strip and every frame's view.
            page.AnimationArea->viewport()->repaint();
            page.PatternArea->viewport()->repaint();
            for (int f = 0; f < page.ListBox1->count(); ++f) {
                page.ListBox1->setCurrentRow(f);
                page.ListBox1Click();
                page.AnimationArea->viewport()->repaint();
            }
            if (framed) {
                page.ListBox1->setCurrentRow(0);
                page.ListBox1Click();
            }
            // Play on the fake clock: 20 steps around the frames.
            uint32_t now = 0;
            page.PlaybackClock.Now = [&now] { return now; };
            page.PlaybackClock.Sleep = [&now] { ++now; };
            int steps = 0;
            page.PlaybackProbe = [&steps](int) { ++steps; };
            page.Button5->click();
            EXPECT_EQ(steps, Anim(1).FrameCount() + 20);
            page.PlaybackProbe = nullptr;
            // The cell and frame operations need a frame; so do the whole-animation
            // dialogs.
            page.SelectedCell = framed ? 0 : -1;
            page.CellPopupMenuPopup();
            page.FrameListPopupMenuPopup();
            for (QAction* item : {page.Menu_CellCopy, page.Menu_CellDelete, page.Menu_FrameCopy, page.Menu_FrameInsert,
                                  page.Menu_FrameClear})
                EXPECT_EQ(item->isEnabled(), framed) << item->text().toStdString();
            for (QPushButton* button : {page.Button1, page.Button2, page.Button3})
                EXPECT_EQ(button->isEnabled(), framed) << button->text().toStdString();
            if (framed) {
                TModalScript cell;
                cell.Then<zev::TFormEDAnimationCell>([](zev::TFormEDAnimationCell& d) { return ClickOk(d); });
                page.Menu_CellSetting->trigger();
                EXPECT_EQ(cell.Pending(), 0u);
                TModalScript whole;
                whole.Then<zev::TFormEDAnimationFrameTool>([](auto& d) { return ClickOk(d); });
                whole.Then<zev::TFormEDAnimationComplement>([](auto& d) { return ClickOk(d); });
                whole.Then<zev::TFormEDAnimationManyCell>([](auto& d) { return ClickOk(d); });
                for (QPushButton* button : {page.Button1, page.Button2, page.Button3}) button->click();
                EXPECT_EQ(whole.Pending(), 0u);
            }
            // The timing rows: an existing one and the empty line, cancelled.
            TModalScript timing;
            timing.Then<zev::TFormEDAnimationTiming>([](zev::TFormEDAnimationTiming& d) { return ClickCancel(d); });
            timing.Then<zev::TFormEDAnimationTiming>([](zev::TFormEDAnimationTiming& d) { return ClickCancel(d); });
            page.EditTiming(0);
            page.EditTiming(-1);
            EXPECT_EQ(timing.Pending(), 0u);
            // The frame count: shows at least 1, and OK gives frames back.
            TModalScript count;
            count.Then<zev::TFormEDAnimationFrameMax>([](zev::TFormEDAnimationFrameMax& d) {
                EXPECT_GE(d.DialEdit1->Value(), 1);
                return ClickOk(d);
            });
            page.DashBox2->ButtonClick();
            EXPECT_EQ(count.Pending(), 0u);
            EXPECT_EQ(page.ListBox1->count(), std::max(Anim(1).FrameCount(), 1));
            page.AnimationArea->viewport()->repaint();
            EXPECT_TRUE(w.ButtonApply->isEnabled());
        },
        zev::mrOk);
    zev::SetSoundEffectPlayHook(old);
    Db().LoadFromProject();
    EXPECT_EQ(FieldBytesOf(Anim(1)), wanted);
    EXPECT_EQ(zev::DBSystem().AnimTarget, target);
}

INSTANTIATE_TEST_SUITE_P(Values, AnimationDamaged, ::testing::ValuesIn(kDamages), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.Name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
});

} // namespace
} // namespace zevtest

namespace zevtest {
namespace {

// ---------------------------------------------------------------- dialogs from the page

TEST_F(AnimationView, EachDialogOpensFromThePageAtItsPlaceWithItsCaption) {
    AddCell(Anim(1), 0, 24, 0);
    Reload();
    struct TOpen {
        const char* Caption;
        QPoint At;
        std::function<void(TFormEDAnimation&)> Open;
    };
    const TOpen opens[] = {
        {"总页数", {212, 44}, OpenFrameCount},
        {"音效与显示效果", {304, 80}, [](TFormEDAnimation& page) { page.EditTiming(-1); }},
        {"画片设定", {240, 100}, OpenCellSettings},
        {"页数补充", {440, 190}, OpenTween},
        {"画片总括设定", {232, 110}, OpenBulk},
        {"操作页数", {544, 180}, OpenFrameTool},
    };
    OnPage([&](TFormDataBase&, TFormEDAnimation& page) {
        for (const TOpen& open : opens) {
            SCOPED_TRACE(open.Caption);
            TModalScript modal;
            modal.Then([&open, &page](QDialog& d) {
                EXPECT_EQ(d.windowTitle(), QString::fromUtf8(open.Caption));
                EXPECT_EQ(d.pos(), page.window()->mapToGlobal(open.At));
                EXPECT_EQ(d.findChild<QObject*>(QStringLiteral("ButtonHelp")), nullptr);
                return ClickCancel(d);
            });
            open.Open(page);
            EXPECT_EQ(modal.Pending(), 0u);
        }
    });
}

TEST_F(AnimationView, DialogsRememberTheirValuesAcrossOpenings) {
    Anim(2).SetFrameCount(12);
    Anim(2).Changed = true;
    Reload();
    OnPage([](TFormDataBase&, TFormEDAnimation& page) {
        // The timing dialog cancelled after choosing frame 7: the next new row starts at 7.
        TModalScript timing;
        timing.Then<zev::TFormEDAnimationTiming>([](zev::TFormEDAnimationTiming& d) {
            d.DialEdit5->SetValue(7);
            return ClickCancel(d);
        });
        timing.Then<zev::TFormEDAnimationTiming>([](zev::TFormEDAnimationTiming& d) {
            EXPECT_EQ(d.DialEdit5->Value(), 7);
            return ClickCancel(d);
        });
        page.EditTiming(-1);
        page.EditTiming(-1);
        EXPECT_EQ(timing.Pending(), 0u);
        // A tween that ended on the last frame (8 of 8) proposes the last frame of the
        // next animation opened (12 of 12).
        TModalScript tween;
        tween.Then<zev::TFormEDAnimationComplement>([](zev::TFormEDAnimationComplement& d) {
            d.DialEdits[0]->SetValue(1);
            d.DialEdits[1]->SetValue(8);
            return ClickOk(d);
        });
        tween.Then<zev::TFormEDAnimationComplement>([](zev::TFormEDAnimationComplement& d) {
            EXPECT_EQ(d.DialEdits[1]->Value(), 12);
            return ClickCancel(d);
        });
        page.Button2->click();
        Select(page, 1);
        page.Button2->click();
        EXPECT_EQ(tween.Pending(), 0u);
        // The bulk dialog's marks survive a reopening; the frame tool's target is off
        // for "清除".
        TModalScript bulk;
        bulk.Then<zev::TFormEDAnimationManyCell>([](zev::TFormEDAnimationManyCell& d) {
            d.MarkListBox1->SetChecked(2, true);
            d.MarkListBox1->SetChecked(9, true);
            return ClickOk(d);
        });
        bulk.Then<zev::TFormEDAnimationManyCell>([](zev::TFormEDAnimationManyCell& d) {
            for (int i = 0; i < d.MarkListBox1->count(); ++i)
                EXPECT_EQ(d.MarkListBox1->GetChecked(i), i == 2 || i == 9) << i;
            return ClickCancel(d);
        });
        bulk.Then<zev::TFormEDAnimationFrameTool>([](zev::TFormEDAnimationFrameTool& d) {
            d.RadioButton1->click();
            EXPECT_TRUE(d.DialEdits[2]->isEnabled());
            d.RadioButton2->click();
            EXPECT_FALSE(d.DialEdits[2]->isEnabled());
            d.RadioButton1->click();
            EXPECT_TRUE(d.DialEdits[2]->isEnabled());
            return ClickCancel(d);
        });
        page.Button3->click();
        page.Button3->click();
        page.Button1->click();
        EXPECT_EQ(bulk.Pending(), 0u);
    });
}

} // namespace
} // namespace zevtest

namespace zevtest {
namespace {

// ---------------------------------------------------------------- keys and record blocks

TEST_F(AnimationView, TheMenuKeyOpensTheTimingMenu) {
    OnPage([](TFormDataBase&, TFormEDAnimation& page) {
        QApplication::setActiveWindow(page.window());
        page.ListView1->setFocus();
        QTest::keyClick(page.ListView1, Qt::Key_Menu);
        EXPECT_TRUE(page.ListView1->PopupMenu1->isVisible());
        page.ListView1->PopupMenu1->hide();
    });
}

TEST_F(AnimationPage, PasteOfTwoRecordsRefillsTheListAndReselects) {
    OnPage([](TFormDataBase&, TFormEDAnimation& page) {
        MultiCopy(page, 0, 2);
        Select(page, 2);
        page.DataListPopupMenuPopup();
        page.Menu_DataPaste->trigger();
        EXPECT_EQ(zev::DBAnimation().Count(), 4);
        ASSERT_EQ(page.DataList->count(), 4);
        EXPECT_EQ(page.DataList->item(3)->text(), QStringLiteral("0004:A2"));
        EXPECT_EQ(page.DataList->currentRow(), 2);
        EXPECT_EQ(page.Animation(), &Anim(3));
        EXPECT_EQ(page.ListBox1->count(), 8); // the pasted copy of the first
    });
}

} // namespace
} // namespace zevtest
