// The map editor in event mode and with a lifted selection, on the sample project's
// map, embedded in a plain host window of 640 x 480.
#include "ScreenRegistry.h"

#include "editor/MapEditor.h"

#include <QApplication>

using zevscreens::TSampleProject;

namespace {

zev::TFormMapEditor* OpenEditor(TSampleProject& project, std::unique_ptr<QWidget>& host, int mode, int tool) {
    auto* form = new zev::TFormMapEditor;
    host = zevscreens::EmbedForm(form, 640, 480);
    zev::TMapEditor& editor = form->Editor();
    editor.Clock = [] { return uint32_t(0); }; // the ants at counter 0
    editor.MapTree = &project.Tree();
    editor.Map = &project.Map();
    editor.Reload();
    editor.SetEditMode(mode);
    editor.SetTool(tool);
    return form;
}

// The whole 40 x 30 map at 16 pixels: the grid, the two events, the four start
// marks and the cursor frame on the chest.
std::unique_ptr<QWidget> Events(TSampleProject& project) {
    std::unique_ptr<QWidget> host;
    zev::TMapEditor& editor = OpenEditor(project, host, zev::emEvent, zev::etPen)->Editor();
    editor.SetCellSize(16);
    const zev::TPoint chest{16 * 16 + 8 - editor.ViewX, 6 * 16 + 8 - editor.ViewY};
    editor.PaintBoxMouseDown(zev::TMouseButton::Left, chest.X, chest.Y, {});
    editor.DummyPaintBoxMouseUp({});
    QApplication::processEvents();
    return host;
}

// The select tool: the block from (3, 4) to (9, 9) lifted, with its ants.
std::unique_ptr<QWidget> Selection(TSampleProject& project) {
    std::unique_ptr<QWidget> host;
    zev::TMapEditor& editor = OpenEditor(project, host, zev::emLower, zev::etSelect)->Editor();
    auto corner = [&editor](int col, int row) {
        return zev::TPoint{col * editor.CellSize - editor.ViewX, row * editor.CellSize - editor.ViewY};
    };
    const zev::TPoint from = corner(3, 4), to = corner(9, 9);
    QApplication::processEvents(); // moves wait for the pending paint
    editor.PaintBoxMouseDown(zev::TMouseButton::Left, from.X, from.Y, {});
    QApplication::processEvents();
    editor.DummyPaintBoxMouseMove(to.X, to.Y, {});
    editor.DummyPaintBoxMouseUp({});
    QApplication::processEvents();
    return host;
}

} // namespace

static const zevscreens::TScreenRegistrar gScreenMapEditorEvents("TFormMapEditor-events", Events);
static const zevscreens::TScreenRegistrar gScreenMapEditorSelection("TFormMapEditor-selection", Selection);
