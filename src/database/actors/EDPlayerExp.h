#pragma once
// The experience curve dialog of actors and classes: the three numbers the experience
// of every level follows from, each a slider and a dial edit kept in step, with the
// resulting list of totals (or of the experience to the next level) and the graph.
#include "controls/NoxBase.h"

#include <cstdint>

class QTabBar;

namespace zev {

class TDialEdit;
class TOpaquePaintBox;
class TSlider;

class TFormEDPlayerExp : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormEDPlayerExp(QWidget* owner = nullptr);

    int32_t ExpBase = 300;
    int32_t ExpIncrease = 300;
    int32_t ExpCorrection = 0;

    QTabBar* TabControl1 = nullptr;
    TOpaquePaintBox* ExpList = nullptr;
    TOpaquePaintBox* ExpGraph = nullptr;
    TSlider* Slider1 = nullptr;
    TSlider* Slider2 = nullptr;
    TSlider* Slider3 = nullptr;
    TDialEdit* DialEdit1 = nullptr;
    TDialEdit* DialEdit2 = nullptr;
    TDialEdit* DialEdit3 = nullptr;

    void TabControl1Change();
    void ExpListPaint();
    void ExpGraphPaint();
    void Slider1Change();
    void Slider2Change();
    void Slider3Change();
    void DialEdit1Change();
    void DialEdit2Change();
    void DialEdit3Change();
    void ButtonHelpClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A dial edit's change: stores the value, the slider follows, the views repaint.
    void EditChanged(TDialEdit& edit, TSlider& slider, int32_t& value);
};

} // namespace zev
