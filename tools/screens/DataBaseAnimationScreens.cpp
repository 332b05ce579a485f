// The database window on the battle animation page: a sample animation of 12 frames on
// "burst" with cells in frames 3 and 4 and three timing rows, shown on frame 4 with a
// cell selected.
#include "ScreenRegistry.h"

#include "database/DataBase.h"
#include "database/DataBaseMemory.h"
#include "database/EDAnimation.h"

#include "controls/ScrollFrame.h"
#include "platform/Cp936.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Animation.h"

#include <QListWidget>
#include <QTimer>

using zev::TFormDataBase;
using zevscreens::TSampleProject;

namespace {

void PutCell(zev::TNoxAnimationPatternItem& frame, int pattern, int x, int y, int zoom) {
    zev::TNoxAnimationCellItem& cell = frame.Cells.Append();
    cell.Visible = 1;
    cell.CellIndex = pattern;
    cell.X = x;
    cell.Y = y;
    cell.Zoom = zoom;
}

// The first animation of the sample: "burst" over 12 frames.
void SampleAnimation(zev::TNoxDataBase& db) {
    if (db.Animation.Count() < 3) db.Animation.Reset(3);
    zev::TNoxAnimationItem& a = db.Animation[0];
    a.Name = zev::Utf8ToCp936("火焰爆发");
    a.AnimFile = "burst";
    a.LargePicture = 0;
    a.Scope = 0;
    a.YBase = 1;
    a.SetFrameCount(12);
    PutCell(*a.Frames.Items(2), 1, -24, 8, 80);
    PutCell(*a.Frames.Items(2), 2, 24, -8, 80);
    PutCell(*a.Frames.Items(3), 3, -40, 0, 100);
    PutCell(*a.Frames.Items(3), 4, 32, -16, 120);
    PutCell(*a.Frames.Items(3), 5, 0, 24, 60);
    a.Timings.Clear();
    zev::TNoxAnimationTimingItem& sound = a.Timings.Append();
    sound.Frame = 1;
    sound.Sound.Name = "hit";
    zev::TNoxAnimationTimingItem& flash = a.Timings.Append();
    flash.Frame = 4;
    flash.FlashScope = 1;
    flash.FlashR = 31;
    flash.FlashG = 24;
    flash.FlashB = 8;
    flash.FlashV = 20;
    zev::TNoxAnimationTimingItem& shake = a.Timings.Append();
    shake.Frame = 6;
    shake.Shake = 2;
    a.Changed = true;
}

std::unique_ptr<QWidget> Animation(TSampleProject& project) {
    SampleAnimation(project.DataBase());
    zev::ResetDataBaseMemory();
    zev::DataBaseMemory().Tab = 8;
    auto window = std::make_unique<TFormDataBase>();
    window->MapTree = &project.Tree();
    window->Map = &project.Map();
    QObject::connect(window.get(), &QObject::destroyed, [&project] { project.Map().LoadChipGraphic(); });
    auto* shown = window.get();
    // The page is made when the window shows: frame 4 and its second cell are taken
    // then, as a user would.
    QTimer::singleShot(0, shown, [shown] {
        if (auto* page = dynamic_cast<zev::TFormEDAnimation*>(shown->Page())) {
            page->ListBox1->setCurrentRow(3);
            page->AnimationArea->setFocus();
            const QPoint at(page->X0 + 32, page->OriginY - 16);
            page->AnimationAreaMouseDown(Qt::LeftButton, at, {}, at);
            page->AnimationAreaMouseUp(Qt::LeftButton, at, at);
        }
    });
    return window;
}

} // namespace

ZEV_SCREEN(TFormEDAnimation, Animation);
