#pragma once
// The actor page: names, walking graphic and face, levels, critical hits, options,
// initial equipment (the boxes list what the actor may equip, two-handed weapons
// clearing the other hand), the unarmed attack animation, the class, the battler
// animation, the six parameter curves, the experience curve, the learned skills and
// the condition and attribute ranks; "职业反映" copies a class into the actor.
#include "database/BattlerParts.h"
#include "database/EntryListPage.h"
#include "database/core/ActorRules.h"

#include <array>
#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace zev {

class TDialEdit;
class TEntryRowList;
class TFacePreview;
class TMarkListBox;
class TNoxPlayerItem;
class TOpaquePaintBox;
class TScrollFrame;
class TWalkPreview;

class TFormEDPlayer : public TEntryListPage {
    Q_OBJECT
public:
    explicit TFormEDPlayer(QWidget* owner = nullptr);
    ~TFormEDPlayer() override;

    TScrollFrame* ScrollFrameChar = nullptr;
    TScrollFrame* ScrollFrameFace = nullptr;
    TDialEdit* DialEdit1 = nullptr;                                  // the initial level
    TDialEdit* DialEdit2 = nullptr;                                  // the maximum level
    TDialEdit* DialEdit3 = nullptr;                                  // the critical chance
    QLabel* Label1 = nullptr;                                        // "回中1回"
    std::array<QComboBox*, TNoxPlayerItem::EquipSlots> EquipBoxes{}; // ComboBox1..ComboBox5
    QLabel* LabelEquip2 = nullptr;
    QPushButton* ButtonJobReflect = nullptr;
    QLabel* Panel2 = nullptr;
    TOpaquePaintBox* PaintBoxBattler = nullptr;
    std::array<TOpaquePaintBox*, 6> PaintBoxCurve{};
    TEntryRowList* ListView1 = nullptr;
    TMarkListBox* MarkListBox1 = nullptr;
    TMarkListBox* MarkListBox2 = nullptr;
    QTimer* Timer1 = nullptr;

    std::unique_ptr<TCurveThumbs> Thumbs;
    std::unique_ptr<TWalkPreview> Walk;
    std::unique_ptr<TFacePreview> Face;
    TBattlerPreview Battler;
    uint32_t WalkTick = 0;
    // The ids each equipment box lists after its "(无)" line.
    const TEquipmentLists& EquipIds() const { return FEquip; }

    void UpdateView() override;
    void Timer1Timer();
    // Draws the walking preview at the current tick again.
    void Timer1Repaint();
    void ButtonCharClick();
    void ButtonFaceClick();
    void ButtonExpClick();
    void ButtonJobReflectClick();
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void ComboBox4Change();
    void ComboBox5Change();
    void PaintBoxBattlerPaint();
    // Opens the curve dialog on a parameter's tab (a thumbnail's double click, Enter or
    // Space).
    void OpenCurves(int param);

    // The edits' follow-ups (the bindings' After actions).
    void InitialLevelChanged();
    void MaxLevelChanged();
    void TwoWeaponsChanged();
    void ClassChanged();
    void BattlerChanged();

protected:
    void BeforeLoad() override;
    void AfterLoad() override;

private:
    TNoxPlayerItem* Actor() const;
    // Refills the equipment boxes from the rules; a toggle of "双刀流" also empties the
    // second slot when the rebuilt box cannot show its item.
    void RebuildEquipment(bool clearMissingSecond);
    void EquipChosen(int slot);
    void ShowRankLists();
    void ReloadSheets();
    void SetLevelLimits();
    void LimitInitialLevel(); // the maximum level is the initial level's maximum
    void LimitMaxLevel();     // the initial level is the maximum level's minimum
    QString NowText(int param) const;

    TEquipmentLists FEquip;
};

} // namespace zev
