#pragma once
// TFormNoxMain: the editor's main window and the owner of the editor's state: the one
// database, the open project's map tree, the one edited map, the temporary folder
// ZEV_TEMP and the project manager. It embeds the map editor, the chip palette and the
// map tree view, wires their notifications to itself, carries the menus, the tool bars,
// the 31 actions (MainActions.h) and the status bar, and asks about unsaved maps before
// a project is closed or the editor ends.
#include "controls/NoxBase.h"

#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class QLabel;
class QMenuBar;
class QStatusBar;
class QTimer;
class QToolBar;

namespace zev {

class TAction;
class TCBTHooker;
class TFormAnimator;
class TFormArranger;
class TFormChipSelector;
class TFormFindResult;
class TFormMapEditor;
class TFormMapTree;
class TNoxDataBase;
class TNoxMap;
class TNoxMapTree;
class TProjectManager;
class TSmartSplitter;
struct TMainActionDef;

class TFormNoxMain : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormNoxMain(QWidget* parent = nullptr);
    ~TFormNoxMain() override;

    // --- The window's state ---
    std::string TempFolder; // GetTempDir() + "ZEV_TEMP", without a trailing '/'
    std::unique_ptr<TProjectManager> ProjectManager;
    TFormMapEditor* MapEditorForm = nullptr;
    TFormChipSelector* ChipSelectorForm = nullptr;
    TFormMapTree* MapTreeForm = nullptr;
    TNoxMapTree* MapTree = nullptr;
    TNoxMap* Map = nullptr;
    std::string StatusMapName; // code page 936
    bool FullScreen = true;
    bool ShowTitle = false;
    // The hidden search window the start-up makes after the main window; the search
    // command stays disabled until it is set.
    TFormFindResult* FindResultForm = nullptr;
    void SetFindResultForm(TFormFindResult* form);

    // --- Components ---
    QMenuBar* MainMenu = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QToolBar* ToolBar2 = nullptr;
    QWidget* Panel1 = nullptr;
    QWidget* Panel2 = nullptr;
    QWidget* Panel3 = nullptr;
    TSmartSplitter* Splitter1 = nullptr;
    TSmartSplitter* Splitter2 = nullptr;
    QLabel* Image3 = nullptr;
    QStatusBar* StatusBar = nullptr;
    std::array<QLabel*, 3> StatusPanels{};
    TFormArranger* FormArranger = nullptr;
    TCBTHooker* CBTHooker1 = nullptr;
    TFormAnimator* FormAnimator = nullptr;
    QTimer* ActionTimer = nullptr; // the light pass of UpdateActions

    // --- Actions (made from the table of MainActions.cpp) ---
    TAction* Action_ProjectNew = nullptr;
    TAction* Action_ProjectOpen = nullptr;
    TAction* Action_ProjectClose = nullptr;
    TAction* Action_ProjectPack = nullptr;
    TAction* Action_Exit = nullptr;
    TAction* Action_MapSave = nullptr;
    TAction* Action_MapRevert = nullptr;
    TAction* Action_MapModeLayer1 = nullptr;
    TAction* Action_MapModeLayer2 = nullptr;
    TAction* Action_MapModeEvent = nullptr;
    TAction* Action_MapScale1 = nullptr;
    TAction* Action_MapScale2 = nullptr;
    TAction* Action_MapScale3 = nullptr;
    TAction* Action_MapScale4 = nullptr;
    TAction* Action_ToolDataBase = nullptr;
    TAction* Action_ToolMaterial = nullptr;
    TAction* Action_ToolSelectMusic = nullptr;
    TAction* Action_ToolFind = nullptr;
    TAction* Action_GameTestPlay = nullptr;
    TAction* Action_GameFullScreen = nullptr;
    TAction* Action_GameShowTitle = nullptr;
    TAction* Action_HelpContents = nullptr;
    TAction* Action_HelpAbout = nullptr;
    TAction* Action_MapToolUndo = nullptr;
    TAction* Action_MapToolSelect = nullptr;
    TAction* Action_MapToolZoom = nullptr;
    TAction* Action_MapToolPen = nullptr;
    TAction* Action_MapToolRect = nullptr;
    TAction* Action_MapToolEllipse = nullptr;
    TAction* Action_MapToolSeedFill = nullptr;

