#pragma once
// One cell of a battle animation frame "画片设定": the pattern, the zoom, the
// transparency and the tone (four sliders of ten per cent a step, each paired with a
// dial edit) with the tone sample, one row table over the cell's members. Every
// change writes its field of the dialog's own cell at once; values the user leaves
// alone stay as they were, however damaged.
#include "database/animation/AnimationDialogParts.h"

#include "controls/NoxBase.h"
#include "controls/RowStore.h"

#include "ZEV_RT/ND_Animation.h"

#include <array>

namespace zev {

class TDialEdit;

class TFormEDAnimationCell : public TFormNoxBase {
    Q_OBJECT
public:
    static constexpr int kLeft = 240, kTop = 100;

    explicit TFormEDAnimationCell(QWidget* owner = nullptr);

    TNoxAnimationCellItem Cell; // the working cell

    TDialEdit* DialEdit5 = nullptr; // pattern 1..25
    TDialEdit* DialEdit6 = nullptr; // zoom
    TDialEdit* DialEdit7 = nullptr; // transparency
    TToneRows Tone;                 // Slider1..4 and DialEdit1..4 (red, green, blue, saturation), ScrollFrame1

    TToneSample Sample;
    void UpdateSample();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TRowStore FStore{*this, "TFormEDAnimationCell"};
    bool FShown = false;
};

} // namespace zev
