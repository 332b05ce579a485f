#pragma once
// The frame tool of a battle animation "操作页数": copy a range of frames to a target
// frame, or clear the range. OK runs the operation on the dialog's own copy of the
// animation (the timing rows stay) and remembers the choices.
#include "controls/NoxBase.h"

#include "ZEV_RT/ND_Animation.h"

#include <array>

class QRadioButton;

namespace zev {

class TDialEdit;

class TFormEDAnimationFrameTool : public TFormNoxBase {
    Q_OBJECT
public:
    static constexpr int kLeft = 544, kTop = 180;

    explicit TFormEDAnimationFrameTool(QWidget* owner = nullptr);

    TNoxAnimationItem Animation; // the working copy

    std::array<TDialEdit*, 3> DialEdits{}; // DialEdit1..2 the range, DialEdit3 the target
    QRadioButton* RadioButton1 = nullptr;  // copy
    QRadioButton* RadioButton2 = nullptr;  // clear
    QWidget* GroupBox3 = nullptr;          // "复制目标"

    void RadioButton1Click();
    void RadioButton2Click();
    void ButtonOkClick();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace zev
