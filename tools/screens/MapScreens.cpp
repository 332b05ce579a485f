// The map view, the map editor and the chip palette on the sample project's map,
// each embedded in a plain host window of a fixed size.
#include "ScreenRegistry.h"

#include "editor/ChipSelector.h"
#include "editor/MapEditor.h"
#include "editor/MapViewer.h"

#include <QApplication>

using zevscreens::TSampleProject;

namespace zevscreens {

// The returned host owns the form: setParent hands the raw pointer over, so destroying the host
// deletes it and callers keep only a borrowed pointer. The form is attached before show because a
// child added to a visible parent stays hidden until shown itself. processEvents then delivers the
// pending show and resize events, so callers load their data into a form that is already laid out.
std::unique_ptr<QWidget> EmbedForm(QWidget* form, int width, int height) {
    auto host = std::make_unique<QWidget>();
    host->resize(width, height);
    form->setParent(host.get());
    form->setGeometry(0, 0, width, height);
    host->show();
    QApplication::processEvents();
    return host;
}

} // namespace zevscreens

namespace {

using zevscreens::EmbedForm;

std::unique_ptr<QWidget> MapViewer(TSampleProject& project) {
    auto* form = new zev::TFormMapViewer;
    auto host = EmbedForm(form, 640, 480);
    form->View().MapTree = &project.Tree();
    form->View().Map = &project.Map();
    form->View().Reload();
    return host;
}

std::unique_ptr<QWidget> MapEditor(TSampleProject& project) {
    auto* form = new zev::TFormMapEditor;
    auto host = EmbedForm(form, 640, 480);
    zev::TMapEditor& editor = form->Editor();
    editor.MapTree = &project.Tree();
    editor.Map = &project.Map();
    editor.Reload();
    editor.SetEditMode(zev::emLower);
    editor.SetTool(zev::etPen);
    zev::TNoxCurrentChip& pen = editor.CurrentPen();
    pen.Width = 2;
    pen.Height = 2;
    // Fills the 2 x 2 pen row by row: i = 0 and 1 put 5010 and 5011 in the top row, i = 2 and 3
    // put 5012 and 5013 below.
    for (int i = 0; i < 4; ++i) pen.SetChip(i % 2, i / 2, 5010 + i);
    editor.ResetPenOffset();
    // A made-up mouse move to pixel (456, 424), inside the 640 x 480 form and 8 pixels past a
    // multiple of 32 on both axes. It comes after the pen is set up, so the move is handled with
    // the finished pen.
    editor.PaintBoxMouseMove(14 * 32 + 8, 13 * 32 + 8, {});
    return host;
}

std::unique_ptr<QWidget> ChipSelector(TSampleProject& project) {
    auto* form = new zev::TFormChipSelector;
    auto host = EmbedForm(form, 214, 480);
    zev::TChipSelector& palette = form->Palette();
    palette.Map = &project.Map();
    palette.SetMode(0);
    palette.SetBlock({1, 3, 3, 5});
    return host;
}

} // namespace

ZEV_SCREEN(TFormMapViewer, MapViewer);
ZEV_SCREEN(TFormMapEditor, MapEditor);
ZEV_SCREEN(TFormChipSelector, ChipSelector);
