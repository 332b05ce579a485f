#pragma once
// What the database window benchmarks share: a project folder of their own with the
// sample database of 5,000 entries per table, the window shown on one of its tabs, and
// the timed opening of the window on a tab.
#include "database/DataBase.h"

#include "ZEV_RT/CindralBitmap.h"
#include "ZEV_RT/DataBaseObj.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

namespace zevbench {

// A unique temporary project folder holding the sample database (5,000 entries per
// table, our own edition), installed as the global database and as the project:
// closing the window reads the saved file back. The benchmark's own pictures and
// entries are made by `customise`, given the folder (with its trailing '/') and the
// filled database before the database is saved. The destructor undoes it all.
class TDataBaseProject {
public:
    using TCustomise = std::function<void(const std::string& folder, zev::TNoxDataBase& db)>;

    TDataBaseProject(const std::string& prefix, const TCustomise& customise);
    ~TDataBaseProject();
    TDataBaseProject(const TDataBaseProject&) = delete;
    TDataBaseProject& operator=(const TDataBaseProject&) = delete;

private:
    std::string FFolder;
    zev::TScopedGlobalDataBase FDataBase;
};

// Writes `picture` as the PNG file `name` ("<sub-folder>/<file>.png") of the project
// folder `folder`, making the sub-folder when missing.
void SaveProjectPicture(const std::string& folder, const std::string& name, const zev::TBitmap& picture);

// The database window shown on `tab` of the project (which must exist: taking it
// makes sure the caller made it first). Close() destroys the window and runs the
// deferred deletions it left, so that the next window starts clean; the destructor
// closes a window still open.
class TShownWindow {
public:
    TShownWindow(const TDataBaseProject& project, int tab);
    ~TShownWindow();
    TShownWindow(const TShownWindow&) = delete;
    TShownWindow& operator=(const TShownWindow&) = delete;

    zev::TFormDataBase& Window() const { return *FWindow; }
    // The window's live page as a TPage; null when the tab shows another page.
    template <class TPage>
    TPage* Page() const {
        return dynamic_cast<TPage*>(FWindow->Page());
    }
    void Close();

private:
    std::unique_ptr<zev::TFormDataBase> FWindow;
};

// The timed opening of the window on `tab`: from the window's creation to the end of
// the live page's first paint. Closing the window is outside the timing.
void TimeOpenOnTab(benchmark::State& state, const TDataBaseProject& project, int tab);

} // namespace zevbench
