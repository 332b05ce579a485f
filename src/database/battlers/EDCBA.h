#pragma once
// The battler animation page: the list of battler sets, the set's name and speed, and
// three sub-pages made one at a time in Foundation: "武器" (the weapon pictures), "基本"
// (the poses) and "扩张图" (one pose's kind and battle animation). The page owns two
// frame counters, one stepped every 200 ms and one at the set's speed, and repaints the
// live sub-page at each step. F4 and F5 do nothing here.
#include "database/EntryListPage.h"

#include "controls/PaintGuard.h"
#include "controls/Placement.h"

#include "ZEV_RT/CindralSheet.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <string>

class QPushButton;
class QTabBar;
class QTimer;

namespace zev {

class TFakeGroupBox;
class TNoxAnimation2Item;
class TNoxBattleMyCharacterItem;
class TOpaquePaintBox;
class TOverEdit;
class TPageHost;

// The area a sub-page fills.
inline constexpr int kSubPageWidth = 596, kSubPageHeight = 382;

class TFormEDCBA : public TEntryListPage {
    Q_OBJECT
public:
    explicit TFormEDCBA(QWidget* owner = nullptr);
    ~TFormEDCBA() override;

    QTabBar* TabControl = nullptr;
    QWidget* Foundation = nullptr;
    QTimer* Timer1 = nullptr; // 200 ms: the counter of every pose but the two attacks
    QTimer* Timer2 = nullptr; // the set's speed: the attack poses and the weapons

    // The two frame counters; both restart when a set is selected.
    int Counter1 = 0;
    int Counter2 = 0;

    // The selected set (none while the table is empty).
    TNoxAnimation2Item* Set() const;
    // The live sub-page.
    TFormDataBaseBase* Page() const;

    void FormShow() override;
    void TabControlChange();
    // A timer's step: its counter (Counter1 or Counter2) goes on by one and the live
    // sub-page repaints.
    void TimerStep(int& counter);
    // The page does not take the window's previous and next entry keys.
    void SelectPrevious() override {}
    void SelectNext() override {}

protected:
    void BeforeLoad() override;
    void AfterLoad() override;

private:
    std::unique_ptr<TPageHost> FHost;
    bool FStarted = false;
};

// A sub-page of the battler animation page: it reaches the set and the counters through
// the page that owns it, and repaints its previews when the page's timers step.
class TFormEDCBASubPage : public TFormDataBaseBase {
    Q_OBJECT
public:
    // The owning page (none when made elsewhere: the sub-page then shows nothing).
    TFormEDCBA* Owner() const { return FOwner; }
    TNoxAnimation2Item* Set() const;
    // Whether edits are to be ignored: the sub-page or its page is loading.
    bool Loading() const { return Updating || (FOwner && FOwner->Updating); }
    // Draws the previews again from the counters and shows them.
    virtual void Repaint() {}

    // A test seam: runs at the start of every preview drawing.
    std::function<void()> PaintProbe;

protected:
    explicit TFormEDCBASubPage(QWidget* owner);
    // Runs a preview's drawing under its guard (PaintProbe first); a failure turns that
    // preview off until the sub-page is made again. Answers whether it drew.
    bool GuardedDraw(TPaintGuard& guard, const std::function<void()>& draw);
    // Draws a 48-pixel pose preview: the strip's colour 0 over the board and, for a
    // picture-row pose (kind 0) on an owning page, the strip's frame its counter shows
    // (the attack poses at the set's speed, the others every 200 ms).
    void DrawPoseCell(TCindralBoard& board, TCindralSheet& strip, const TNoxBattleMyCharacterItem* pose,
                      int poseIndex) const;

private:
    TFormEDCBA* FOwner;
};

// What the poses and weapons sub-pages share: an inner tab of four groups of eight, and
// eight slots, each a group captioned with the entry's number ("%02d"), its name, a
// "设定" button and a square preview. A double click on a preview runs its button.
class TFormEDCBASlots : public TFormEDCBASubPage {
    Q_OBJECT
public:
    static constexpr int kSlots = 8;

    QTabBar* TabControl1 = nullptr;
    std::array<TFakeGroupBox*, kSlots> GroupBoxes{};
    std::array<TOverEdit*, kSlots> OverEdits{};
    std::array<QPushButton*, kSlots> Buttons{};
    std::array<TOpaquePaintBox*, kSlots> PaintBoxes{};

    // The entry index of a slot on the current inner tab.
    int EntryOf(int slot) const;
    // The slot's preview as drawn last.
    const TCindralBoard& Board(int slot) const { return FBoards[size_t(slot)]; }
    // Whether the slot's preview still draws (a failure turns it off).
    bool Drawing(int slot) const { return FGuards[size_t(slot)].On(); }

    // Fills the eight slots of the inner tab (under Updating) and loads their previews.
    void PageShown() override;
    void Repaint() override;
    void TabControl1Change();
    // "设定" of a slot (also a double click on its preview).
    void ButtonClick(int slot);

protected:
    struct TShape {
        const char* Tabs; // the inner tab captions, one per line
        int Cell;         // the preview's side
        int* RememberedTab;
    };
    TFormEDCBASlots(QWidget* owner, const TShape& shape);

    virtual std::string NameOf(int entry) const = 0;
    virtual void SetName(int entry, const std::string& name) = 0;
    virtual bool NameEditable(int entry) const = 0;
    virtual bool HasEntry(int entry) const = 0;
    // Loads what the slot's preview draws from.
    virtual void LoadSlot(int slot) = 0;
    // Draws the slot's preview on its board.
    virtual void DrawSlot(int slot, TCindralBoard& board) = 0;
    // Runs the picker of the slot's entry; answers whether it stored a choice.
    virtual bool Pick(int entry) = 0;
    // Runs a picture-and-row picker (TPicker) on an entry's PictureName and Row, placed
    // near the window; OK stores both. Answers whether it stored (never without entry).
    template <class TPicker, class TItem>
    bool PickPictureRow(TItem* item) {
        if (!item) return false;
        TPicker picker(window());
        picker.FileName = item->PictureName;
        picker.Row = item->Row;
        PlaceDialogNearOwner(picker, *window(), kPickerLeft, kPickerTop);
        if (picker.ShowModal() != mrOk) return false;
        item->PictureName = picker.FileName;
        item->Row = picker.Row;
        return true;
    }

    // Draws one slot under its guard and shows it.
    void RepaintSlot(int slot);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kPickerLeft = 180, kPickerTop = 44;

    void NameChange(int slot);

    int FCell;
    int* FRememberedTab;
    std::array<TCindralBoard, kSlots> FBoards;
    std::array<TPaintGuard, kSlots> FGuards;
};

} // namespace zev
