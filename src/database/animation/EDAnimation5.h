#pragma once
// The tween between two frames of a battle animation "页数补充": the frames, the cell
// slots and which values to fill in. OK runs the tween on the dialog's own copy of the
// animation and remembers the choices (the end as the last-frame mark when it is the
// last frame).
#include "controls/NoxBase.h"

#include "ZEV_RT/ND_Animation.h"

#include <array>

class QCheckBox;

namespace zev {

class TDialEdit;

class TFormEDAnimationComplement : public TFormNoxBase {
    Q_OBJECT
public:
    static constexpr int kLeft = 440, kTop = 190;

    explicit TFormEDAnimationComplement(QWidget* owner = nullptr);

    TNoxAnimationItem Animation; // the working copy

    std::array<TDialEdit*, 4> DialEdits{};  // DialEdit1..2 frames, DialEdit3..4 slots
    std::array<QCheckBox*, 3> CheckBoxes{}; // CheckBox1..3: pattern, position and zoom, tone and transparency

    void ButtonOkClick();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace zev
