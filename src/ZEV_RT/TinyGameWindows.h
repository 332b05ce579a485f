#pragma once
// The battle-window preview: how the battle screen's command window looks on a
// 320 x 240 game screen, a window of the game's system graphic (frame and
// background) at the bottom of the screen, normal or small, opaque or
// translucent, or, for the third battle layout, a 48 x 48 picture instead.
#include "ZEV_RT/CindralSheet.h"

#include <string>

namespace zev {

// The system graphics, and the frames and backgrounds drawn from them.
class TNoxTinySystemGraphic {
public:
    // System 160 x 80, System2 80 x 96 and the spare 320 x 240 sheet.
    TNoxTinySystemGraphic();
    TNoxTinySystemGraphic(const TNoxTinySystemGraphic&) = delete;
    TNoxTinySystemGraphic& operator=(const TNoxTinySystemGraphic&) = delete;

    TCindralSheet System;  // the system graphic
    TCindralSheet System2; // the battle system graphic
    TCindralSheet Spare;

    // System from "System", System2 from "System2" (picture extensions); errors
    // are raised. FrameName is not used.
    void Load(const std::string& systemName, const std::string& battleSystemName, const std::string& frameName);
    // Fills W x H at (X, Y) of Dest with palette indexes of the 32 x 32 background
    // square of System, stretched or tiled as the installed database's system
    // record says (WindowBackground 0 stretched); clipped to Dest.
    void FillBackground(TCindralSheet& dest, int x, int y, int w, int h);
    // The window frame of 8 x 8 pieces (index 0 skipped): the edge pieces, then the
    // four corners. Nothing when W or H is below 8.
    void DrawFrame(TCindralSheet& dest, int x, int y, int w, int h);
};

// The system graphics of the installed database's system record and the 48 x 48
// picture of the third battle layout.
class TNoxgTinySystem {
public:
    // Loads the graphics (Refresh): missing pictures raise.
    TNoxgTinySystem();
    TNoxgTinySystem(const TNoxgTinySystem&) = delete;
    TNoxgTinySystem& operator=(const TNoxgTinySystem&) = delete;

    std::string Text;
    TNoxTinySystemGraphic Graphic;
    TCindralSheet Picture; // 48 x 48, transparent

    void Refresh();
};

// The previewed window.
class TNoxTinyWindow {
public:
    TNoxTinyWindow();
    virtual ~TNoxTinyWindow() = default;
    TNoxTinyWindow(const TNoxTinyWindow&) = delete;
    TNoxTinyWindow& operator=(const TNoxTinyWindow&) = delete;

    TCindralSheet FrameSheet;
    TCindralSheet SpareSheet;
    int X = 0, Y = 0, Width = 0, Height = 0;
    TCindralSheet BackSheet;
    TNoxgTinySystem System;
    int PictureOffset = 0;
    int Layout = 0; // 0, 1 or 2
    bool SmallWindow = false;
    bool TransparentWindow = false;

    // Geometry, frame and background of the window for a battle layout.
    void Setup(int layout, bool smallWindow, bool transparentWindow);
    void SetSmallWindow(bool value);
    virtual void FreeSheets();
    bool IsReady() const { return FrameSheet.Width() > 0; }
    // Layouts 0 and 1: background, then frame at (X, Y); layout 2: the picture at
    // (X, Y + PictureOffset); nothing otherwise or before Setup.
    void DrawTo(TCindralBoard& board);
};

} // namespace zev
