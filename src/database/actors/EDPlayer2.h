#pragma once
// The parameter curve dialogs of actors and classes: the six curves on one tab each,
// drawn on a bar graph with the mouse or through a level and value pair of edits, a
// generator laying a curve between the level-1 and level-99 values, and four presets
// filling the current curve with random values of a quality.
#include "controls/NoxBase.h"

#include "ZEV_RT/BattlerTraits.h"

#include "database/core/GrowthRules.h"

class QTabBar;

namespace zev {

class TDialEdit;
class TFakeGroupBox;
class TOpaquePaintBox;
class TRandomSource;
class TSlider;

class TFormEDPlayerParameter : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormEDPlayerParameter(QWidget* owner = nullptr);

    TParamCurves Values; // the working copy
    // The presets' draws; the editor's common source unless a test sets its own.
    TRandomSource* Random = nullptr;

    QTabBar* TabControl1 = nullptr;
    TOpaquePaintBox* GraphArea = nullptr;
    TFakeGroupBox* GroupBox2 = nullptr;
    TDialEdit* DialEdit1 = nullptr;
    TDialEdit* DialEdit2 = nullptr;

    // The parameter of the current tab.
    int Param() const;

    void TabControl1Change();
    void GraphAreaPaint();
    void GraphAreaMouseDown(Qt::MouseButton button);
    void GraphAreaMouseMove(QPoint at);
    void GraphAreaMouseUp();
    void RefreshEdits();
    void DialEdit1Change();
    void DialEdit2Change();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void ButtonHelpClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StepTab(int step);
    void Preset(int index);
    void Generate(int level1, int level99, int growth);

    bool FCaptured = false; // a button is held over the graph
    bool FDrawing = false;  // ... the left one: the pointer draws
    TCurveStroke FStroke;
};

class TFormEDPlayerParamGen : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormEDPlayerParamGen(QWidget* owner = nullptr);

    TDialEdit* DialEdit1 = nullptr; // the value at level 1
    TDialEdit* DialEdit2 = nullptr; // the value at level 99
    TSlider* Slider1 = nullptr;     // the growth type, -2 early .. 8 late
};

} // namespace zev
