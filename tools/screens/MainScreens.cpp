// The main window on the sample project, reopened as the last project the way the
// editor starts: its map painted, the lower layer, the pen tool with a 2 x 2 pen over
// the map.
#include "ScreenRegistry.h"

#include "ZEV_RT/EditorUtils.h"
#include "ZEV_RT/RuntimeData.h"
#include "controls/Action.h"
#include "editor/ChipSelector.h"
#include "editor/DataModule1.h"
#include "editor/MainUnit.h"
#include "editor/MapEditor.h"

#include <QApplication>

#include <filesystem>

using zevscreens::TSampleProject;

namespace {

std::unique_ptr<QWidget> MainWindow(TSampleProject& project) {
    const std::filesystem::path folder = std::filesystem::path(project.Folder()).parent_path();
    // The window keeps its settings and its temporary folder: both go into the
    // sample's folder, never into the user's.
    const std::filesystem::path private_ = folder / "main-window";
    std::filesystem::create_directories(private_ / "tmp");
    qputenv("ZEV_REGISTRY_DIR", QByteArray::fromStdString((private_ / "registry").string()));
    qputenv("TMPDIR", QByteArray::fromStdString((private_ / "tmp").string()));
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", QByteArrayLiteral("dummy"));

    // The project as the editor finds it: its database file, its title, and recorded
    // as the project last open under the base path.
    project.DataBase().SaveToFile(project.Folder() + "ZEV_RT.ndb");
    zev::WriteGameTitle(project.Folder(), "Sample");
    zev::SetProjectFolder("");
    zev::SetProjectBasePath(folder.parent_path().string());
    zev::SetOpenedProjectFolder(folder.filename().string());

    // The menu and tool-bar pictures, made after the window as at start-up.
    auto window = std::make_unique<zev::TFormNoxMain>();
    static zev::TDataModule1 dataModule;
    window->resize(800, 600);
    zev::TMapEditor& editor = window->MapEditorForm->Editor();
    window->Action_MapModeLayer1->trigger();
    window->Action_MapToolPen->trigger();
    window->ChipSelectorForm->Palette().SetBlock({1, 3, 3, 5});
    window->ChipPicked();
    QApplication::processEvents();
    editor.PaintBoxMouseMove(9 * 32 + 8, 7 * 32 + 8, {});
    window->UpdateActions();
    return window;
}

} // namespace

ZEV_SCREEN(TFormNoxMain, MainWindow);
