#pragma once
// The map properties dialog, for a new map and for an existing one: the tree item's
// settings (name, music, battle backdrop, teleport, escape and save, encounters) and
// the map record's (chip set, size, scrolling, panorama, the automatic builder with
// its nine slots). It edits its own copies (TMapProperties); the map tree moves them
// into the item and the map after OK. The owner window owns the chip picker the
// slots open; the chip palette, when given, is switched to the layer modes while the
// slots' tiles are written.
#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/GR_ChipSet.h"
#include "controls/NoxBase.h"
#include "controls/RowStore.h"
#include "editor/core/MapPropsRules.h"

#include <array>

class QComboBox;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zev {

class TChipSelector;
class TDashBox;
class TDialEdit;
class TEncounterList;
class TFakeGroupBox;
class TNoxMap;
class TOverEdit;
class TScrollFrame;

class TFormEDMap : public TFormNoxBase, public TMapProperties {
    Q_OBJECT
public:
    // The side of a slot preview and of its board.
    static constexpr int kSlotSize = 64;

    explicit TFormEDMap(QWidget* owner = nullptr, TChipSelector* palette = nullptr);
    ~TFormEDMap() override;

    // The owner window (of the chip picker) and the chip palette (may be null).
    QWidget* Owner = nullptr;
    TChipSelector* Palette = nullptr;

    // The map record's settings into the dialog, and back through the map's setters
    // (the palette switched to lower-layer, then upper-layer mode, then restored).
    void ReadFromMap(const TNoxMap& map);
    void WriteToMap(TNoxMap& map);

    // Caption, controls, previews and enabled states from the working values.
    void FormShow();
    // The panorama picture into the preview (nothing while the panorama is off).
    void LoadPanorama();
    // The nine slot boards from the chip set and the slot cells.
    void RenderSlots();
    // Where the panorama picture is drawn in its preview; empty without a picture.
    TRect PanoramaPlace() const;

    // Handlers.
    // The panorama picker (also a double click on the preview).
    void Button1Click();
    void DashBoxAClick();
    void DashBoxBClick();
    // A double click on a slot preview: the chip picker for the slot's cell, owned by
    // the owner window and placed 212 pixels right of and 44 below its client origin.
    void SlotDblClick(int slot);
    void ButtonHelpClick();
    // After a check box's change: the panorama (CheckBox1) and the slot previews that
    // follow it.
    void CheckChange(int index);
    void PaintPanorama();
    void PaintSlot(int slot);

    TOverEdit* OverEdit1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    TEncounterList* ListView1 = nullptr;
    TScrollFrame* ScrollFrame1 = nullptr;
    QPushButton* Button1 = nullptr;
    TDashBox* DashBoxA = nullptr;
    TDashBox* DashBoxB = nullptr;
    // The slot previews ScrollFrame2..ScrollFrame10 (Tags 0..8) and their groups
    // GroupBox18..GroupBox26.
    std::array<TScrollFrame*, kSlotCount> SlotFrames{};
    std::array<TFakeGroupBox*, kSlotCount> SlotGroups{};
    // DialEdit1..DialEdit7, CheckBox1..CheckBox12, and the radio buttons of the
    // groups A to G in order (RadioButtonA1..A3, B1..B3, C1..C3, D1..D3, E1..E3,
    // F1..F4, G1, G2).
    std::array<TDialEdit*, 7> DialEdits{};
    std::array<QCheckBox*, 12> CheckBoxes{};
    std::array<QRadioButton*, 21> RadioButtons{};
    // The groups and labels enabled with their options.
    TFakeGroupBox* GroupBox5 = nullptr;
    TFakeGroupBox* GroupBox7 = nullptr;
    TFakeGroupBox* GroupBox8 = nullptr;
    TFakeGroupBox* GroupBox15 = nullptr;
    TFakeGroupBox* GroupBox16 = nullptr;
    TFakeGroupBox* GroupBox17 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;

    // The chip-set renderer of the slot previews, their boards, the panorama picture
    // and the board its preview is drawn through.
    TNoxChipSetGraphic ChipGraphic;
    std::array<TCindralBoard, kSlotCount> SlotBoards;
    TCindralSheet PanoramaSheet;
    TCindralBoard PanoramaBoard;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UpdateControls();
    // The frame's own colour, shown where it draws nothing.
    static QColor FrameColour(const TScrollFrame& frame);

    // The window's rows over the working values, their enabling among them.
    TRowStore FStore{*this, "TFormEDMap"};
};

} // namespace zev
