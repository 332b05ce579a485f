// Writes the editor's pictures from the art library into a folder as PNG files:
//   zev_editor_images <folder> [<sheet.png>]
// ToolImages.png (the shared image list's strip), TreeNode0..2.png, PanoramaLine.png,
// BackdropLine.png, PictureLine.png, Splash.png and ProgramIcon.png. With a second argument it also
// writes an enlarged sheet of the tool pictures, eight a row on a grey grid, for
// looking at them.
#include "ZEV_RT/CindralPng.h"
#include "art/ArtLibrary.h"

#include <cstdio>
#include <exception>
#include <string>

using namespace zev;

namespace {

constexpr int kZoom = 6, kPerRow = 8, kCell = art::kToolImageSize * kZoom + 4;

TBitmap Sheet(const TBitmap& strip) {
    const int rows = (art::kToolImageCount + kPerRow - 1) / kPerRow;
    TBitmap sheet(kPerRow * kCell, rows * kCell, TPixelFormat::pf8bit);
    sheet.Palette = strip.Palette;
    sheet.Palette.resize(256);
    sheet.Palette[255] = {160, 160, 160, 0};
    sheet.Palette[0] = {236, 233, 216, 0}; // the button face the pictures sit on
    for (int y = 0; y < sheet.Height(); ++y)
        for (int x = 0; x < sheet.Width(); ++x) sheet.ScanLine(y)[x] = (x % kCell < 2 || y % kCell < 2) ? 255 : 0;
    for (int index = 0; index < art::kToolImageCount; ++index)
        for (int y = 0; y < art::kToolImageSize * kZoom; ++y)
            for (int x = 0; x < art::kToolImageSize * kZoom; ++x)
                sheet.ScanLine(index / kPerRow * kCell + 2 + y)[index % kPerRow * kCell + 2 + x] =
                    strip.ScanLine(index * art::kToolImageSize + y / kZoom)[x / kZoom];
    return sheet;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: zev_editor_images <folder> [<sheet.png>]\n");
        return 2;
    }
    try {
        const std::string folder = std::string(argv[1]) + "/";
        const TBitmap strip = art::ToolImageStrip();
        SavePngFile(strip, folder + "ToolImages.png");
        for (int type = 0; type < 3; ++type)
            SavePngFile(art::TreeNodePicture(type), folder + "TreeNode" + std::to_string(type) + ".png");
        SavePngFile(art::PanoramaLineGlyph(), folder + "PanoramaLine.png");
        SavePngFile(art::BackdropLineGlyph(), folder + "BackdropLine.png");
        SavePngFile(art::PictureLineGlyph(), folder + "PictureLine.png");
        SavePngFile(art::SplashPicture(), folder + "Splash.png");
        SavePngFile(art::ProgramIconPicture(), folder + "ProgramIcon.png");
        if (argc > 2) SavePngFile(Sheet(strip), argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zev_editor_images: %s\n", e.what());
        return 1;
    }
    return 0;
}
