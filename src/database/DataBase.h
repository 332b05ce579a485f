#pragma once
// The database window "资料库": one tab per table of the project's database, one
// live page at a time, the database saved on OK and Apply and read again from the
// project's file whenever the window closes, so that what was not saved is gone.
#include "controls/NoxBase.h"

#include "database/DataBaseBase.h"
#include "database/PageHost.h"

#include <memory>
#include <vector>

class QPushButton;
class QTabBar;

namespace zev {

class TMenuButton;
class TPageHost;
class TImageListEx;

// The 17 tabs in order: caption, page class, help topic, factory.
const std::vector<TPageRow>& DataBaseTabs();

// For the length of a scope, the tab's page is made by another factory (tests).
class TScopedPageFactory {
public:
    TScopedPageFactory(int tab, TPageFactory factory);
    ~TScopedPageFactory();
    TScopedPageFactory(const TScopedPageFactory&) = delete;
    TScopedPageFactory& operator=(const TScopedPageFactory&) = delete;

private:
    int FTab;
    TPageFactory FOld;
};

class TFormDataBase : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormDataBase(QWidget* owner = nullptr);
    ~TFormDataBase() override;

    TNoxMapTree* MapTree = nullptr; // not owned
    TNoxMap* Map = nullptr;         // not owned

    QTabBar* TabControl = nullptr;
    QWidget* Foundation = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonApply = nullptr;
    QPushButton* ButtonHelp = nullptr;
    TMenuButton* MenuButtonMusic = nullptr;

    TFormDataBaseBase* Page() const;

    void FormActivate();
    void TabControlChange();
    void EnableApply(TFormDataBaseBase* sender);
    void ButtonOkClick();
    void ButtonApplyClick();
    void ButtonHelpClick();
    void MenuButtonMusicClick();
    void Action_F4Execute();
    void Action_F5Execute();
    void Action_CtrlTabExecute();
    void Action_ShiftCtrlTabExecute();

    // Every close: the page released, the window hidden, the owner repainted, the
    // database read again from the project's file.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<TPageHost> FHost;
    std::unique_ptr<TImageListEx> FImages;
    bool FActivated = false;
};

// The main window's database command: the window owned by and centred on owner,
// given the map tree and map, run modally and freed (also when it raised).
void RunDataBaseWindow(QWidget& owner, TNoxMapTree* mapTree, TNoxMap* map);

} // namespace zev
