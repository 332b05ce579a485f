#pragma once
// The event editor "事件编辑器": one map event's name and pages, each page's script
// list on the right. The caller fills the working copy Event, sets OnApply to its
// store operation and shows the window modally; OK and Apply hand the copy back
// through OnApply. When a picker under the window changed switch or variable names
// or counts (DbChanged), OK and Apply save the database and closing without a save
// reloads it.
#include "controls/NoxBase.h"

#include "events/core/EventScript.h"

#include "ZEV_RT/ND_Event.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapTree.h"

#include <functional>
#include <memory>

class QPushButton;
class QTabBar;

namespace zev {

class TImageListEx;
class TMenuButton;
class TOverEdit;
class TScriptEdit;
class TScriptListBox;

class TFormEDEvent : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormEDEvent(QWidget* owner = nullptr);
    ~TFormEDEvent() override;

    int32_t EventId = 0;
    // The working copy, owned by the window (one default page until the caller fills it).
    TNoxEventItem* const Event;
    TNoxMapTree* MapTree = nullptr;
    TNoxMap* Map = nullptr;
    // Called with the window by OK and Apply; empty: they only close or disable.
    std::function<void(TFormEDEvent&)> OnApply;
    bool DbChanged = false;

    void FormShow();
    // The page of the selected tab (id = tab index + 1).
    TNoxEventPageItem* CurrentPage() const;
    void RefreshPage();
    // The start conditions and settings of the current page.
    void ShowPageSettings();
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

    // Every end of the modal run goes through FormClose.
    void done(int result) override;

    TOverEdit* OverEdit1;
    QTabBar* TabControl;
    QPushButton* ButtonPageNew;
    QPushButton* ButtonPageCopy;
    QPushButton* ButtonPagePaste;
    QPushButton* ButtonPageDelete;
    QPushButton* ButtonOk;
    QPushButton* ButtonApply;
    TMenuButton* MenuButtonMusic;
    TScriptListBox* ScriptList;
    TScriptEdit* ScriptEdit;
    TEventScriptConverter Converter;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ScriptListDblClick();
    void SelectTab(int tab);
    std::unique_ptr<TNoxEventItem> FEvent;
    std::unique_ptr<TImageListEx> FImages;
    bool FNameChanged = false;
    bool FShown = false;
};

} // namespace zev
