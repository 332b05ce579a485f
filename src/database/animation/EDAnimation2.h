#pragma once
// The frame count of a battle animation "总页数": one dial edit of 1..500.
#include "controls/NoxBase.h"

namespace zev {

class TDialEdit;

class TFormEDAnimationFrameMax : public TFormNoxBase {
    Q_OBJECT
public:
    static constexpr int kLeft = 212, kTop = 44;

    explicit TFormEDAnimationFrameMax(QWidget* owner = nullptr);

    int FrameCount = 1; // shown when the dialog opens; the new count after OK

    TDialEdit* DialEdit1 = nullptr;

    void ButtonOkClick();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace zev
