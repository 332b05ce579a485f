/*
 * Prepares a temporary project on disk and opens, times and closes database windows over it. The
 * project must be built first, since it fills the global database, saves it and sets the project
 * folder that the windows depend on.
 */
#include "DataBaseBench.h"

#include "SampleDataBase.h"

#include "database/DataBaseMemory.h"

#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/ND_System.h"
#include "ZEV_RT/RuntimeData.h"
#include "platform/TempDir.h"

#include <QApplication>

#include <filesystem>

using namespace zev;

namespace zevbench {

TDataBaseProject::TDataBaseProject(const std::string& prefix, const TCustomise& customise) {
    FFolder = MakeUniqueTempFolder(prefix);
    TNoxDataBase& db = FDataBase.DataBase();
    FillSampleDataBase(db, 5000);
    db.System.Edition = kOwnEdition;
    // An empty function is allowed and leaves the sample database as it is.
    if (customise) customise(FFolder, db);
    SetProjectFolder(FFolder);
    db.SaveToFile(FFolder + "ZEV_RT.ndb");
}

TDataBaseProject::~TDataBaseProject() {
    SetProjectFolder("");
    std::filesystem::remove_all(FFolder);
}

void SaveProjectPicture(const std::string& folder, const std::string& name, const TBitmap& picture) {
    const std::filesystem::path file = folder + name;
    std::filesystem::create_directories(file.parent_path());
    SavePngFile(picture, file.string());
}

TShownWindow::TShownWindow(const TDataBaseProject& /*project*/, int tab) {
    // Must be set before show(), which picks the page from it.
    DataBaseMemory().Tab = tab;
    FWindow = std::make_unique<TFormDataBase>();
    FWindow->show(); // makes the remembered tab's page
}

TShownWindow::~TShownWindow() { Close(); }

void TShownWindow::Close() {
    if (!FWindow) return;
    FWindow.reset();
    // No event loop runs between rounds, so deferred deletions are carried out by hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TimeOpenOnTab(benchmark::State& state, const TDataBaseProject& project, int tab) {
    for (auto _ : state) {
        TShownWindow shown(project, tab);
        if (!shown.Window().Page()) state.SkipWithError("no page");
        shown.Window().Page()->repaint();
        state.PauseTiming();
        // Closed while the timer is paused; the destructor then finds no window and does nothing.
        shown.Close();
        state.ResumeTiming();
    }
}

} // namespace zevbench
