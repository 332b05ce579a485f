// The main window's side of projects: filling a new project, loading and unloading
// one, and the question before a project is closed or the editor ends.
#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"
#include "ZEV_RT/RuntimeData.h"
#include "controls/Action.h"
#include "editor/ChipSelector.h"
#include "editor/MainUnit.h"
#include "editor/MapEditor.h"
#include "editor/MapTree.h"
#include "editor/ProjectManager.h"
#include "editor/core/ProjectContent.h"
#include "platform/MessageBox.h"

#include <QLabel>

namespace zev {

namespace {

constexpr const char* kSaveMapsQuestion = "是否保存地图的编辑结果？";

// The ini values of the editor's mode and of its cell size.
int IniEditMode(int mode) { return mode == emUpper ? 1 : mode == emEvent ? 2 : 0; }
int IniEditZoom(int cellSize) { return cellSize == 4 ? 3 : cellSize == 8 ? 2 : cellSize == 16 ? 1 : 0; }

} // namespace

void TFormNoxMain::DoProjectCreate(TProjectManager&, const std::string& title, bool& success) {
    repaint();
    success = CreateProjectContent(ProjectFolder(), title, GetApplicationPath(), *MapTree, *Map);
}

void TFormNoxMain::DoProjectOpen(TProjectManager&, bool& success) {
    repaint();
    Map->CharSetGraphics.Clear();
    GlobalDataBase()->LoadFromProject();
    MapTreeForm->LoadTree();
    ChipSelectorForm->Palette().ResetAll();
    const int mode = ReadMapEditMode(ProjectFolder());
    const int zoom = ReadMapEditZoom(ProjectFolder());
    for (TAction* action : ModeActions()) action->setEnabled(true);
    for (TAction* action : ScaleActions()) action->setEnabled(true);
    Action_MapModeExecute(mode == 1 ? 2 : mode == 2 ? 3 : 1);
    Action_MapScaleExecute(zoom >= 1 && zoom <= 3 ? zoom + 1 : 1);
    Action_MapToolPen->setEnabled(true);
    Action_MapToolExecute(3);
    success = true;
}

void TFormNoxMain::DoProjectClose(TProjectManager&) {
    GlobalDataBase()->Reset();
    MapTreeForm->ClearTree();
    MapEditorForm->Editor().SetEditMode(emNone);
    ChipSelectorForm->Palette().SetMode(emNone);
    Map->FreeChipGraphic();
    StatusMapName.clear();
    StatusPanels[1]->clear();
    StatusPanels[2]->clear();
}

bool TFormNoxMain::QueryCloseProject() {
    if (!ProjectManager || !ProjectManager->IsOpen()) return true;
    bool result = true;
    if (MapTreeForm->IsModified()) {
        const int answer = ShowMessageBox(kSaveMapsQuestion, MB_YESNOCANCEL | MB_ICONWARNING, this);
        if (answer == IDYES) {
            MapTreeForm->SaveAll();
            if (MapTreeForm->IsModified()) result = false;
        } else if (answer != IDNO) {
            result = false;
        }
    } else {
        // The expanded nodes and the current map are kept although they do not
        // count as changes.
        MapTree->ReadTreeView(MapTreeForm->Port());
        MapTree->SaveToProject();
    }
    const TMapEditor& editor = MapEditorForm->Editor();
    try {
        WriteMapEditSettings(ProjectFolder(), IniEditMode(editor.EditMode), IniEditZoom(editor.CellSize));
    } catch (const std::exception&) {
        // A project ini file that cannot be written is no reason to keep the editor open.
    }
    return result;
}

} // namespace zev
