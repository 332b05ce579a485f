// The six dialogs of the battle animation page, each on the sample animation: twelve
// frames on "burst", three cells in frame 4 and two in frame 3, and timing rows with a
// sound, a target flash and a screen shake.
#include "ScreenRegistry.h"

#include "database/DataBaseMemory.h"
#include "database/EDAnimation2.h"
#include "database/EDAnimation3.h"
#include "database/EDAnimation4.h"
#include "database/EDAnimation5.h"
#include "database/EDAnimation6.h"
#include "database/EDAnimation7.h"

#include "ZEV_RT/ND_Animation.h"

namespace zevscreens {
namespace {

using namespace zev;

void AddCell(TNoxAnimationPatternItem& frame, int pattern, int x, int y, int zoom) {
    TNoxAnimationCellItem& c = frame.Cells.Append();
    c.CellIndex = pattern;
    c.X = x;
    c.Y = y;
    c.Zoom = zoom;
}

void SampleAnimation(TNoxAnimationItem& a) {
    a.Name = "burst";
    a.AnimFile = "burst";
    a.SetFrameCount(12);
    AddCell(a.Frames[2], 2, -24, -8, 100);
    AddCell(a.Frames[2], 3, 32, 16, 80);
    AddCell(a.Frames[3], 4, 0, -16, 120);
    AddCell(a.Frames[3], 5, -48, 24, 100);
    TNoxAnimationCellItem& toned = a.Frames[3].Cells.Append();
    toned.CellIndex = 6;
    toned.X = 56;
    toned.ToneR = 150;
    toned.ToneB = 60;
    toned.Transparency = 25;
    TNoxAnimationTimingItem& sound = a.Timings.Append();
    sound.Frame = 1;
    sound.Sound.Name = "hit";
    TNoxAnimationTimingItem& flash = a.Timings.Append();
    flash.Frame = 4;
    flash.FlashScope = 1;
    flash.FlashR = 31;
    flash.FlashG = 20;
    flash.FlashB = 8;
    flash.FlashV = 24;
    TNoxAnimationTimingItem& shake = a.Timings.Append();
    shake.Frame = 6;
    shake.Shake = 2;
}

std::unique_ptr<QWidget> FrameCount(TSampleProject&) {
    auto dialog = std::make_unique<TFormEDAnimationFrameMax>();
    dialog->FrameCount = 12;
    return dialog;
}

// The row with the target flash.
std::unique_ptr<QWidget> Timing(TSampleProject&) {
    TNoxAnimationItem a;
    SampleAnimation(a);
    auto dialog = std::make_unique<TFormEDAnimationTiming>();
    dialog->FrameCount = a.FrameCount();
    dialog->Row.Assign(a.Timings[1]);
    return dialog;
}

// The toned cell of frame 4.
std::unique_ptr<QWidget> Cell(TSampleProject&) {
    TNoxAnimationItem a;
    SampleAnimation(a);
    auto dialog = std::make_unique<TFormEDAnimationCell>();
    dialog->Cell.Assign(a.Frames[3].Cells[2]);
    return dialog;
}

std::unique_ptr<QWidget> Complement(TSampleProject&) {
    auto dialog = std::make_unique<TFormEDAnimationComplement>();
    SampleAnimation(dialog->Animation);
    return dialog;
}

// Frames 3 and 4 marked, slots 1 to 3, the zoom and the tone on.
std::unique_ptr<QWidget> ManyCell(TSampleProject&) {
    TAnimationDialogMemory& m = DataBaseMemory().AnimationDialogs;
    m.BulkMarks[2] = m.BulkMarks[3] = true;
    m.BulkSlots[0] = m.BulkSlots[1] = m.BulkSlots[2] = true;
    m.BulkOptions.Zoom = m.BulkOptions.Tone = true;
    m.BulkValues.Zoom = 150;
    m.BulkValues.ToneR = 160;
    m.BulkValues.ToneS = 40;
    auto dialog = std::make_unique<TFormEDAnimationManyCell>();
    SampleAnimation(dialog->Animation);
    return dialog;
}

std::unique_ptr<QWidget> FrameTool(TSampleProject&) {
    auto dialog = std::make_unique<TFormEDAnimationFrameTool>();
    SampleAnimation(dialog->Animation);
    return dialog;
}

} // namespace

ZEV_SCREEN(TFormEDAnimationFrameMax, FrameCount);
ZEV_SCREEN(TFormEDAnimationTiming, Timing);
ZEV_SCREEN(TFormEDAnimationCell, Cell);
ZEV_SCREEN(TFormEDAnimationComplement, Complement);
ZEV_SCREEN(TFormEDAnimationManyCell, ManyCell);
ZEV_SCREEN(TFormEDAnimationFrameTool, FrameTool);

} // namespace zevscreens
