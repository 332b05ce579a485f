#pragma once
// What the two system pages share: the picture previews, the combo boxes of a slot
// list, and the placing of the pickers they run.
#include "database/core/SystemSlotRules.h"

#include "controls/NoxBase.h"
#include "controls/Placement.h"

#include "ZEV_RT/CindralSheet.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <span>
#include <string>

class QComboBox;

namespace zev {

class TScrollFrame;

// A picture preview: a frame with its bars hidden, the sheet a stored picture name
// loads into, and the board the frame shows. The name is resolved through the
// material lists (a damaged name is never a path); a missing or unreadable picture
// leaves the sheet empty and the preview black.
class TSystemPreview {
public:
    // The sheet's size and the board's; the frame is made by the page's rows.
    TSystemPreview(int sheetWidth, int sheetHeight, int boardWidth, int boardHeight);

    TScrollFrame* Frame = nullptr;
    TCindralSheet Sheet;
    TCindralBoard Board;

    // Hides the bars; a double click runs onDoubleClick through the form's Dispatch.
    void SetUp(TFormNoxBase& form, std::function<void()> onDoubleClick);
    // Loads the picture of folder from (x, y) of its file; "" loads nothing.
    void Load(const std::string& name, const char* folder, int x = 0, int y = 0);
    // The frame's paint: the board at the frame's origin.
    void Paint();
    void Repaint();
};

// The width of a preview frame's border on each side.
inline constexpr int kPreviewBorder = 2;

// Fills the combo boxes of a slot list (under the form's Updating): each enabled
// box lists its candidates by name and selects its slot's; a disabled one is empty.
void ShowSlotCombos(TFormNoxBase& form, std::span<QComboBox* const> combos, const TSlotBuild& slots,
                    const std::function<QString(int32_t)>& name);

// Where the system pages place their pickers: over the page's right half.
inline constexpr int kSystemPickerLeft = 400;
inline constexpr int kSystemPickerTop = 40;

// Runs a picker owned by the page's window at the pages' picker place; whether it
// was confirmed.
template <class TPicker>
bool RunSystemPicker(QWidget& window, TPicker& picker) {
    PlaceDialogNearOwner(picker, window, kSystemPickerLeft, kSystemPickerTop);
    return picker.ShowModal() == mrOk;
}

// A picker's caption for a slot: its own caption, " - ", the slot's caption.
QString SlotCaption(const QString& own, const char* slot);

} // namespace zev
