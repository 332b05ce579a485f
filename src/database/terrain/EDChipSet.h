#pragma once
// The chip set page: an entry list over the chip sets. For the selected chip set it
// edits the name, the picture, the battle terrain of every lower chip (painted by
// dragging), the passage of lower and upper chips (circle, cross, star, square), the
// four passable sides, the counter mark of upper chips and the sea animation with
// its live preview. The palettes show the chips as 32 x 32 cells, six to a row, with
// the overlay of the mode; the cell under the pointer is highlighted.
#include "database/EntryListPage.h"
#include "database/core/ChipSetRules.h"

#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/GR_ChipSet.h"

#include <QPoint>

#include <array>
#include <cstdint>

class QListWidget;
class QPushButton;
class QTabBar;
class QTimer;
class QToolButton;

namespace zev {

class TDashBox;
class TNoxChipSetItem;
class TScrollFrame;
class TWheelMaster;

class TFormEDChipSet : public TEntryListPage {
    Q_OBJECT
public:
    explicit TFormEDChipSet(QWidget* owner = nullptr);
    ~TFormEDChipSet() override;

    QTabBar* PageControl1 = nullptr;            // "下层元件", "上层元件"
    std::array<TScrollFrame*, 2> ScrollFrame{}; // the lower and the upper palette
    std::array<QToolButton*, 3> SpeedButtonA{}; // lower: terrain, passage, directions
    std::array<QToolButton*, 3> SpeedButtonB{}; // upper: passage, directions, counter
    QWidget* PanelB = nullptr;                  // holds the upper palette's buttons
    QListWidget* ListBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    TDashBox* DashBox1 = nullptr;
    QWidget* PaintBox3 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    TWheelMaster* WheelMaster1 = nullptr; // middle-button scrolling of the palettes

    // The palettes as drawn (192 x 864 and 192 x 768) and the sea preview (32 x 32).
    std::array<TCindralBoard, 2> Palette;
    TCindralBoard Sea;
    // The plain and the highlight icon sheet.
    std::array<TCindralSheet, 2> Icons;

    // The shown tab: 0 lower, 1 upper; the mode of a tab.
    int Tab() const;
    TChipMode Mode(int tab) const { return FMode[size_t(tab)]; }
    // The tracked pointer in the shown palette ((-1, -1) for none).
    QPoint Pointer() const { return FPointer; }
    uint32_t SeaCounter() const { return FSeaCounter; }

    void UpdateView() override;
    void PageControl1Change();
    void SpeedButtonClick(int tab, int mode);
    // The palette's mouse, in palette coordinates.
    void PaintBoxMouseDown(int x, int y, Qt::MouseButton button);
    void PaintBoxMouseMove(int x, int y);
    void DummyPaintBoxMouseMove(int x, int y);
    void DummyPaintBoxMouseUp();
    void Button1Click();
    void DashBox1Click();
    void Timer1Timer();
    void Timer2Timer();
    // The order and speed radios' follow-up: the sea counter back to 0, the
    // preview repainted, its timer restarted.
    void ResetSea();
    // Draws every cell of both palettes.
    void DrawAll();

protected:
    void AfterLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TNoxChipSetItem* ChipSet() const;
    void DrawChip(int tab, int index);
    void DrawSea();
    void TrackPointer(int x, int y);
    // The palette index of a palette position of the tab, -1 for none.
    int IndexAt(int tab, int x, int y) const;
    void PaintTerrain(int index);
    void Repaint();

    TNoxChipSetGraphic FGraphic;
    std::array<TChipMode, 2> FMode{TChipMode::Terrain, TChipMode::Passage};
    QPoint FPointer{-1, -1};
    int FKeptIndex = -1;
    bool FPainting = false;
    uint32_t FSeaCounter = 0;
};

} // namespace zev
