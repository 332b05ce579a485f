/*
 * Prepares a database window that shows a known battle animation with one cell selected.
 * AnimationPageWindow first overwrites the sample data, then opens the window, lets its events run
 * and drives the page by a row choice and a mouse click. AnimationPageOf gives typed access to the
 * page, and DialogOfPage reverses the ownership so that a dialog keeps its window alive.
 */
#include "AnimationSample.h"

#include "DataBaseWindow.h"

#include "database/DataBase.h"
#include "database/DataBaseMemory.h"
#include "database/animation/EDAnimation.h"

#include "controls/ScrollFrame.h"
#include "platform/Cp936.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Animation.h"

#include <QApplication>
#include <QListWidget>

#include <stdexcept>

namespace zevscreens {
namespace {

// Returns the new cell so that a caller can set further fields, as is done for the toned one.
zev::TNoxAnimationCellItem& PutCell(zev::TNoxAnimationPatternItem& frame, int pattern, int x, int y, int zoom) {
    zev::TNoxAnimationCellItem& cell = frame.Cells.Append();
    cell.Visible = 1;
    cell.CellIndex = pattern;
    cell.X = x;
    cell.Y = y;
    cell.Zoom = zoom;
    return cell;
}

void SampleAnimation(zev::TNoxDataBase& db) {
    // Reset runs only when there are fewer than three animations; a larger list keeps its other
    // entries and only the first is overwritten.
    if (db.Animation.Count() < 3) db.Animation.Reset(3);
    zev::TNoxAnimationItem& a = db.Animation[0];
    a.Name = zev::Utf8ToCp936("火焰爆发");
    a.AnimFile = "burst";
    a.LargePicture = 0;
    a.Scope = 0;
    a.YBase = 1;
    a.SetFrameCount(12);
    // Clears what the frames may already hold, so that running this twice on one database does not
    // double the cells.
    for (int f = 0; f < a.FrameCount(); ++f) a.Frames.Items(f)->Cells.Clear();
    // Items counts from 0 while the timing rows count frames from 1: Items(2) is frame 3.
    PutCell(*a.Frames.Items(2), 1, -24, 8, 80);
    PutCell(*a.Frames.Items(2), 2, 24, -8, 80);
    PutCell(*a.Frames.Items(3), 3, -40, 0, 100);
    // The position 32, -16 is the one AnimationPageWindow clicks, so the two have to change
    // together.
    zev::TNoxAnimationCellItem& toned = PutCell(*a.Frames.Items(3), 4, 32, -16, 120);
    toned.ToneR = 150;
    toned.ToneB = 60;
    toned.Transparency = 25;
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

// Deletes the window when the dialog it belongs to goes.
class TWindowKeeper : public QObject {
public:
    // The keeper is a child of the dialog. Qt deletes children in the base destructor, after the
    // dialog's own destructor has run, so the window is still there while the dialog tears itself
    // down.
    TWindowKeeper(QObject* dialog, std::unique_ptr<zev::TFormDataBase> window)
        : QObject(dialog), FWindow(std::move(window)) {}

private:
    std::unique_ptr<zev::TFormDataBase> FWindow;
};

} // namespace

std::unique_ptr<zev::TFormDataBase> AnimationPageWindow(TSampleProject& project) {
    // The data has to be complete before the window is made on it.
    SampleAnimation(project.DataBase());
    zev::ResetDataBaseMemory();
    auto window = DataBaseWindowOn(project, 8);
    // The page is made when the window shows.
    window->show();
    // Runs the pending events so that the page exists; without it AnimationPageOf could find none
    // and throw.
    QApplication::processEvents();
    zev::TFormEDAnimation& page = AnimationPageOf(*window);
    // Row 3 counts from 0 and is frame 4, the one with three cells.
    page.ListBox1->setCurrentRow(3);
    page.AnimationArea->setFocus();
    // The offsets 32 and -16 from the page's origin are those of the toned cell.
    const QPoint at(page.X0 + 32, page.OriginY - 16);
    // Press and release at the same point make a click without a drag, so the cell is not moved.
    page.AnimationAreaMouseDown(Qt::LeftButton, at, {}, at);
    page.AnimationAreaMouseUp(Qt::LeftButton, at, at);
    return window;
}

zev::TFormEDAnimation& AnimationPageOf(zev::TFormDataBase& window) {
    // The cast gives null both for no page and for a page of another kind, and both end in the
    // exception.
    auto* page = dynamic_cast<zev::TFormEDAnimation*>(window.Page());
    if (!page) throw std::runtime_error("the database window did not open on the animation page");
    return *page;
}

std::unique_ptr<QWidget> DialogOfPage(std::unique_ptr<zev::TFormDataBase> window, std::unique_ptr<QWidget> dialog) {
    if (!dialog) throw std::runtime_error("the animation page made no dialog");
    // Taking the dialog out of its parent keeps the window from deleting it as well. The flags are
    // passed again because setParent would otherwise reset them.
    dialog->setParent(nullptr, dialog->windowFlags());
    new TWindowKeeper(dialog.get(), std::move(window));
    return dialog;
}

} // namespace zevscreens