    // The actions in table order.
    const std::vector<TAction*>& Actions() const { return FActions; }
    // Runs an action's handler as a command (exceptions to the application handler,
    // then the action states); what the menus, tool buttons and shortcuts do.
    void Execute(TAction* action);

    // --- Action handlers (MainHandlers.cpp) ---
    void Action_ProjectNewExecute();
    void Action_ProjectOpenExecute();
    void Action_ProjectCloseExecute();
    void Action_ProjectPackExecute();
    void Action_ExitExecute();
    void Action_MapSaveExecute();
    void Action_MapRevertExecute();
    void Action_MapModeExecute(int tag);
    void Action_MapScaleExecute(int tag);
    void Action_MapToolExecute(int tag);
    void Action_ToolDataBaseExecute();
    void Action_ToolMaterialExecute();
    void Action_ToolSelectMusicExecute();
    void Action_ToolFindExecute();
    void Action_GameTestPlayExecute();
    void Action_GameFullScreenExecute();
    void Action_GameShowTitleExecute();
    void Action_HelpContentsExecute();
    void Action_HelpAboutExecute();
    void Action_MapToolUndoExecute();
    // The save prompt of pack and test play: answers whether the command goes on.
    bool SaveMapsPrompt();

    // --- Notification handlers (MainNotify.cpp) ---
    void MapSelected();
    void ChipPicked();
    void ViewResized();
    void UpdateStatus();
    void BrushPicked();
    void ModeToggled();
    void Zoomed();

    // --- Projects (MainProjects.cpp) ---
    void DoProjectCreate(TProjectManager& sender, const std::string& title, bool& success);
    void DoProjectOpen(TProjectManager& sender, bool& success);
    void DoProjectClose(TProjectManager& sender);
    bool QueryCloseProject();

    // --- Life cycle ---
    void FormCreate();
    void FormShow();
    void FormCloseQuery(bool& canClose);
    void FormDestroy();
    void UpdateActions();

    // --- Application events ---
    // An exception that left a command: the program's one handler (HandleException:
    // out of memory shows "记忆空间不足" and ends the program; anything else shows its
    // message and the editor goes on).
    static void ApplicationEventsException(const std::exception& error);
    // The application lost the focus: drags of the editor and the palette end.
    void ApplicationEventsDeactivate();
    // The long part of a hint for the first status panel.
    void ApplicationEventsHint(const QString& longHint);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Escape and the dialog's reject never close the main window.
    void reject() override {}

private:
    void BuildLayout();
    void BuildActions();
    void ApplyActionImages();
    std::array<TAction*, 3> ModeActions() const {
        return {Action_MapModeLayer1, Action_MapModeLayer2, Action_MapModeEvent};
    }
    std::array<TAction*, 4> ScaleActions() const {
        return {Action_MapScale1, Action_MapScale2, Action_MapScale3, Action_MapScale4};
    }
    std::array<TAction*, 6> ToolActions() const {
        return {Action_MapToolSelect, Action_MapToolZoom,    Action_MapToolPen,
                Action_MapToolRect,   Action_MapToolEllipse, Action_MapToolSeedFill};
    }
    // Clears the check marks of a group and marks the action of the tag (1-based; none
    // for another tag).
    static void CheckOnly(std::span<TAction* const> group, int tag);
    TAction* ActionOf(const TMainActionDef& def) const;

    std::unique_ptr<TNoxMapTree> FMapTree;
    std::unique_ptr<TNoxMap> FMap;
    std::unique_ptr<TNoxDataBase> FDataBase;
    TNoxDataBase* FOldDataBase = nullptr;
    std::vector<TAction*> FActions;
    bool FImagesApplied = false;
    bool FDestroyed = false;
};

} // namespace zev
