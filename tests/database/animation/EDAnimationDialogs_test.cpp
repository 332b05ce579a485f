// The six dialogs of the battle animation page, run directly: their heads and places,
// the values they remember, the slider and edit pairs, the previews, and the three
// whole-animation dialogs working on their own copy on OK only.
#include "database/DataBaseFixture.h"

#include "database/animation/AnimationDialogParts.h"
#include "database/animation/EDAnimation2.h"
#include "database/animation/EDAnimation3.h"
#include "database/animation/EDAnimation4.h"
#include "database/animation/EDAnimation5.h"
#include "database/animation/EDAnimation6.h"
#include "database/animation/EDAnimation7.h"

#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/MarkListBox.h"
#include "controls/Placement.h"
#include "controls/ScrollFrame.h"
#include "controls/Slider.h"
#include "editor/SelSound.h"
#include "platform/qt/QtText.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace zevtest {
namespace {

using namespace zev;

// The owner gets a fixed size and corner, so places measured from it can be repeated. Memory()
// returns a reference to the shared record in which the dialogs leave values for their next
// opening, so a check made after a run sees what that run stored.
class EDAnimationDialogs : public TDataBaseFixture {
protected:
    EDAnimationDialogs() {
        Owner.setFixedSize(300, 200);
        Owner.move(0, 0);
    }
    TAnimationDialogMemory& Memory() { return DataBaseMemory().AnimationDialogs; }
};

// An animation of n frames; frame f (0-based) holds a cell in slot 1 with X = 10 f.
void Numbered(TNoxAnimationItem& a, int n) {
    // The count comes first because the loop indexes Frames. X then tells which frame a cell came
    // from: after a copy, X = 20 means the third frame.
    a.SetFrameCount(n);
    for (int f = 0; f < n; ++f) a.Frames[f].Cells.Append().X = 10 * f;
}

TBytes FieldBytes(TNoxAnimationItem& a) {
    // Set on every call, so the bytes taken before and after a run are saved under the same flag
    // and only the contents can make them differ. The call leaves the flag set on the animation.
    a.Changed = true;
    return a.SaveToBytes();
}

QColor Workspace(const QWidget& w) { return w.palette().color(QPalette::Dark); }

// Reads the middle pixel of the painted panel, so the check covers what is drawn and a border does
// not matter.
QColor PanelColour(QWidget& panel) { return panel.grab().toImage().pixelColor(panel.width() / 2, panel.height() / 2); }

// Runs a dialog at its place; the step sees it open and answers its result.
template <class TDialog>
int RunAt(TDialog& dialog, QWidget& owner, std::function<int(TDialog&)> step) {
    // The step is queued first because ShowModal does not return until the dialog is closed. An
    // empty script afterwards proves that the dialog really opened and the step ran.
    TModalScript script;
    script.Then<TDialog>(step);
    PlaceAnimationDialog(dialog, owner);
    const int result = dialog.ShowModal();
    EXPECT_EQ(script.Pending(), 0u);
    return result;
}

TEST_F(EDAnimationDialogs, HeadsPlacesAndButtons) {
    Owner.show();
    // Placed at offset 0, 0 and not shown, this dialog gives the corner the offsets count from.
    // Measuring it avoids repeating the placement arithmetic here.
    QDialog reference(&Owner);
    PlaceDialogNearOwner(reference, Owner, 0, 0);
    const QPoint corner = reference.frameGeometry().topLeft();

    struct TCase {
        // A factory instead of a finished dialog, so each one is created in its own pass of the
        // loop and destroyed at the end of it.
        std::function<std::unique_ptr<TFormNoxBase>()> Make;
        const char* Caption;
        QPoint At;
    };
    const TCase cases[] = {
        {[&] { return std::make_unique<TFormEDAnimationFrameMax>(&Owner); }, "总页数", {212, 44}},
        {[&] { return std::make_unique<TFormEDAnimationTiming>(&Owner); }, "音效与显示效果", {304, 80}},
        {[&] { return std::make_unique<TFormEDAnimationCell>(&Owner); }, "画片设定", {240, 100}},
        {[&] { return std::make_unique<TFormEDAnimationComplement>(&Owner); }, "页数补充", {440, 190}},
        {[&] { return std::make_unique<TFormEDAnimationManyCell>(&Owner); }, "画片总括设定", {232, 110}},
        {[&] { return std::make_unique<TFormEDAnimationFrameTool>(&Owner); }, "操作页数", {544, 180}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<TFormNoxBase> dialog = c.Make();
        SCOPED_TRACE(c.Caption);
        EXPECT_EQ(dialog->windowTitle(), Utf8(c.Caption));
        EXPECT_EQ(dialog->findChild<QObject*>(QStringLiteral("ButtonHelp")), nullptr);
        auto* ok = Find<QPushButton>(*dialog, "ButtonOk");
        auto* cancel = Find<QPushButton>(*dialog, "ButtonCancel");
        EXPECT_EQ(ok->text(), Utf8("确定(&O)"));
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(cancel->text(), Utf8("取消(&C)"));
        // Fixed size: the dialog border.
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
        // The offset comes from the table here, so this checks the placing itself. The next test
        // lets PlaceAnimationDialog find the offset.
        PlaceDialogNearOwner(*dialog, Owner, c.At.x(), c.At.y());
        TModalScript script;
        QPoint opened;
        script.Then([&](QDialog& d) {
            // Taken while the dialog is open, since the place that counts is the one it is shown
            // at.
            opened = d.frameGeometry().topLeft();
            return ClickCancel(d);
        });
        EXPECT_EQ(dialog->ShowModal(), mrCancel);
        EXPECT_EQ(opened, corner + c.At);
    }
}

TEST_F(EDAnimationDialogs, TheRunPlacesEachAtItsOffset) {
    Owner.show();
    QDialog reference(&Owner);
    PlaceDialogNearOwner(reference, Owner, 0, 0);
    const QPoint corner = reference.frameGeometry().topLeft();
    TFormEDAnimationFrameTool tool(&Owner);
    // RunAt passes on only the dialog and its owner, so the offset 544, 180 has to come from the
    // placement code.
    EXPECT_EQ(RunAt<TFormEDAnimationFrameTool>(tool, Owner,
                                               [&](TFormEDAnimationFrameTool& d) {
                                                   EXPECT_EQ(d.frameGeometry().topLeft(), corner + QPoint(544, 180));
                                                   return ClickCancel(d);
                                               }),
              mrCancel);
}

TEST_F(EDAnimationDialogs, FrameCountShowsAndAnswersTheCount) {
    struct TCase {
        int Count, Typed, Result;
        bool Ok;
    };
    // A typed 900 is cut to the upper limit of 500. In the last case 8 is typed but Cancel leaves
    // the count at 5.
    const TCase cases[] = {{5, 8, 8, true}, {8, 3, 3, true}, {12, 900, 500, true}, {5, 8, 5, false}};
    for (const auto& c : cases) {
        TFormEDAnimationFrameMax dialog(&Owner);
        dialog.FrameCount = c.Count;
        RunModally<TFormEDAnimationFrameMax>(dialog, [&](TFormEDAnimationFrameMax& d) {
            EXPECT_EQ(d.DialEdit1->Value(), c.Count);
            d.DialEdit1->setText(QString::number(c.Typed));
            return c.Ok ? ClickOk(d) : ClickCancel(d);
        });
        EXPECT_EQ(dialog.FrameCount, c.Result) << c.Count << " " << c.Typed;
    }
}

// The remembered frame is read when the dialog is constructed, before FrameCount is set, and is
// fitted to the count only when shown. That is why Row.Frame can be 7 at first and 5 after a run
// with five frames.
TEST_F(EDAnimationDialogs, TimingRowRemembersItsFrameOnAnyClose) {
    {
        TFormEDAnimationTiming dialog(&Owner);
        EXPECT_EQ(dialog.Row.Frame, 1);
        dialog.FrameCount = 12;
        RunModally<TFormEDAnimationTiming>(dialog, [](TFormEDAnimationTiming& d) {
            d.DialEdit5->SetValue(7);
            // Unlike the whole-animation dialogs below, this one stores its frame on Cancel too.
            return ClickCancel(d);
        });
    }
    EXPECT_EQ(Memory().TimingFrame, 7);
    {
        // The next new row starts at 7; a count of 5 shows it as 5, and OK writes that.
        TFormEDAnimationTiming dialog(&Owner);
        EXPECT_EQ(dialog.Row.Frame, 7);
        dialog.FrameCount = 5;
        RunModally<TFormEDAnimationTiming>(dialog, [](TFormEDAnimationTiming& d) {
            EXPECT_EQ(d.DialEdit5->Value(), 5);
            return ClickOk(d);
        });
        EXPECT_EQ(dialog.Row.Frame, 5);
    }
    EXPECT_EQ(Memory().TimingFrame, 5);
    {
        // No frames: the edit still offers frame 1.
        TFormEDAnimationTiming dialog(&Owner);
        dialog.FrameCount = 0;
        RunModally<TFormEDAnimationTiming>(dialog, [](TFormEDAnimationTiming& d) {
            // A maximum of 0 would leave no valid frame, so the range stops at 1, and the
            // remembered 5 is brought down to 1.
            EXPECT_EQ(d.DialEdit5->MaxValue(), 1);
            return ClickOk(d);
        });
        EXPECT_EQ(dialog.Row.Frame, 1);
    }
}

TEST_F(EDAnimationDialogs, TimingRowControlsAndPreview) {
    TFormEDAnimationTiming dialog(&Owner);
    dialog.FrameCount = 20;
    // Assigned after construction, so it replaces the remembered frame the row started with.
    dialog.Row.Frame = 9;
    dialog.Row.Sound.Name = "hit";
    dialog.Row.Sound.Tempo = 120;
    dialog.Row.FlashScope = 0;
    dialog.Row.Shake = 2;
    RunModally<TFormEDAnimationTiming>(dialog, [&](TFormEDAnimationTiming& d) {
        EXPECT_EQ(d.DialEdit5->Value(), 9);
        EXPECT_EQ(d.DashBox1->Text(), Utf8("hit"));
        // The shake buttons follow the three flash buttons, so Shake 2 is button 3 + 2 = 5.
        EXPECT_TRUE(d.RadioButtons[0]->isChecked());
        EXPECT_TRUE(d.RadioButtons[5]->isChecked());
        // The flash off: its controls disabled (still showing 31), the preview the workspace.
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_FALSE(d.Sliders[k]->isEnabled());
            EXPECT_FALSE(d.DialEdits[k]->isEnabled());
            EXPECT_EQ(d.DialEdits[k]->Value(), 31);
        }
        EXPECT_EQ(PanelColour(*d.Panel1), Workspace(d));
        d.RadioButtons[1]->click();
        EXPECT_TRUE(d.Sliders[0]->isEnabled());
        // Slider and edit one to one.
        d.Sliders[0]->SetPosition(10);
        EXPECT_EQ(d.DialEdits[0]->Value(), 10);
        d.DialEdits[1]->setText(QStringLiteral("20"));
        EXPECT_EQ(d.Sliders[1]->Position(), 20);
        d.Sliders[3]->SetPosition(4);
        // The first three values are multiplied by 8 for the preview: 10, 20 and 31 give 80, 160
        // and 248. The fourth value, now 4, does not alter the colour.
        EXPECT_EQ(PanelColour(*d.Panel1), QColor(80, 160, 248));
        d.RadioButtons[2]->click();
        d.RadioButtons[3]->click();
        // The sound picker opens on a copy of the row's sound (its list then picks the
        // name from the files there are); its OK hands the sound back.
        TModalScript picker;
        picker.Then<TFormSelSound>([](TFormSelSound& s) {
            EXPECT_EQ(s.Sound.Tempo, 120);
            s.Sound.Name = "boom";
            s.Sound.Volume = 70;
            return ClickOk(s);
        });
        d.DashBox1->ButtonClick();
        EXPECT_EQ(picker.Pending(), 0u);
        EXPECT_EQ(d.DashBox1->Text(), Utf8("boom"));
        // Turning the flash off again resets the preview but not the values. OK therefore writes
        // scope 0 together with 10, 20, 31 and 4, and they are still there when the flash is
        // turned on later.
        d.RadioButtons[0]->click();
        EXPECT_EQ(PanelColour(*d.Panel1), Workspace(d));
        return ClickOk(d);
    });
    const TNoxAnimationTimingItem& r = dialog.Row;
    EXPECT_EQ(r.Frame, 9);
    EXPECT_EQ(r.FlashScope, 0);
    EXPECT_EQ(r.FlashR, 10);
    EXPECT_EQ(r.FlashG, 20);
    EXPECT_EQ(r.FlashB, 31);
    EXPECT_EQ(r.FlashV, 4);
    EXPECT_EQ(r.Shake, 0);
    EXPECT_EQ(r.Sound.Name, "boom");
    EXPECT_EQ(r.Sound.Volume, 70);
}

// The picker is cancelled but the timing dialog is accepted, so a picker that wrote straight into
// the row would show up as "boom" in the result.
TEST_F(EDAnimationDialogs, TimingSoundPickerCancelledKeepsTheSound) {
    TFormEDAnimationTiming dialog(&Owner);
    dialog.Row.Sound.Name = "hit";
    RunModally<TFormEDAnimationTiming>(dialog, [](TFormEDAnimationTiming& d) {
        TModalScript picker;
        picker.Then<TFormSelSound>([](TFormSelSound& s) {
            s.Sound.Name = "boom";
            return ClickCancel(s);
        });
        d.DashBox1->ButtonClick();
        EXPECT_EQ(d.DashBox1->Text(), Utf8("hit"));
        return ClickOk(d);
    });
    EXPECT_EQ(dialog.Row.Sound.Name, "hit");
}

TEST_F(EDAnimationDialogs, CellWritesEachChangeAndPairsByTen) {
    TFormEDAnimationCell dialog(&Owner);
    // A reference to the dialog's own cell: what is set here is what the dialog shows, and the
    // checks after the run read the result through it.
    TNoxAnimationCellItem& c = dialog.Cell;
    c.CellIndex = 4;
    c.Zoom = 150;
    c.Transparency = 35;
    c.ToneR = 100;
    c.ToneG = 0;
    RunModally<TFormEDAnimationCell>(dialog, [&](TFormEDAnimationCell& d) {
        // The cell index counts from 0 and the edit from 1: index 4 shows as 5, and a typed 25 is
        // stored as 24.
        EXPECT_EQ(d.DialEdit5->Value(), 5);
        EXPECT_EQ(d.DialEdit6->Value(), 150);
        EXPECT_EQ(d.DialEdit7->Value(), 35);
        EXPECT_EQ(d.Tone.Sliders[0]->Position(), 10);
        // Grabbed before the tone changes, for the comparison below that proves the sample was
        // repainted.
        const QImage before = d.Tone.ScrollFrame1->viewport()->grab().toImage();
        d.Tone.Sliders[0]->SetPosition(13);
        EXPECT_EQ(d.Tone.DialEdits[0]->Value(), 130);
        // The cell is written at the moment of the change, not on OK, so it can be checked with
        // the dialog still open.
        EXPECT_EQ(d.Cell.ToneR, 130);
        d.Tone.DialEdits[1]->setText(QStringLiteral("75"));
        // One slider step is ten units, so 75 puts the slider at 7. The slider's move must not
        // write back 70, which is why the cell is checked for 75 next.
        EXPECT_EQ(d.Tone.Sliders[1]->Position(), 7);
        EXPECT_EQ(d.Cell.ToneG, 75);
        EXPECT_NE(d.Tone.ScrollFrame1->viewport()->grab().toImage(), before);
        d.DialEdit5->setText(QStringLiteral("25"));
        EXPECT_EQ(d.Cell.CellIndex, 24);
        return ClickOk(d);
    });
    EXPECT_EQ(c.Zoom, 150);
    EXPECT_EQ(c.ToneB, 100);
}

TEST_F(EDAnimationDialogs, CellShowsDamagedValuesClampedAndKeepsThemUntouched) {
    TFormEDAnimationCell dialog(&Owner);
    TNoxAnimationCellItem& c = dialog.Cell;
    c.CellIndex = 40;
    c.Zoom = -5;
    c.Transparency = 300;
    c.ToneR = 900;
    c.ToneS = INT32_MAX;
    RunModally<TFormEDAnimationCell>(dialog, [](TFormEDAnimationCell& d) {
        // Index 40 would show as 41 and is held at 25; zoom -5 shows as 20; tone 900 puts the
        // slider at its end, 20.
        EXPECT_EQ(d.DialEdit5->Value(), 25);
        EXPECT_EQ(d.DialEdit6->Value(), 20);
        EXPECT_EQ(d.Tone.Sliders[0]->Position(), 20);
        d.DialEdit7->setText(QStringLiteral("50"));
        return ClickOk(d);
    });
    // Fitting a value to its control does not count as an edit. Only the transparency was typed,
    // so only it changes from 300 to 50; the other fields keep what they held, even out of range.
    EXPECT_EQ(c.CellIndex, 40);
    EXPECT_EQ(c.Zoom, -5);
    EXPECT_EQ(c.Transparency, 50);
    EXPECT_EQ(c.ToneR, 900);
    EXPECT_EQ(c.ToneS, INT32_MAX);
}

TEST_F(EDAnimationDialogs, TweenRunsOnItsCopyAndRemembersTheLastFrameMark) {
    TFormEDAnimationComplement dialog(&Owner);
    dialog.Animation.SetFrameCount(5);
    // Only the first and last frames get a cell. The three frames between are empty, so the cells
    // read from them later must have been made by the run.
    dialog.Animation.Frames[0].Cells.Append().X = 0;
    dialog.Animation.Frames[4].Cells.Append().X = 6;
    const TBytes untouched = FieldBytes(dialog.Animation);
    RunModally<TFormEDAnimationComplement>(dialog, [](TFormEDAnimationComplement& d) {
        // The first opening: frames 1 to the last, slots 1..8, every option.
        EXPECT_EQ(d.DialEdits[0]->Value(), 1);
        EXPECT_EQ(d.DialEdits[1]->Value(), 5);
        EXPECT_EQ(d.DialEdits[2]->Value(), 1);
        EXPECT_EQ(d.DialEdits[3]->Value(), 8);
        for (QCheckBox* box : d.CheckBoxes) EXPECT_TRUE(box->isChecked());
        d.DialEdits[3]->setText(QStringLiteral("1"));
        d.CheckBoxes[2]->setChecked(false);
        return ClickCancel(d);
    });
    EXPECT_EQ(FieldBytes(dialog.Animation), untouched);
    EXPECT_EQ(Memory().TweenSlotTo, 8); // Cancel remembers nothing

    RunModally<TFormEDAnimationComplement>(dialog, [](TFormEDAnimationComplement& d) {
        // Given backwards: put in order.
        d.DialEdits[0]->setText(QStringLiteral("5"));
        d.DialEdits[1]->setText(QStringLiteral("1"));
        d.DialEdits[2]->setText(QStringLiteral("2"));
        d.DialEdits[3]->setText(QStringLiteral("1"));
        d.CheckBoxes[2]->setChecked(false);
        return ClickOk(d);
    });
    std::vector<int> xs;
    for (int f = 0; f < 5; ++f) xs.push_back(dialog.Animation.Frames[f].Cells[0].X);
    // From 0 to 6 in four steps is 1.5 a frame: 0, 1.5, 3, 4.5, 6. The halves go to the even
    // neighbour, giving 2 and 4.
    EXPECT_EQ(xs, (std::vector<int>{0, 2, 3, 4, 6}));
    EXPECT_EQ(Memory().TweenFrom, 1);
    // Frame 5 is the last of five, so the mark is stored in place of the number. A plain 5 would
    // be proposed again for the animation of eight frames below.
    EXPECT_EQ(Memory().TweenTo, TAnimationDialogMemory::kLastFrameMark);
    EXPECT_EQ(Memory().TweenSlotFrom, 1);
    EXPECT_EQ(Memory().TweenSlotTo, 2);
    EXPECT_FALSE(Memory().TweenOptions.Tone);

    // The next animation, of 8 frames, is proposed its own last frame.
    TFormEDAnimationComplement next(&Owner);
    next.Animation.SetFrameCount(8);
    RunModally<TFormEDAnimationComplement>(next, [](TFormEDAnimationComplement& d) {
        EXPECT_EQ(d.DialEdits[1]->Value(), 8);
        EXPECT_EQ(d.DialEdits[3]->Value(), 2);
        EXPECT_FALSE(d.CheckBoxes[2]->isChecked());
        d.DialEdits[1]->setText(QStringLiteral("4"));
        return ClickOk(d);
    });
    // Frame 4 is not the last of eight, so it is stored as an ordinary number.
    EXPECT_EQ(Memory().TweenTo, 4);
}

TEST_F(EDAnimationDialogs, BulkMarksSurviveAndOnlyCheckedValuesChange) {
    TFormEDAnimationManyCell dialog(&Owner);
    Numbered(dialog.Animation, 3);
    const TBytes untouched = FieldBytes(dialog.Animation);
    RunModally<TFormEDAnimationManyCell>(dialog, [](TFormEDAnimationManyCell& d) {
        EXPECT_EQ(d.MarkListBox1->count(), 3);
        EXPECT_EQ(d.MarkListBox1->item(2)->text(), Utf8("< 003 >"));
        EXPECT_EQ(d.MarkListBox1->ItemIndex(), 0);
        // The value controls start disabled, each waiting for its box: box 9 frees the zoom edit,
        // and box 11 frees the tone controls with their labels and switches the sample on.
        EXPECT_FALSE(d.DialEdit5->isEnabled());
        EXPECT_FALSE(d.Tone.Sliders[0]->isEnabled());
        EXPECT_FALSE(d.Tone.Labels[0]->isEnabled());
        EXPECT_FALSE(d.Sample.IsOn());
        d.MarkListBox1->SetChecked(1, true);
        d.CheckBoxes[0]->setChecked(true);
        d.CheckBoxes[9]->setChecked(true);
        EXPECT_TRUE(d.DialEdit6->isEnabled());
        d.DialEdit6->setText(QStringLiteral("250"));
        d.CheckBoxes[11]->setChecked(true);
        EXPECT_TRUE(d.Tone.Labels[0]->isEnabled());
        EXPECT_TRUE(d.Sample.IsOn());
        d.Tone.Sliders[2]->SetPosition(3);
        EXPECT_EQ(d.Tone.DialEdits[2]->Value(), 30);
        return ClickCancel(d);
    });
    // Cancel must leave both the animation and the remembered marks alone, so the next run has to
    // set every mark, box and value again.
    EXPECT_EQ(FieldBytes(dialog.Animation), untouched);
    EXPECT_FALSE(Memory().BulkMarks[1]);

    RunModally<TFormEDAnimationManyCell>(dialog, [](TFormEDAnimationManyCell& d) {
        d.MarkListBox1->SetChecked(1, true);
        d.CheckBoxes[0]->setChecked(true);
        d.CheckBoxes[9]->setChecked(true);
        d.DialEdit6->setText(QStringLiteral("250"));
        d.CheckBoxes[11]->setChecked(true);
        d.Tone.Sliders[2]->SetPosition(3);
        d.DialEdit7->setText(QStringLiteral("60")); // its box stays off: not set
        return ClickOk(d);
    });
    for (int f = 0; f < 3; ++f) {
        const TNoxAnimationCellItem& cell = dialog.Animation.Frames[f].Cells[0];
        // Only the marked second frame changes. Its zoom becomes 250, and slider step 3 gives a
        // ToneB of 30; ToneR stays at 100 because its slider was not moved.
        EXPECT_EQ(cell.Zoom, f == 1 ? 250 : 100) << f;
        EXPECT_EQ(cell.ToneB, f == 1 ? 30 : 100) << f;
        EXPECT_EQ(cell.ToneR, 100) << f;
        EXPECT_EQ(cell.Transparency, 0) << f;
    }

    // Reopened on another animation: the marks by position and every box come back.
    TFormEDAnimationManyCell again(&Owner);
    // One frame more than before: the marks go by position, so the second frame is marked here
    // too, although it belongs to a different animation.
    again.Animation.SetFrameCount(4);
    RunModally<TFormEDAnimationManyCell>(again, [](TFormEDAnimationManyCell& d) {
        EXPECT_EQ(d.MarkListBox1->count(), 4);
        EXPECT_FALSE(d.MarkListBox1->GetChecked(0));
        EXPECT_TRUE(d.MarkListBox1->GetChecked(1));
        EXPECT_TRUE(d.CheckBoxes[0]->isChecked());
        EXPECT_FALSE(d.CheckBoxes[1]->isChecked());
        EXPECT_TRUE(d.CheckBoxes[9]->isChecked());
        EXPECT_FALSE(d.CheckBoxes[10]->isChecked());
        EXPECT_EQ(d.DialEdit6->Value(), 250);
        EXPECT_EQ(d.Tone.Sliders[2]->Position(), 3);
        EXPECT_TRUE(d.Sample.IsOn());
        return ClickCancel(d);
    });
}

TEST_F(EDAnimationDialogs, FrameToolCopiesOrClearsItsCopyOnOk) {
    TFormEDAnimationFrameTool dialog(&Owner);
    Numbered(dialog.Animation, 6);
    // A timing on frame 2, inside the range copied later, shows that the tool moves cells and
    // leaves the timings where they are.
    dialog.Animation.Timings.Append().Frame = 2;
    const TBytes untouched = FieldBytes(dialog.Animation);
    RunModally<TFormEDAnimationFrameTool>(dialog, [](TFormEDAnimationFrameTool& d) {
        EXPECT_EQ(d.DialEdits[0]->Value(), 1);
        EXPECT_EQ(d.DialEdits[1]->Value(), 6);
        EXPECT_TRUE(d.RadioButton1->isChecked());
        EXPECT_TRUE(d.DialEdits[2]->isEnabled());
        d.RadioButton2->click();
        // Clearing needs no target, so the target edit and its group are switched off with that
        // choice and come back with the copy choice.
        EXPECT_FALSE(d.DialEdits[2]->isEnabled());
        EXPECT_FALSE(d.GroupBox3->isEnabled());
        d.RadioButton1->click();
        EXPECT_TRUE(d.DialEdits[2]->isEnabled());
        EXPECT_EQ(d.DialEdits[2]->Value(), 1); // the remembered target put back
        return ClickCancel(d);
    });
    EXPECT_EQ(FieldBytes(dialog.Animation), untouched);

    // Copy 1..3 to 5 of 6: two frames.
    RunModally<TFormEDAnimationFrameTool>(dialog, [](TFormEDAnimationFrameTool& d) {
        d.DialEdits[1]->setText(QStringLiteral("3"));
        d.DialEdits[2]->setText(QStringLiteral("5"));
        return ClickOk(d);
    });
    std::vector<int> xs;
    for (int f = 0; f < 6; ++f) xs.push_back(dialog.Animation.Frames[f].Cells[0].X);
    // Frames 1 and 2 land on 5 and 6. The third would land on 7, past the end, so it is dropped
    // and the animation keeps its six frames.
    EXPECT_EQ(xs, (std::vector<int>{0, 10, 20, 30, 0, 10}));
    EXPECT_EQ(dialog.Animation.Timings[0].Frame, 2);
    EXPECT_EQ(Memory().ToolTo, 3);
    EXPECT_EQ(Memory().ToolTarget, 5);

    // Clear 2..6 (the last frame: remembered as the mark); the target is kept.
    RunModally<TFormEDAnimationFrameTool>(dialog, [](TFormEDAnimationFrameTool& d) {
        EXPECT_EQ(d.DialEdits[1]->Value(), 3);
        EXPECT_EQ(d.DialEdits[2]->Value(), 5);
        // Typed in reverse: 6 to 2 is taken as 2 to 6, so only the first frame keeps its cell. The
        // cleared frames stay in place and can still be indexed.
        d.DialEdits[0]->setText(QStringLiteral("6"));
        d.DialEdits[1]->setText(QStringLiteral("2"));
        d.RadioButton2->click();
        return ClickOk(d);
    });
    for (int f = 1; f < 6; ++f) EXPECT_EQ(dialog.Animation.Frames[f].Cells.Count(), 0) << f;
    EXPECT_EQ(dialog.Animation.Frames[0].Cells.Count(), 1);
    EXPECT_EQ(Memory().ToolFrom, 2);
    EXPECT_EQ(Memory().ToolTo, TAnimationDialogMemory::kLastFrameMark);
    EXPECT_TRUE(Memory().ToolClear);
    // The target plays no part in clearing, but it stays remembered for the next copy.
    EXPECT_EQ(Memory().ToolTarget, 5);

    TFormEDAnimationFrameTool next(&Owner);
    next.Animation.SetFrameCount(9);
    RunModally<TFormEDAnimationFrameTool>(next, [](TFormEDAnimationFrameTool& d) {
        // The stored mark is read as the last frame of this animation, 9, not as the 6 it stood
        // for when it was stored.
        EXPECT_EQ(d.DialEdits[1]->Value(), 9);
        EXPECT_TRUE(d.RadioButton2->isChecked());
        EXPECT_FALSE(d.DialEdits[2]->isEnabled());
        return ClickCancel(d);
    });
}

// Damaged animations: no frames, a damaged cell in the only frame, an end frame
// without cells. With the first-opening values each whole-animation dialog has
// nothing to do: OK leaves the copy as it was and reads nothing out of bounds.
TEST_F(EDAnimationDialogs, DamagedAnimationsPassUntouched) {
    const std::function<void(TNoxAnimationItem&)> shapes[] = {
        [](TNoxAnimationItem& a) { a.SetFrameCount(0); },
        [](TNoxAnimationItem& a) {
            a.SetFrameCount(1);
            TNoxAnimationCellItem& c = a.Frames[0].Cells.Append();
            // Extreme values that must come through OK unaltered; arithmetic on them or fitting
            // them to a range would change the saved bytes.
            c.X = INT32_MAX;
            c.Zoom = -5;
            c.CellIndex = 40;
            a.Timings.Append().Frame = -2;
            a.Timings.Append().Frame = 900;
        },
        [](TNoxAnimationItem& a) {
            a.SetFrameCount(2);
            a.Frames[0].Cells.Append().Y = INT32_MIN;
            a.Scope = 3;
            a.YBase = 7;
        },
    };
    for (size_t k = 0; k < std::size(shapes); ++k) {
        SCOPED_TRACE(k);
        // Each accepted dialog stores its values, so without the reset the later shapes would open
        // with what the earlier ones left instead of the first-opening values.
        ResetDataBaseMemory();
        TFormEDAnimationComplement tween(&Owner);
        TFormEDAnimationManyCell bulk(&Owner);
        TFormEDAnimationFrameTool tool(&Owner);
        // Each dialog works on its own animation, so the shape is applied three times and the
        // bytes are kept per dialog, in the same order.
        TNoxAnimationItem* copies[] = {&tween.Animation, &bulk.Animation, &tool.Animation};
        std::vector<TBytes> before;
        for (TNoxAnimationItem* a : copies) {
            shapes[k](*a);
            before.push_back(FieldBytes(*a));
        }
        // With at most two frames there is nothing between the ends to fill in. The mrOk check
        // matters: unchanged bytes after a Cancel would prove nothing.
        EXPECT_EQ(RunModally<TFormEDAnimationComplement>(tween, [](auto& d) { return ClickOk(d); }), mrOk);
        EXPECT_EQ(RunModally<TFormEDAnimationManyCell>(bulk, [](auto& d) { return ClickOk(d); }), mrOk);
        // By default the tool copies frame 1 to the last onto target 1, which puts each frame onto
        // itself.
        EXPECT_EQ(RunModally<TFormEDAnimationFrameTool>(tool, [](auto& d) { return ClickOk(d); }), mrOk);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(FieldBytes(*copies[i]), before[i]) << i;
    }
}

} // namespace
} // namespace zevtest
