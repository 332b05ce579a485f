#pragma once
// Tabs over one live page, written once: the database window (17 tabs) and the
// pages that hold sub-pages use it. It keeps a bare tab bar, the Foundation panel
// the live page fills, a table of page factories and the live page. Only one page
// exists at a time: a change of tab releases the live page and makes the new one
// from the current tables.
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QTabBar;
class QWidget;

namespace zev {

class TFormDataBaseBase;

// Makes a page with the given owner; the host takes it (as the command registry's
// factories hand their dialogs to the caller).
using TPageFactory = std::function<std::unique_ptr<TFormDataBaseBase>(QWidget* owner)>;

// The factory of a page class.
template <class TPage>
std::unique_ptr<TFormDataBaseBase> MakePage(QWidget* owner) {
    return std::make_unique<TPage>(owner);
}

// One tab: caption, page class name, help topic and the factory making the page
// with the given owner.
struct TPageRow {
    const char* Caption;
    const char* ClassName;
    int HelpTopic;
    TPageFactory Factory;
};

class TPageHost {
public:
    TPageHost(QWidget& window, QTabBar& tabs, QWidget& foundation, const std::vector<TPageRow>& rows);
    ~TPageHost();
    TPageHost(const TPageHost&) = delete;
    TPageHost& operator=(const TPageHost&) = delete;

    // Called for every new page once it sits in Foundation: the owner hands it its
    // notification target, map tree and map.
    std::function<void(TFormDataBaseBase&)> OnCreated;

    // The tab change: nothing below index 0; else, with the hourglass, Foundation is
    // hidden, the tab bar takes the focus, the live page is released and the new one
    // made, and Foundation shows again (also when a step raised; the error goes on).
    void Change();
    void CreatePage();
    // Freezes the live page, hides it and deletes it once the event being handled
    // is done.
    void ReleasePages();
    // Ctrl+Tab (+1) and Shift+Ctrl+Tab (-1): the next or previous tab, wrapping round,
    // then Change.
    void Step(int delta);

    TFormDataBaseBase* Page() const { return FPage; }
    QTabBar& Tabs() const { return FTabs; }
    QWidget& Foundation() const { return FFoundation; }
    const TPageRow* CurrentRow() const;

private:
    QWidget& FWindow;
    QTabBar& FTabs;
    QWidget& FFoundation;
    const std::vector<TPageRow>& FRows;
    QPointer<TFormDataBaseBase> FPage;
};

} // namespace zev
