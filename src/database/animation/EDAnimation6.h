#pragma once
// The bulk cell settings of a battle animation "画片总括设定": which frames (a check
// list), which cell slots and which values (pattern, zoom, transparency, tone), each
// value enabled by its check box (the rules of its row table). OK sets the checked
// values of the checked slots in use in every marked frame of the dialog's own copy
// and remembers everything.
#include "database/animation/AnimationDialogParts.h"
#include "database/core/AnimationEditRules.h"

#include "controls/NoxBase.h"
#include "controls/RowStore.h"

#include "ZEV_RT/ND_Animation.h"

#include <array>

class QCheckBox;

namespace zev {

class TDialEdit;
class TMarkListBox;

class TFormEDAnimationManyCell : public TFormNoxBase {
    Q_OBJECT
public:
    static constexpr int kLeft = 232, kTop = 110;

    explicit TFormEDAnimationManyCell(QWidget* owner = nullptr);

    TNoxAnimationItem Animation; // the working copy

    TMarkListBox* MarkListBox1 = nullptr;
    std::array<QCheckBox*, 12> CheckBoxes{}; // CheckBox1..8 slots; 9 pattern, 10 zoom, 11 transparency, 12 tone
    TDialEdit* DialEdit5 = nullptr;          // pattern 1..25
    TDialEdit* DialEdit6 = nullptr;          // zoom
    TDialEdit* DialEdit7 = nullptr;          // transparency
    TToneRows Tone;                          // Slider1..4, DialEdit1..4, the sample ScrollFrame1
    TToneSample Sample;

    void ButtonOkClick();
    // The sample shows the tone while "色调" is checked.
    void UpdateSample();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TRowStore FStore{*this, "TFormEDAnimationManyCell"};
    std::array<bool, 8> FSlots{};
    TBulkCellOptions FOptions;
    TBulkCellValues FValues;
};

} // namespace zev
