#pragma once
// The event editor "事件编辑器": one map event's name and pages, each page's script
// list on the right. The caller fills the working copy Event, sets OnApply to its
// store operation and shows the window modally; OK and Apply hand the copy back
// through OnApply. When a picker under the window changed switch or variable names
// or counts (DbChanged), OK and Apply save the database and closing without a save
// reloads it.
#include "controls/NoxBase.h"
#include "controls/RowStore.h"

#include "events/core/EventContext.h"
#include "events/core/EventScript.h"

#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/ND_Event.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabBar;
class QTimer;

namespace zev {

class TDashBox;
class TDialEdit;
class TImageListEx;
class TNoxChipSetGraphic;
class TMenuButton;
class TOverEdit;
class TScriptEdit;
class TScriptListBox;
class TScrollFrame;

class TFormEDEvent : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormEDEvent(QWidget* owner = nullptr);
    ~TFormEDEvent() override;

    // The working copy, owned by the window (one default page until the caller fills it).
    TNoxEventItem* const Event;
    // The edited event's id, map tree and map; its Event is the working copy, and a
    // caller that assigns the whole context keeps it so. Handed on to the palette.
    TEventContext Context;
    // Called with the window by OK and Apply; empty: they only close or disable.
    std::function<void(TFormEDEvent&)> OnApply;
    bool DbChanged = false;

    void FormShow();
    // The page of the selected tab (id = tab index + 1).
    TNoxEventPageItem* CurrentPage() const;
    void RefreshPage();
    // The start conditions and settings of the current page, and its preview.
    void ShowPageSettings();
    // The page's rows shown again, and the preview's timing (nothing without a page).
    void ShowPageRows();
    // Loads the current page's character block into the preview sheet and repaints.
    void LoadPreviewCharSet();
    void UpdatePreviewTimer();
    // The map's chip-set renderer when it has a chip set bound; null otherwise.
    TNoxChipSetGraphic* PreviewChipSet() const;
    void UpdatePageButtons();
    void SetModified();
    // A picker under the window reported a database change.
    void DatabaseChanged();

    void TabControlChange();
    void ButtonPageNewClick();
    void ButtonPageCopyClick();
    void ButtonPagePasteClick();
    void ButtonPageDeleteClick();
    void OverEdit1Change();
    void OverEdit1Exit();
    void ButtonOkClick();
    void ButtonApplyClick();
    void FormClose();
    void MenuButtonMusicClick();
    void Action_CtrlTabExecute();
    void Action_ShiftCtrlTabExecute();
    void ButtonHelpClick();

    // The page settings beyond the bound controls.
    void ButtonBClick();
    void ScrollFrameBPaint();
    void Timer1Timer();
    void ButtonCClick();
    // Repaints the preview (the translucency changed).
    void RepaintPreview();
    void ScriptListDblClick();

    // Every end of the modal run goes through FormClose.
    void done(int result) override;

    TOverEdit* OverEdit1 = nullptr;
    QTabBar* TabControl = nullptr;
    QPushButton* ButtonPageNew = nullptr;
    QPushButton* ButtonPageCopy = nullptr;
    QPushButton* ButtonPagePaste = nullptr;
    QPushButton* ButtonPageDelete = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonApply = nullptr;
    TMenuButton* MenuButtonMusic = nullptr;
    TScriptListBox* ScriptList = nullptr;
    TScriptEdit* ScriptEdit = nullptr;
    TEventScriptConverter Converter;

    // CheckBoxAA .. CheckBoxAG: switch A, switch B, variable, item, actor, timer 1, timer 2.
    std::array<QCheckBox*, 7> CheckBoxA{};
    // The labels after the condition controls: LabelAA .. LabelAE, LabelAF1, LabelAF2,
    // LabelAG1, LabelAG2.
    std::array<QLabel*, 9> LabelA{};
    TDashBox* DashBoxAA = nullptr;
    TDashBox* DashBoxAB = nullptr;
    TDashBox* DashBoxAC = nullptr;
    TDialEdit* DialEditAC = nullptr;
    QComboBox* ComboBoxAC = nullptr;
    QComboBox* ComboBoxAD = nullptr;
    QComboBox* ComboBoxAE = nullptr;
    TDialEdit* DialEditAF1 = nullptr;
    TDialEdit* DialEditAF2 = nullptr;
    TDialEdit* DialEditAG1 = nullptr;
    TDialEdit* DialEditAG2 = nullptr;
    TScrollFrame* ScrollFrameB = nullptr;
    QPushButton* ButtonB = nullptr;
    QCheckBox* CheckBoxB = nullptr;
    QComboBox* ComboBoxC1 = nullptr;
    QComboBox* ComboBoxC2 = nullptr;
    QLabel* LabelC2 = nullptr;
    QPushButton* ButtonC = nullptr;
    QComboBox* ComboBoxD = nullptr;
    QComboBox* ComboBoxE = nullptr;
    QCheckBox* CheckBoxE = nullptr;
    QComboBox* ComboBoxF = nullptr;
    QComboBox* ComboBoxG = nullptr;
    QTimer* Timer1 = nullptr;
    // The preview: the current character's 72 x 128 block, the board it is drawn
    // on and the frame counter (timer ticks).
    TCindralSheet PreviewSheet;
    TCindralBoard PreviewBoard;
    uint32_t FrameCounter = 0;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SelectTab(int tab);
    // The window's rows; the page's start conditions and settings reach the current
    // page (the animation through the window, which carries the preview's frame
    // counter over).
    TRowStore FStore{*this, "TFormEDEvent"};
    std::unique_ptr<TNoxEventItem> FEvent;
    std::unique_ptr<TImageListEx> FImages;
    bool FNameChanged = false;
    bool FShown = false;
};

} // namespace zev
