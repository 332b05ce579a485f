#pragma once
// The terrain page: an entry list over the terrain table. For the selected terrain
// it edits damage, encounter rate, vehicle passage, how characters show, the walking
// sound, the special battle kinds with their rates, the battle background (a
// backdrop, or a rear and a front far-view picture with scrolling) and the
// battle-floor grid, dragged in a 320 x 240 preview or set from two presets.
#include "database/EntryListPage.h"
#include "database/core/TerrainGrid.h"

#include "ZEV_RT/CindralSheet.h"

#include <memory>

class QPushButton;
class QWidget;

namespace zev {

class TDashBox;
class TImageButton;
class TImageListEx;
class TNoxGroundItem;
class TScrollFrame;

// Where the terrain page places its pickers: over the page's right half.
inline constexpr int kGroundPickerLeft = 400;
inline constexpr int kGroundPickerTop = 40;

class TFormEDGround : public TEntryListPage {
    Q_OBJECT
public:
    explicit TFormEDGround(QWidget* owner = nullptr);
    ~TFormEDGround() override;

    TScrollFrame* ScrollFrame1 = nullptr;
    QWidget* DummyPaintBox1 = nullptr;
    TDashBox* DashBox = nullptr;
    TImageButton* BitBtn1 = nullptr; // glyph 0: the backdrop
    TImageButton* BitBtn2 = nullptr; // glyph 1: the far view
    // The glyphs of BitBtn1 and BitBtn2, the pictures the backdrop and far-view
    // pickers put before their lines.
    std::unique_ptr<TImageListEx> Glyphs;
    QPushButton* Button1 = nullptr;
    // The three sheets: the backdrop (sized by its picture), the rear and the front
    // far view (320 x 240; the front one transparent).
    TCindralSheet Backdrop, BackLayer, FrontLayer;
    // The preview as drawn last (320 x 240).
    TCindralBoard Board;
    const TGridDrag& Grid() const { return FDrag; }

    void UpdateView() override;
    void BitBtn1Click();
    void BitBtn2Click();
    void Button1Click();
    void DashBoxClick();
    // Draws the background and the grid on the board, then repaints the preview.
    void DrawPreview();
    void ScrollFrame1Paint();
    // The preview's mouse, in preview coordinates: a press over the preview; then,
    // while an item is held, the pointer's movements, a further press (a right
    // press puts the grid back and ends the drag) and the release.
    void ScrollFrame1MouseDown(int x, int y, Qt::MouseButton button);
    void DummyPaintBox1MouseMove(int x, int y, bool shift);
    void DummyPaintBox1MouseDown(Qt::MouseButton button);
    void DummyPaintBox1MouseUp();

protected:
    void AfterLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TNoxGroundItem* Ground() const;
    void LoadSheets();
    // The grid's working values into the record.
    void StoreGrid();

    TGridDrag FDrag;
};

} // namespace zev
