// The six dialogs of the battle animation page, each made by the page on the sample
// animation as its button or menu opens it: the frame count, the timing row with the
// target flash, the selected (toned) cell, the tween, the bulk settings and the frame
// tool.
#include "AnimationSample.h"
#include "ScreenRegistry.h"

#include "database/DataBase.h"
#include "database/DataBaseMemory.h"
#include "database/animation/EDAnimation.h"
#include "database/animation/EDAnimation2.h"
#include "database/animation/EDAnimation3.h"
#include "database/animation/EDAnimation4.h"
#include "database/animation/EDAnimation5.h"
#include "database/animation/EDAnimation6.h"
#include "database/animation/EDAnimation7.h"

namespace zevscreens {
namespace {

using namespace zev;

// The dialog the page makes with Make, pictured on its own.
template <class TMake>
std::unique_ptr<QWidget> FromPage(TSampleProject& project, TMake make) {
    std::unique_ptr<TFormDataBase> window = AnimationPageWindow(project);
    std::unique_ptr<QWidget> dialog = make(AnimationPageOf(*window));
    return DialogOfPage(std::move(window), std::move(dialog));
}

std::unique_ptr<QWidget> FrameCount(TSampleProject& project) {
    return FromPage(project, [](TFormEDAnimation& page) { return page.NewFrameCountDialog(); });
}

std::unique_ptr<QWidget> Timing(TSampleProject& project) {
    return FromPage(project, [](TFormEDAnimation& page) { return page.NewTimingDialog(1); });
}

std::unique_ptr<QWidget> Cell(TSampleProject& project) {
    return FromPage(project, [](TFormEDAnimation& page) { return page.NewCellDialog(); });
}

std::unique_ptr<QWidget> Complement(TSampleProject& project) {
    return FromPage(project,
                    [](TFormEDAnimation& page) { return page.NewAnimationDialog<TFormEDAnimationComplement>(); });
}

// Frames 3 and 4 marked, slots 1 to 3, the zoom and the tone on.
std::unique_ptr<QWidget> ManyCell(TSampleProject& project) {
    return FromPage(project, [](TFormEDAnimation& page) {
        TAnimationDialogMemory& m = DataBaseMemory().AnimationDialogs;
        m.BulkMarks[2] = m.BulkMarks[3] = true;
        m.BulkSlots[0] = m.BulkSlots[1] = m.BulkSlots[2] = true;
        m.BulkOptions.Zoom = m.BulkOptions.Tone = true;
        m.BulkValues.Zoom = 150;
        m.BulkValues.ToneR = 160;
        m.BulkValues.ToneS = 40;
        return page.NewAnimationDialog<TFormEDAnimationManyCell>();
    });
}

std::unique_ptr<QWidget> FrameTool(TSampleProject& project) {
    return FromPage(project,
                    [](TFormEDAnimation& page) { return page.NewAnimationDialog<TFormEDAnimationFrameTool>(); });
}

} // namespace

ZEV_SCREEN(TFormEDAnimationFrameMax, FrameCount);
ZEV_SCREEN(TFormEDAnimationTiming, Timing);
ZEV_SCREEN(TFormEDAnimationCell, Cell);
ZEV_SCREEN(TFormEDAnimationComplement, Complement);
ZEV_SCREEN(TFormEDAnimationManyCell, ManyCell);
ZEV_SCREEN(TFormEDAnimationFrameTool, FrameTool);

} // namespace zevscreens
