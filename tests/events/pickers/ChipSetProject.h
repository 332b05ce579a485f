#pragma once
// A project folder holding the art library's chip set as "fields", its record bound to
// a map's chip-set graphic, and the checks of boards drawn from it: a 32-pixel cell
// against the same tile drawn opaque by a renderer of its own, and black areas.
#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/GR_ChipSet.h"
#include "ZEV_RT/ND_ChipSet.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/RuntimeData.h"
#include "art/ArtLibrary.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <string>

namespace zevtest {

class TChipSetProject {
public:
    explicit TChipSetProject(zev::TNoxChipSetItem& item) : FItem(item) {
        std::filesystem::create_directories(FDir / "ChipSet");
        zev::SavePngFile(zev::art::ChipSetPicture(), (FDir / "ChipSet/fields.png").string());
        FOldFolder = zev::ProjectFolder();
        zev::SetProjectFolder(FDir.Dir());
        item.ChipSetName = "fields";
    }
    ~TChipSetProject() { zev::SetProjectFolder(FOldFolder); }
    TChipSetProject(const TChipSetProject&) = delete;
    TChipSetProject& operator=(const TChipSetProject&) = delete;

    // Binds the chip set to the map's graphic, whose transparency is left on as the map
    // view leaves it.
    void Bind(zev::TNoxMap& map) const {
        map.ChipSetGraphic.SetChipSet(&FItem);
        map.ChipSetGraphic.SetTransparent(true);
    }

    // Whether the 32 x 32 cell at (X, Y) of the board is the tile drawn opaque.
    bool CellShows(const zev::TCindralBoard& board, int x, int y, int tileId) const {
        zev::TNoxChipSetGraphic renderer;
        renderer.SetTransparent(false);
        renderer.SetChipSet(&FItem);
        zev::TCindralBoard cell;
        cell.SetSize(32, 32);
        renderer.DrawTile(cell, 0, 0, 32, false, tileId, 0);
        for (int row = 0; row < 32; ++row)
            for (int col = 0; col < 32; ++col)
                if (board.ScanLine(y + row)[x + col] != cell.ScanLine(row)[col]) return false;
        return true;
    }

private:
    zev::TNoxChipSetItem& FItem;
    TTempFolder FDir;
    std::string FOldFolder;
};

// Whether the rectangle of the board is black.
inline bool IsBlack(const zev::TCindralBoard& board, const zev::TRect& rect) {
    for (int y = rect.Top; y < rect.Bottom; ++y)
        for (int x = rect.Left; x < rect.Right; ++x)
            if (board.ScanLine(y)[x] != 0) return false;
    return true;
}

} // namespace zevtest
