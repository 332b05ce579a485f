// Opening the event editor on an event of 10 pages of 1,000 lines each, every page
// showing a character of a character set in the project: from the window's creation
// to the first page's script list filled and its settings and preview shown.
#include "events/EDEvent.h"

#include "art/ArtLibrary.h"
#include "controls/ScriptList.h"
#include "platform/qt/ClassicLook.h"

#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/RuntimeData.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

using namespace zev;

namespace {

// Lines of commands with varied texts, every 50 lines a loop with a body.
void FillPage(TNoxEventPageItem& page) {
    page.Script.Clear();
    const int32_t codes[] = {10310, 11410, 12410, 11340, 10220, 10210, 12220, 11550};
    // i counts the lines added so far: a loop block adds 4 and a plain command 1, so it ends at
    // exactly 999 and the line added after the loop makes 1,000.
    for (int i = 0; i < 1000 - 1;) {
        auto line = std::make_unique<TNoxEventScriptLine>();
        // The second test keeps a block of four from passing 999 lines. With these numbers it
        // always holds, since the last block starts at 950 and fills 950 to 953.
        if (i % 50 == 0 && i + 3 < 999) {
            line->Code = 12210;
            page.Script.Add(std::move(line));
            auto body = std::make_unique<TNoxEventScriptLine>();
            body->Code = 12410;
            body->Indent = 1;
            body->Text = "loop";
            page.Script.Add(std::move(body));
            // Code 10 is the empty line that closes the body, so it has the body's indent of 1,
            // while 22210 ends the loop at the outer level.
            auto empty = std::make_unique<TNoxEventScriptLine>();
            empty->Code = 10;
            empty->Indent = 1;
            page.Script.Add(std::move(empty));
            auto end = std::make_unique<TNoxEventScriptLine>();
            end->Code = 22210;
            page.Script.Add(std::move(end));
            i += 4;
            // line has been moved into the script and is null by now, so the plain-command part
            // below must be skipped.
            continue;
        }
        // Cycles through the eight codes by position: i = 12 gives codes[4], which is 10220, and i
        // = 10 gives codes[2], the comment command that gets a text below.
        line->Code = codes[i % 8];
        // The count is set before the values; parameters 1, 3 and 4 keep what SetParamCount gives
        // them.
        line->SetParamCount(5);
        line->SetParam(0, i % 3);
        line->SetParam(2, i);
        if (line->Code == 12410) line->Text = "comment";
        page.Script.Add(std::move(line));
        ++i;
    }
    page.Script.Add(std::make_unique<TNoxEventScriptLine>());
}

// A project folder of its own holding CharSet/walkers.png, removed at the end.
class TCharSetProject {
public:
    TCharSetProject() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zev-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        FFolder = pattern;
        std::filesystem::create_directories(FFolder / "CharSet");
        SavePngFile(art::CharSetPicture(0), (FFolder / "CharSet" / "walkers.png").string());
        SetProjectFolder(FFolder.string() + "/");
    }
    ~TCharSetProject() {
        // Clears the global project folder before its files go, so the setting does not outlive
        // them.
        SetProjectFolder("");
        std::filesystem::remove_all(FFolder);
    }

private:
    std::filesystem::path FFolder;
};

void BM_OpenEventEditor(benchmark::State& state) {
    TCharSetProject project;
    TScopedGlobalDataBase db;
    TNoxDataBase::ResetTable(db.DataBase().Variable, 100);
    TNoxDataBase::ResetTable(db.DataBase().Switch, 100);
    TNoxMap map;
    TNoxMapTree tree;
    TNoxEventItem& ev = map.Events.GetOrAdd(1);
    ev.Name = "EV0001";
    // The ten pages must exist before the loop below takes them by index.
    ev.Pages.Reset(10);
    for (int p = 0; p < 10; ++p) {
        FillPage(ev.Pages[p]);
        ev.Pages[p].CharName = "walkers";
        // Pages 8 and 9 use the indexes 0 and 1 again, which keeps the index within 0 to 7.
        ev.Pages[p].CharIndex = p % 8;
        ev.Pages[p].Condition.Flags = TNoxEventCondition::ecSwitchA | TNoxEventCondition::ecTimer1;
    }
    for (auto _ : state) {
        TFormEDEvent window;
        window.Context.MapTree = &tree;
        window.Context.Map = &map;
        window.Context.EventId = 1;
        window.Event->Assign(ev);
        // Called directly, without show() or a pass of the event loop, so the context and the
        // event have to be filled in first.
        window.FormShow();
        if (window.ScriptList->Items().Count() != 1000) state.SkipWithError("first page not shown");
        // A blank sheet would mean that the character picture was not drawn, and the time would
        // leave out part of the work, so the run is marked as an error.
        if (window.PreviewSheet.IsRectBlank(window.PreviewSheet.GetBounds()))
            state.SkipWithError("character block not loaded");
        benchmark::DoNotOptimize(window.ScriptList->Items().Count());
    }
}
BENCHMARK(BM_OpenEventEditor)->Unit(benchmark::kMillisecond);

} // namespace
