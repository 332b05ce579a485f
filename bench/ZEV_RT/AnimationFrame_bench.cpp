// One frame of a battle animation drawn onto a 320 x 240 board: 10 visible cells
// of 96 pixels from the art library's burst picture, zoomed 100, 150 and 200
// percent, with tones, some cells at transparency 50, and the screen flash on.
#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/GR_Animation.h"
#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/RuntimeData.h"
#include "art/ArtLibrary.h"
#include "platform/TempDir.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdlib.h>
#include <string>

using namespace zev;

namespace {

// Draw input for one frame, with a project folder of its own. Anim is declared before Graphic, so
// it is destroyed after the graphic that was given its address.
struct TAnimationFixture {
    std::string Folder;
    TNoxAnimationItem Anim;
    TNoxAnimationGraphic Graphic;
    TCindralBoard Board;

    TAnimationFixture() {
        Folder = MakeUniqueTempFolder("bench-animation-");
        std::filesystem::create_directories(Folder + "Battle");
        SavePngFile(art::BattleAnimationPicture(96), Folder + "Battle/burst.png");
        SetProjectFolder(Folder);

        Anim.AnimFile = "burst";
        // Four frames make index 2 valid, the only one filled here.
        Anim.SetFrameCount(4);
        static const int kZoom[] = {100, 150, 200};
        for (int i = 0; i < 10; ++i) {
            // Cells get keys 1 to 10 and stand in two rows of five. For i = 7: picture cell 49 %
            // 25 = 24, X = 0, Y = 40, zoom 150, red tone 130, blue tone 84, transparency 50.
            TNoxAnimationCellItem& c = Anim.Frames[2].Cells.GetOrAdd(i + 1);
            c.Visible = 1;
            c.CellIndex = (i * 7) % 25;
            c.X = (i % 5) * 50 - 100;
            c.Y = (i / 5) * 80 - 40;
            c.Zoom = kZoom[i % 3];
            c.ToneR = 60 + i * 10;
            c.ToneG = 100;
            c.ToneB = 140 - i * 8;
            c.ToneS = i % 2 ? 50 : 100;
            c.Transparency = i % 3 == 1 ? 50 : 0;
        }
        TNoxAnimationTimingItem& flash = Anim.Timings.GetOrAdd(1);
        flash.Frame = 2;
        flash.FlashScope = 2;
        flash.FlashR = 31;
        flash.FlashG = 28;
        flash.FlashB = 20;
        flash.FlashV = 18;
        Graphic.SetAnimation(&Anim, 0, false);
        Board.SetSize(320, 240);
    }
    ~TAnimationFixture() {
        // The global project folder is reset first, so it does not name a folder that is gone.
        SetProjectFolder("");
        DeleteFolder(Folder);
    }
};

void BM_AnimationDrawFrame(benchmark::State& state) {
    // Built once before the loop, which keeps the picture and cell setup out of the timing.
    TAnimationFixture f;
    for (auto _ : state) {
        f.Graphic.DrawFrame(f.Board, 160, 120, 2, false);
        benchmark::DoNotOptimize(f.Board.FirstRow());
    }
}
BENCHMARK(BM_AnimationDrawFrame)->Unit(benchmark::kMicrosecond);

} // namespace
