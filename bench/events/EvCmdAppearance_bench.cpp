// Opening the actor name and walking graphic commands over 5,000 named actors, and
// the movie picker over 2,000 movies of the project and 100 of the package: from the
// window's creation to the end of its first paint, the list filled and selected.
#include "events/commands/EvCmdBase.h"
#include "events/commands/EvCmdRegistry.h"
#include "events/commands/LastUsed.h"
#include "events/pickers/SelMovie.h"

#include "art/ArtLibrary.h"
#include "controls/IconListBox.h"

#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Player.h"
#include "ZEV_RT/RuntimeData.h"

#include <QApplication>
#include <QComboBox>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

using namespace zev;

namespace {

// A temporary project (and package) folder for the run.
class TBenchFolder {
public:
    TBenchFolder() {
        // mkdtemp rewrites the six X's in place, so it needs the writable buffer of a named
        // string, and pattern holds the real folder name only after the call succeeds.
        std::string pattern = (std::filesystem::temp_directory_path() / "zev-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        FFolder = pattern;
        std::filesystem::create_directories(FFolder / "project/CharSet");
        std::filesystem::create_directories(FFolder / "project/Movie");
        std::filesystem::create_directories(FFolder / "package/Movie");
        SetProjectFolder((FFolder / "project").string() + "/");
        SetQrbPath((FFolder / "package").string());
    }
    ~TBenchFolder() {
        // Both paths are process-wide settings and are cleared, not put back to earlier values, so
        // two of these objects must not be alive together. They are cleared before the folder they
        // point to is deleted.
        SetQrbPath("");
        SetProjectFolder("");
        std::filesystem::remove_all(FFolder);
    }
    std::filesystem::path Path(const std::string& name) const { return FFolder / name; }

private:
    std::filesystem::path FFolder;
};

// Leaves a one-byte file, enough for a listing by name. The temporary stream closes at the end of
// the statement, so the file is complete on return.
void Touch(const std::filesystem::path& path) { std::ofstream(path, std::ios::binary) << 'x'; }

void BM_EvCmdActorListsOpen(benchmark::State& state) {
    const int code = int(state.range(0));
    TBenchFolder folder;
    SavePngFile(art::CharSetPicture(0), folder.Path("project/CharSet/travellers.png").string());
    TScopedGlobalDataBase db;
    TNoxDataBase& base = db.DataBase();
    TNoxDataBase::ResetTable(base.Player, 5000);
    for (int32_t id = 1; id <= 5000; ++id) {
        TNoxPlayerItem& actor = base.Player.GetOrAdd(id);
        actor.Name = "Actor" + std::to_string(id);
        actor.CharName = "travellers";
        // Spreads the actors over the indexes 0 to 7; actor 5000, the one opened below, gets 5000
        // % 8 = 0.
        actor.CharIndex = id % 8;
    }
    for (auto _ : state) {
        ResetAllLastUsed();
        // A re-edit on the last actor.
        TNoxEventScriptList script;
        auto command = std::make_unique<TNoxEventScriptLine>();
        command->Code = code;
        // 10610 carries the actor id and a name in Text; 10630 has three parameters, of which only
        // the actor id is set here, and Text names the picture saved above.
        command->SetParamCount(code == 10610 ? 1 : 3);
        command->SetParam(0, 5000);
        command->Text = code == 10610 ? "Hero" : "travellers";
        script.Add(std::move(command));
        std::unique_ptr<TFormEvCmdBase> dialog = CreateEvCmdDialog(code, nullptr);
        // The dialog works on this local script through a pointer. The script is declared first,
        // so it is destroyed after the dialog.
        dialog->Script = &script;
        dialog->show();
        QApplication::processEvents();
        // repaint() paints before it returns, unlike update(), which only queues a paint, so the
        // painting falls inside the measured pass.
        dialog->repaint();
        auto* actors = dialog->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        // The list has no entry ahead of the actors, so id 5000 sits at index 4999. Failing this
        // check marks the run as an error instead of reporting a time for a half-filled dialog.
        if (!actors || actors->count() != 5000 || actors->currentIndex() != 4999)
            state.SkipWithError("the last actor not selected");
        benchmark::DoNotOptimize(actors->currentIndex());
    }
}
BENCHMARK(BM_EvCmdActorListsOpen)->Arg(10610)->Arg(10630)->Unit(benchmark::kMillisecond);

void BM_SelMovieOpen(benchmark::State& state) {
    TBenchFolder folder;
    for (int i = 0; i < 2000; ++i) Touch(folder.Path("project/Movie/film" + std::to_string(i) + ".avi"));
    for (int i = 0; i < 100; ++i) Touch(folder.Path("package/Movie/stock" + std::to_string(i) + ".mpg"));
    for (auto _ : state) {
        TFormSelMovie picker;
        picker.FileName = "film1500";
        picker.show();
        QApplication::processEvents();
        picker.repaint();
        // 2000 + 100 distinct names must give 2100 entries. The test for a negative index comes
        // before the cast to size_t, so an empty selection never indexes the entries. The names
        // are compared without their extension.
        if (picker.Entries().size() != 2100 || picker.IconListBox1->ItemIndex() < 0 ||
            picker.Entries()[size_t(picker.IconListBox1->ItemIndex())] != "film1500")
            state.SkipWithError("the movie not selected");
        benchmark::DoNotOptimize(picker.FileName);
    }
}
BENCHMARK(BM_SelMovieOpen)->Unit(benchmark::kMillisecond);

} // namespace
