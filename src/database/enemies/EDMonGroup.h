#pragma once
// The troop page: the troop's name, its up to eight members laid out on a 320 x 240
// battle scene (by hand, dragged in steps, or automatically on the battle grid), the
// terrains on which it may be met, its random-appearance mark and the preview
// background. An entry-list page declared by its tables; the scene's rules live in
// database/core/TroopLayout, the page forwards its mouse and paint events there.
#include "database/EntryListPage.h"
#include "database/core/BattleScene.h"
#include "database/core/TroopLayout.h"

#include "events/core/EventScript.h"

#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/TinyGameWindows.h"

#include <QPoint>

#include <array>
#include <memory>

class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabBar;

namespace zev {

class TMarkListBox;
class TMobileHint;
class TOpaquePaintBox;
class TOverEdit;
class TDashBox;
class TScriptEdit;
class TScriptListBox;

class TFormEDMonGroup : public TEntryListPage {
    Q_OBJECT
public:
    explicit TFormEDMonGroup(QWidget* owner = nullptr);
    ~TFormEDMonGroup() override;

    static constexpr int kMaxMembers = 8;

    TOverEdit* OverEdit1 = nullptr;
    QPushButton* ButtonAutoName = nullptr;
    QPushButton* ButtonBattleTest = nullptr;
    QPushButton* ButtonChangeBackdrop = nullptr;
    TOpaquePaintBox* MainArea = nullptr;
    TOpaquePaintBox* DummyPaintBox1 = nullptr;
    QListWidget* MonsterList = nullptr;
    QPushButton* ButtonAdd = nullptr;
    QPushButton* ButtonDelete = nullptr;
    QPushButton* ButtonDeleteAll = nullptr;
    QPushButton* ButtonDress = nullptr;
    QRadioButton* RadioButton9 = nullptr;
    QRadioButton* RadioButton10 = nullptr;
    TMarkListBox* MarkListBox1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Menu_Invisible = nullptr;
    TMobileHint* MobileHint1 = nullptr;
    // The battle events: page tabs and buttons, the condition summary and the script.
    QTabBar* TabControl1 = nullptr;
    QPushButton* ButtonPageNew = nullptr;
    QPushButton* ButtonPageCopy = nullptr;
    QPushButton* ButtonPagePaste = nullptr;
    QPushButton* ButtonPageDelete = nullptr;
    TDashBox* DashBox1 = nullptr;
    TScriptListBox* ListBox1 = nullptr;
    TScriptEdit* ScriptEdit = nullptr;
    TEventScriptConverter Converter;

    int SelectedMember = -1;

    TNoxMonGroupItem* Troop() const { return static_cast<TNoxMonGroupItem*>(Current()); }
    // The scene as it stands: the troop, the tables, the preview terrain, the sheets' sizes.
    TTroopScene Scene() const;
    // The scene's picture as painted last (320 x 240).
    const TCindralBoard& Board() const { return FBoard; }

    // Shows the rows again (their rules follow the members and pages the page's own
    // handlers change), then the notification of the page protocol.
    void DataChanged() override;
    void UpdateView() override;
    void Menu_RandomClick();
    void ButtonAddClick();
    void ButtonDeleteClick();
    void ButtonDeleteAllClick();
    void ButtonDressClick();
    void Menu_InvisibleClick();
    void ButtonAutoNameClick();
    void MarkListBox1ClickMark();
    void MarkListBox1DblClick();
    void ButtonChangeBackdropClick();
    void ButtonBattleTestClick();
    void MainAreaPaint();
    // The scene's mouse: a press selects (and starts a drag); while a member is held,
    // moves, presses and the release go to the DummyPaintBox1 handlers.
    void MainAreaMouseDown(Qt::MouseButton button, QPoint at, QPoint screen);
    void DummyPaintBox1MouseMove(QPoint at, bool shift);
    void DummyPaintBox1MouseDown(Qt::MouseButton button);
    void DummyPaintBox1MouseUp(Qt::MouseButton button, QPoint at);
    void LoadPictures();

    // The page of the selected tab (id tab + 1), null when the troop lacks it.
    TNoxBattleEventPageItem* CurrentPage() const;
    void FormShow() override;
    void TabControl1Change();
    void ButtonPageNewClick();
    void ButtonPageCopyClick();
    void ButtonPagePasteClick();
    void ButtonPageDeleteClick();
    void DashBox1Click();
    void ListBox1DblClick();

protected:
    void AfterLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadMemberPicture(int index);
    // One tab per page id from 1 up to the first missing one; Select is the tab shown.
    void RebuildPageTabs(int select);
    void ShowPages();
    void Repaint();

    std::array<TCindralSheet, kMaxMembers> FSheets;
    std::array<bool, kMaxMembers> FPlaceholders{}; // the sheet is the empty 64 x 64 stand-in
    TCindralSheet FBackdrop, FFrame1, FFrame2;
    bool FFrames = false; // the preview terrain's frames instead of the backdrop
    bool FFrontFrame = false;
    TCindralBoard FBoard;
    TBattleWindowPreview FWindow; // shows nothing when the system pictures do not read
    TMemberDrag FDrag;
    bool FCaptured = false; // a member is held by the scene's mouse
    bool FDragging = false; // keeps UpdateView from refreshing the script
    QPoint FPressScreen;    // where the hint is shown, moved by the steps taken
    TMemberPos FPressPointer;
};

} // namespace zev
