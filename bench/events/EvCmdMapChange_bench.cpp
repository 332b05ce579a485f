// Opening the tile picker: from the form's creation to the end of its first paint,
// with the 144 tiles of the upper layer drawn at 32 pixels from the map's chip set and
// the selected tile in row 12 framed and scrolled into view.
#include "events/pickers/SelReplChip.h"

#include "art/ArtLibrary.h"
#include "controls/OpaquePaint.h"

#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/ND_ChipSet.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/RuntimeData.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace zev;

namespace {

// A project folder of its own holding ChipSet/fields.png, removed at the end.
class TChipSetFolder {
public:
    TChipSetFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zev-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        FFolder = pattern;
        std::filesystem::create_directories(FFolder / "ChipSet");
        SavePngFile(art::ChipSetPicture(), (FFolder / "ChipSet" / "fields.png").string());
        SetProjectFolder(FFolder.string() + "/");
    }
    ~TChipSetFolder() {
        SetProjectFolder("");
        std::filesystem::remove_all(FFolder);
    }

private:
    std::filesystem::path FFolder;
};

void BM_SelReplChipOpen(benchmark::State& state) {
    TChipSetFolder folder;
    TNoxChipSetItem chipSet;
    chipSet.ChipSetName = "fields";
    TNoxMap map;
    map.ChipSetGraphic.SetChipSet(&chipSet);
    for (auto _ : state) {
        TFormSelReplChip picker;
        picker.Map = &map;
        picker.Layer = 1;
        picker.Tile = 12 * 6 + 2;
        picker.show();
        QApplication::processEvents();
        picker.PaintBox1->repaint();
        if (picker.Board().ScanLine(12 * 32 + 1)[2 * 32 + 10] == 0) state.SkipWithError("the tile is not framed");
        benchmark::DoNotOptimize(picker.Board().ScanLine(0)[0]);
    }
}
BENCHMARK(BM_SelReplChipOpen)->Unit(benchmark::kMillisecond);

} // namespace
