// The main window's commands.
#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/RuntimeData.h"
#include "controls/Action.h"
#include "controls/Placement.h"
#include "editor/AboutBox.h"
#include "editor/ChipSelector.h"
#include "editor/FindResult.h"
#include "editor/MainRunners.h"
#include "editor/MainUnit.h"
#include "editor/MapEditor.h"
#include "editor/MapTree.h"
#include "editor/MaterialBase.h"
#include "editor/ProjectManager.h"
#include "editor/SelMusic.h"
#include "editor/TestPlay.h"
#include "platform/qt/Help.h"
#include "platform/qt/QtText.h"
#include <QLabel>

namespace zev {

namespace {

// The contents of the help: "index.html" of the help folder.
constexpr int kHelpContentsTopic = 0;

constexpr const char* kSaveMapsQuestion = "是否保存地图的编辑结果？";
constexpr const char* kRevertMapsQuestion = "是否取消选择地图的编辑结果？";

// The second status panel's text of each edit mode (tags 1..3).
constexpr const char* kModeTexts[] = {"下层元件编辑模式", "上层元件编辑模式", "地图事件编辑模式"};

} // namespace

void TFormNoxMain::Action_ProjectNewExecute() { ProjectManager->NewProject(); }

void TFormNoxMain::Action_ProjectOpenExecute() { ProjectManager->OpenProjectDialog(); }

void TFormNoxMain::Action_ProjectCloseExecute() {
    // A false answer from QueryCloseProject leaves the project open.
    if (QueryCloseProject()) ProjectManager->CloseProject();
}

void TFormNoxMain::Action_ProjectPackExecute() {
    // Packing goes on only with no unsaved map edits left; declining to save cancels the packing
    // too.
    if (!SaveMapsPrompt()) return;
    ProjectManager->PackProject();
}

void TFormNoxMain::Action_ExitExecute() { close(); }

void TFormNoxMain::Action_MapSaveExecute() {
    THostBusyCursor busy(MapEditorForm->Editor().Host());
    MapTreeForm->SaveAll();
    // Emptying the ring means undo cannot step back past a save. SaveMapsPrompt also saves through
    // this method, so the undo steps are gone after its save as well.
    MapEditorForm->Editor().UndoRing.Depth = 0;
}

void TFormNoxMain::Action_MapRevertExecute() {
    // Any answer but Yes, closing the box included, keeps the edits.
    if (ShowMessageBox(kRevertMapsQuestion, MB_YESNO | MB_ICONQUESTION, this) != IDYES) return;
    TMapEditor& editor = MapEditorForm->Editor();
    editor.ClearSelection();
    MapEditorForm->repaint();
    // Reading the tree again drops the temporary copies, so every unsaved edit goes.
    MapTreeForm->LoadTree();
    // The snapshots belong to the edits just dropped, so they go before the editor reloads;
    // otherwise undo could bring discarded work back.
    editor.UndoRing.Depth = 0;
    editor.Reload();
}

void TFormNoxMain::Action_MapModeExecute(int tag) {
    // The tag also indexes kModeTexts, so this check keeps tag - 1 within 0 to 2. Tag 3, for
    // instance, sets edit mode 2 and shows the third text.
    if (tag < 1 || tag > 3) return;
    THostBusyCursor busy(MapEditorForm->Editor().Host());
    TMapEditor& editor = MapEditorForm->Editor();
    editor.SetEditMode(tag - 1);
    ChipSelectorForm->Palette().SetMode(editor.EditMode);
    StatusPanels[1]->setText(Utf8(kModeTexts[tag - 1]));
    // Entering the event mode discards the undo steps; switching between the two layers keeps
    // them.
    if (tag == 3) editor.UndoRing.Depth = 0;
    CheckOnly(ModeActions(), tag);
}

void TFormNoxMain::Action_MapScaleExecute(int tag) {
    if (tag < 1 || tag > 4) return;
    THostBusyCursor busy(MapEditorForm->Editor().Host());
    // Halves the cell size with each tag: 1 gives 32, 2 gives 16, 3 gives 8 and 4 gives 4.
    MapEditorForm->Editor().SetCellSize(32 >> (tag - 1));
    CheckOnly(ScaleActions(), tag);
}

void TFormNoxMain::Action_MapToolExecute(int tag) {
    if (tag < 1 || tag > 6) return;
    MapEditorForm->Editor().SetTool(tag - 1);
    CheckOnly(ToolActions(), tag);
}

// Returns true when nothing is unsaved or the save succeeded. No does not mean going on without
// saving: it returns false, and the calling command stops.
bool TFormNoxMain::SaveMapsPrompt() {
    if (MapTreeForm->IsModified()) {
        if (ShowMessageBox(kSaveMapsQuestion, MB_YESNO | MB_ICONWARNING, this) != IDYES) return false;
        Action_MapSaveExecute();
        // SaveAll reports no result here, so a tree that is still modified is the sign that
        // something was not saved.
        if (MapTreeForm->IsModified()) return false;
    }
    UpdateActions();
    return true;
}

void TFormNoxMain::Action_ToolDataBaseExecute() {
    // The database window's battle test reads the option from the registry.
    SetFullScreenFlag(FullScreen);
    const TDataBaseRunner runner = DataBaseRunner();
    // With no runner registered the command ends here, though the full screen option has already
    // been written.
    if (!runner) return;
    runner(*this, MapTree, Map);
    repaint();
    // The chip picture is loaded again before the editor and the palette redraw, so that both show
    // what the database window may have changed.
    Map->LoadChipGraphic();
    MapEditorForm->Editor().RedrawAll();
    ChipSelectorForm->Palette().Redraw();
}

void TFormNoxMain::Action_ToolMaterialExecute() {
    // The callback holds a plain pointer to this window, so the window must still exist whenever
    // it is called.
    OpenMaterialManager(*this, [this] {
        repaint();
        Map->LoadChipGraphic();
        // The character pictures are emptied before loading, so none from before the material
        // change stays behind.
        Map->CharSetGraphics.Clear();
        Map->LoadCharGraphics();
        MapEditorForm->Editor().RedrawAll();
        ChipSelectorForm->Palette().Redraw();
    });
}

void TFormNoxMain::Action_ToolSelectMusicExecute() {
    TFormSelMusic picker(this);
    CenterPickerOnOwner(picker, *this);
    // Has to be set before ShowModal, which returns only once the picker closes. Nothing is read
    // from the picker afterwards.
    picker.ViewOnly = true;
    picker.ShowModal();
}

void TFormNoxMain::Action_ToolFindExecute() {
    // Without the search window the command does nothing, matching the FindWindow need in its
    // action row.
    if (FindResultForm) OpenFindSearch(*FindResultForm, *this);
}

void TFormNoxMain::Action_GameTestPlayExecute() {
    // As with packing, declining to save the maps cancels the test play.
    if (!SaveMapsPrompt()) return;
    RunTestPlay(*this, ProjectFolder(), ShowTitle, FullScreen);
}

void TFormNoxMain::Action_GameFullScreenExecute() {
    // The field is flipped first and the check mark follows it. Test play and the database command
    // read the field, not the mark.
    FullScreen = !FullScreen;
    Action_GameFullScreen->setChecked(FullScreen);
}

void TFormNoxMain::Action_GameShowTitleExecute() {
    ShowTitle = !ShowTitle;
    Action_GameShowTitle->setChecked(ShowTitle);
}

void TFormNoxMain::Action_HelpContentsExecute() { ShowHelp(kHelpContentsTopic); }

void TFormNoxMain::Action_HelpAboutExecute() { ShowAboutBox(*this); }

void TFormNoxMain::Action_MapToolUndoExecute() { MapEditorForm->Editor().Undo(); }

} // namespace zev
