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
class TFakeGroupBox;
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
    // The HP and MP groups whose captions follow the change modes.
    TFakeGroupBox* GroupBoxHpBattle = nullptr;
    TFakeGroupBox* GroupBoxHpMap = nullptr;
    TFakeGroupBox* GroupBoxMpBattle = nullptr;
    TFakeGroupBox* GroupBoxMpMap = nullptr;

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
