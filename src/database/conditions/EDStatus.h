#pragma once
// The condition page: name, usage, display colour, priority, action restriction, the
// affliction rates of the ranks A to E, recovery, parameter changes, options, skill
// limits, HP and MP changes, and the battler pose actors show, previewed across every
// battler set in turn. Condition 1 (knocked out) edits only its name, usage, colour
// and rates, and always shows pose 4.
#include "database/EntryListPage.h"

#include "controls/PaintGuard.h"

#include "ZEV_RT/CindralSheet.h"

#include <array>
#include <functional>
#include <map>

class QLabel;
class QTimer;

namespace zev {

class TColorPicker;
class TNoxStatusItem;
class TScrollFrame;

inline constexpr int kConditionPreviewSize = 48;

class TFormEDStatus : public TEntryListPage {
    Q_OBJECT
public:
    explicit TFormEDStatus(QWidget* owner = nullptr);
    ~TFormEDStatus() override;

    TColorPicker* ColorPicker1 = nullptr;
    TScrollFrame* ScrollFrame1 = nullptr;
    QTimer* Timer1 = nullptr;
    std::array<QLabel*, 5> Images{}; // the rank glyphs A to E beside the rates
    // The controls the view enables by the condition, by their names.
    enum TViewedControl : int {
        vGroupBox12,
        vCheckBox5,
        vCheckBox6,
        vCheckBox7,
        vGroupBox4,
        vDialEdit1,
        vGroupBox5,
        vComboBox2,
        vGroupBox7,
        vGroupBox8,
        vGroupBox9,
        vLabel7,
        vLabel8,
        vLabel9,
        vLabel10,
        vLabel11,
        vDialEdit7,
        vDialEdit8,
        vDialEdit9,
        vGroupBox10,
        vRadioButton1,
        vRadioButton2,
        vRadioButton3,
        vCheckBox1,
        vCheckBox2,
        vCheckBox3,
        vCheckBox4,
        vGroupBox11,
        vDialEdit10,
        vLabel14,
        vGroupBox13,
        vCheckBox8,
        vCheckBox9,
        vDialEdit12,
        vLabel12,
        vDialEdit13,
        vLabel13,
        vDialEdit11,
        vRadioButton4,
        vRadioButton5,
        vRadioButton6,
        vRadioButton7,
        vRadioButton8,
        vRadioButton9,
        vGroupBoxHpBattle,
        vDialEdit14,
        vDialEdit15,
        vLabel15,
        vLabel16,
        vLabel17,
        vGroupBoxHpMap,
        vDialEdit16,
        vDialEdit17,
        vLabel18,
        vLabel19,
        vGroupBoxMpBattle,
        vDialEdit18,
        vDialEdit19,
        vLabel20,
        vLabel21,
        vLabel22,
        vGroupBoxMpMap,
        vDialEdit20,
        vDialEdit21,
        vLabel23,
        vLabel24,
        kViewedCount
    };
    std::array<QWidget*, kViewedCount> Viewed{};

    // The system graphic the colours are sampled from (160 x 80).
    TCindralSheet System;
    // The preview as drawn last (48 x 48) and its tick counter.
    TCindralBoard Board;
    int Counter = 0;
    // The battler sets' pose strips loaded so far, by set index; emptied when the
    // pose or the entry changes.
    const std::map<int, TCindralSheet>& Strips() const { return FStrips; }
    // Whether the preview stopped after a failure (until the page is made again).
    bool PreviewFailed() const { return !FPreviewGuard.On(); }
    // A test seam: runs at the start of every preview paint.
    std::function<void()> PaintProbe;

    void UpdateView() override;
    // Forgets the loaded strips and restarts the preview at counter 0.
    void ReloadPose();
    void ScrollFrame1Paint();
    void Timer1Timer();

protected:
    void BeforeLoad() override;
    void AfterLoad() override;

private:
    TNoxStatusItem* Status() const;
    void DrawPreview();
    TCindralSheet& StripOf(int set);

    std::map<int, TCindralSheet> FStrips;
    TPaintGuard FPreviewGuard;
};

} // namespace zev
