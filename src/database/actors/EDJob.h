#pragma once
// The class page: a class's name and options, its six parameter curves (thumbnails
// opening the curve dialog), its experience curve (a graph opening the experience
// dialog), the skills it learns by level, its condition and attribute ranks, its
// battler set with a cycling preview, and its six battle command slots, whose
// commands the battle command dialog edits.
#include "database/BattlerParts.h"
#include "database/EntryListPage.h"
#include "database/core/ActorRules.h"

#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QTimer;

namespace zev {

class TCommandSlotBoxes;
class TEntryRowList;
class TMarkListBox;
class TNoxJobItem;
class TOpaquePaintBox;
class TScrollFrame;

class TFormEDJob : public TEntryListPage {
    Q_OBJECT
public:
    explicit TFormEDJob(QWidget* owner = nullptr);
    ~TFormEDJob() override;

    std::array<TOpaquePaintBox*, 6> PaintBoxCurve{}; // PaintBoxCurve0..5, tags 0..5
    TCurveThumbs* Thumbs = nullptr;
    TOpaquePaintBox* ExpGraph = nullptr;
    QLabel* Panel2 = nullptr;
    QComboBox* ComboBox7 = nullptr;
    TEntryRowList* ListView1 = nullptr;
    TMarkListBox* MarkListBox1 = nullptr;
    TMarkListBox* MarkListBox2 = nullptr;
    std::array<QComboBox*, 6> ComboBoxSlot{}; // ComboBox1..ComboBox6, tags 0..5
    TScrollFrame* ScrollFrame1 = nullptr;
    QTimer* Timer1 = nullptr;

    TBattlerPreview Preview;
    const TCommandSlotView& Slots() const;
    TNoxJobItem* Job() const;

    void UpdateView() override;
    // Makes the current class's slots consistent and fills the six boxes from them.
    void RebuildCommandSlots();
    void ComboBox1Change(int slot);
    void Button1Click();
    // Opens the curve dialog on a parameter's tab; OK takes its six curves.
    void OpenCurves(int param);
    // Opens the experience dialog; OK takes its three values.
    void OpenExp();
    void ExpGraphPaint();
    // Reloads the battler set's pose strips and restarts the preview.
    void ReloadPoses();
    void ScrollFrame1Paint();
    void Timer1Timer();

protected:
    void BeforeLoad() override;
    void AfterLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<TCommandSlotBoxes> CommandSlots;
};

} // namespace zev
