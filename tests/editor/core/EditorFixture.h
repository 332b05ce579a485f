#pragma once
// A map editor over a recording host on a project map, driven cell by cell: presses,
// moves and releases go where the form sends them (the capture box while the editor
// holds the grab), and RefreshMouseCursor re-sends the present position.
#include "editor/core/EditorCoreTestSupport.h"
#include "editor/core/MapEditor.h"

#include <initializer_list>

namespace zevtest {

struct TEditorFixture {
    TEditorProject Project;
    TRecordingHost Host;
    zev::TMapEditor Ed{Host};
    zev::TShiftState Shift;
    TScopedRefresh Refresh{[this] { Deliver(); }};
    int CursorMoves = 0, PenPicks = 0, Toggles = 0;

    explicit TEditorFixture(int width = 20, int height = 15, uint8_t scrollType = 0) : Project(width, height) {
        Project.Map.SetScrollType(scrollType);
        Host.OnChange = [this] { Ed.MapFrameChange(); };
        Ed.OnCursorMove = [this] { ++CursorMoves; };
        Ed.OnPenPicked = [this] { ++PenPicks; };
        Ed.OnModeToggle = [this] { ++Toggles; };
        Ed.MapTree = &Project.Tree;
        Ed.Map = &Project.Map;
        Ed.MapFrameResize();
        Ed.Reload();
        Ed.SetEditMode(zev::emLower);
        Ed.SetTool(zev::etPen);
    }

    zev::TNoxMap& Map() { return Project.Map; }
    // The centre of a cell in paint-box coordinates (cells beyond the map too).
    zev::TPoint At(int col, int row) const {
        return {col * Ed.CellSize - Ed.ViewX + Ed.CellSize / 2, row * Ed.CellSize - Ed.ViewY + Ed.CellSize / 2};
    }
    void Deliver() {
        if (Ed.Captured()) Ed.DummyPaintBoxMouseMove(Host.Mouse.X, Host.Mouse.Y, Shift);
        else Ed.PaintBoxMouseMove(Host.Mouse.X, Host.Mouse.Y, Shift);
    }
    void MoveTo(int col, int row) {
        Host.Mouse = At(col, row);
        Deliver();
    }
    void Press(int col, int row, zev::TMouseButton button = zev::TMouseButton::Left) {
        Host.Mouse = At(col, row);
        if (Ed.Captured()) Ed.DummyPaintBoxMouseDown(button, Shift);
        else Ed.PaintBoxMouseDown(button, Host.Mouse.X, Host.Mouse.Y, Shift);
    }
    void Release() {
        if (Ed.Captured()) Ed.DummyPaintBoxMouseUp(Shift);
    }
    // A left-button stroke through the cells, released at the last.
    void Stroke(std::initializer_list<zev::TPoint> cells) {
        bool first = true;
        for (zev::TPoint c : cells) {
            if (first) {
                MoveTo(c.X, c.Y);
                Press(c.X, c.Y);
                first = false;
            } else {
                MoveTo(c.X, c.Y);
            }
        }
        Release();
    }
    // The pen of a mode, filled column by column from the rows given.
    void SetPen(int mode, std::initializer_list<std::initializer_list<int>> rows) {
        zev::TNoxCurrentChip& pen = Ed.Pens[size_t(mode)];
        pen.Height = int(rows.size());
        pen.Width = int(rows.begin()->size());
        int j = 0;
        for (const auto& row : rows) {
            int i = 0;
            for (int tile : row) pen.SetChip(i++, j, tile);
            ++j;
        }
        Ed.ResetPenOffset();
    }
    int Lower(int x, int y) const { return Project.Map.Lower.GetTile(x, y); }
    int Upper(int x, int y) const { return Project.Map.Upper.GetTile(x, y); }
};

} // namespace zevtest
