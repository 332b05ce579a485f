/*
 * Shows two renderers at work by drawing each once on a 16-bit board and painting that board in a
 * box. AddGalleryPreviews makes the two views, whose constructor sizes the board and lays the
 * backdrop, then has RenderBoards draw over it. The renderers find their pictures through the
 * global project folder and database, so RenderBoards points both at temporary data for the length
 * of the drawing. After that a repaint only copies the finished pixels and needs no project.
 */
#include "GalleryPreviews.h"

#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/GR_Animation.h"
#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/RuntimeData.h"
#include "ZEV_RT/TinyGameWindows.h"
#include "art/ArtLibrary.h"
#include "controls/OpaquePaint.h"
#include "platform/Exceptions.h"
#include "platform/TempDir.h"

#include <QGroupBox>
#include <QImage>
#include <QPainter>

#include <filesystem>
#include <stdlib.h>

namespace zev {

namespace {

// A sky-to-ground backdrop, so that transparent and translucent pixels show; the
// night one behind the animation, the day one behind the battle window.
void Backdrop(TCindralBoard& board, bool night) {
    // The horizon lies three fifths down: on a board 240 high it is row 144.
    const int horizon = board.Height() * 3 / 5;
    for (int y = 0; y < board.Height(); ++y) {
        // On 240 rows, sky climbs from 0 to 9 down to the horizon and ground from 0 to 7 below it.
        // Above the horizon ground is negative, but the colour choice then uses sky alone.
        const int sky = y * 10 / horizon, ground = (y - horizon) / 12;
        const uint16_t colour =
            night ? (y < horizon ? Rgb565(2 + sky / 2, 4 + sky, 8 + sky) : Rgb565(6 + ground, 8 + ground, 6))
                  : (y < horizon ? Rgb565(6 + sky, 20 + 2 * sky, 24) : Rgb565(10 + ground, 22 + ground, 8));
        for (int x = 0; x < board.Width(); ++x) board.ScanLine(y)[x] = colour;
    }
}

// A burst of three cells with tones, translucency, a mirrored pair and a screen flash.
void RenderAnimation(TCindralBoard& board) {
    // The name has to match the burst.png that RenderBoards writes into the Battle folder. The
    // animation is declared before the graphic that is given its address, so it is destroyed after
    // it.
    TNoxAnimationItem anim;
    anim.AnimFile = "burst";
    anim.SetFrameCount(2);
    auto cell = [&](int index, int x, int y, int zoom, int transparency, int red) {
        // Asking for the entry one past the count appends a cell: on an empty list the three calls
        // ask for 1, 2 and 3.
        TNoxAnimationCellItem& c = anim.Frames[1].Cells.GetOrAdd(anim.Frames[1].Cells.Count() + 1);
        c.Visible = 1;
        c.CellIndex = index;
        c.X = x;
        c.Y = y;
        c.Zoom = zoom;
        c.ToneR = red;
        c.ToneG = c.ToneB = c.ToneS = 100;
        c.Transparency = transparency;
    };
    cell(21, 0, 10, 150, 0, 100);
    cell(8, -40, -60, 100, 40, 160);
    cell(3, 44, 64, 80, 0, 60);
    TNoxAnimationTimingItem& flash = anim.Timings.GetOrAdd(1);
    flash.Frame = 1;
    flash.FlashScope = 2;
    flash.FlashR = flash.FlashG = 31;
    flash.FlashB = 24;
    flash.FlashV = 6;
    TNoxAnimationGraphic graphic;
    graphic.SetAnimation(&anim, 0, false);
    // The burst is centred on the board: 84, 120 on one of 168 x 240.
    graphic.DrawFrame(board, board.Width() / 2, board.Height() / 2, 1, false);
}

// The battle screen with a translucent command window.
void RenderBattleWindow(TCindralBoard& board) {
    TNoxTinyWindow window;
    window.Setup(1, false, true);
    window.DrawTo(board);
}

// Writes the art the renderers load into a private folder, opens it as the project
// while rendering, then removes it.
void RenderBoards(TCindralBoard& animation, TCindralBoard& battle) {
    const std::string folder = MakeUniqueTempFolder("gallery-");
    const std::filesystem::path root(folder);
    // The folders come first, since the three pictures are saved into them.
    for (const char* folder : {"System", "System2", "Battle"}) std::filesystem::create_directories(root / folder);
    SavePngFile(art::SystemGraphic(), (root / "System" / "system.png").string());
    SavePngFile(art::BattleSystemGraphic(), (root / "System2" / "system2.png").string());
    SavePngFile(art::BattleAnimationPicture(96), (root / "Battle" / "burst.png").string());
    // The project folder is global state, so the old value is kept and put back on both ways out.
    const std::string oldFolder = ProjectFolder();
    SetProjectFolder(folder);
    // Stands in as the global database until the function returns. It has to exist before
    // DBSystem() is written to, and the two names set there match the files system.png and
    // system2.png saved above.
    TScopedGlobalDataBase db;
    DBSystem().SystemName = "system";
    DBSystem().BattleSystemName = "system2";
    try {
        RenderAnimation(animation);
        RenderBattleWindow(battle);
    } catch (...) {
        // Whatever a renderer throws, the old project folder is restored and the temporary one
        // removed before the error travels on.
        SetProjectFolder(oldFolder);
        DeleteFolder(folder);
        throw;
    }
    SetProjectFolder(oldFolder);
    DeleteFolder(folder);
}

// A paint box that shows a board at its own size.
class TBoardView : public TOpaquePaintBox {
public:
    TBoardView(QWidget* parent, int width, int height, bool night) : TOpaquePaintBox(parent) {
        // The board needs its size before Backdrop, which takes its width, height and horizon from
        // it.
        Board.SetSize(width, height);
        Backdrop(Board, night);
        resize(width, height);
        connect(this, &TOpaquePaintBox::OnPaint, this, [this] {
            const TSurface16 s = Board.Surface();
            // The QImage wraps the board's own pixels without copying them, so it is made afresh
            // for each paint. The pitch is passed because a row may take more bytes than its
            // pixels need.
            Canvas()->drawImage(0, 0,
                                QImage(reinterpret_cast<const uchar*>(s.Bits), s.Width, s.Height, qsizetype(s.Pitch),
                                       QImage::Format_RGB16));
        });
    }
    // Public so that RenderBoards can draw on it after the view is built.
    TCindralBoard Board;
};

} // namespace

void AddGalleryPreviews(QWidget& form, QPoint at) {
    auto* group = new QGroupBox(QStringLiteral("TNoxAnimationGraphic / TNoxTinyWindow"), &form);
    group->setObjectName(QStringLiteral("GroupPreviews"));
    // The views fill the group with margins of 8: 176 + 320 + 8 = 504 across and 18 + 240 + 8 =
    // 266 down.
    group->setGeometry(at.x(), at.y(), 504, 266);
    auto* animation = new TBoardView(group, 168, 240, true);
    animation->setObjectName(QStringLiteral("PaintAnimation"));
    animation->move(8, 18);
    auto* battle = new TBoardView(group, 320, 240, false);
    battle->setObjectName(QStringLiteral("PaintBattleWindow"));
    battle->move(176, 18);
    // Drawn last, over the backdrops. If it throws, the group and both views already belong to the
    // form, which deletes them.
    RenderBoards(animation->Board, battle->Board);
}

} // namespace zev
