#include "database/PageHost.h"

#include "database/DataBaseBase.h"

#include "platform/BusyCursor.h"

#include <QSignalBlocker>
#include <QTabBar>

namespace zev {

namespace {

// Shows Foundation again when the change ends, whether it ended well or raised.
class TShowAgain {
public:
    explicit TShowAgain(QWidget& widget) : FWidget(widget) {}
    ~TShowAgain() { FWidget.show(); }
    TShowAgain(const TShowAgain&) = delete;
    TShowAgain& operator=(const TShowAgain&) = delete;

private:
    QWidget& FWidget;
};

} // namespace

TPageHost::TPageHost(QWidget& window, QTabBar& tabs, QWidget& foundation, const std::vector<TPageRow>& rows)
    : FWindow(window), FTabs(tabs), FFoundation(foundation), FRows(rows) {}

TPageHost::~TPageHost() {
    // The live page is a child of Foundation and goes with it; a released one is
    // already on its way out.
}

const TPageRow* TPageHost::CurrentRow() const {
    const int index = FTabs.currentIndex();
    if (index < 0 || index >= static_cast<int>(FRows.size())) return nullptr;
    return &FRows[index];
}

void TPageHost::Change() {
    if (FTabs.currentIndex() < 0) return;
    TBusyCursor busy;
    FFoundation.hide();
    TShowAgain showAgain(FFoundation);
    FTabs.setFocus();
    ReleasePages();
    CreatePage();
}

void TPageHost::CreatePage() {
    const TPageRow* row = CurrentRow();
    if (!row) return;
    std::unique_ptr<TFormDataBaseBase> made = row->Factory(&FWindow);
    TFormDataBaseBase* page = made.get();
    FPage = page;
    page->Embed(FFoundation);
    made.release(); // Foundation owns it now; ReleasePages deletes it
    if (OnCreated) OnCreated(*page);
}

void TPageHost::ReleasePages() {
    if (!FPage) return;
    TFormDataBaseBase* page = FPage;
    FPage = nullptr;
    page->Freeze();
    page->hide();
    page->deleteLater();
}

void TPageHost::Step(int delta) {
    const int count = FTabs.count();
    if (count == 0) return;
    const int from = FTabs.currentIndex() < 0 ? 0 : FTabs.currentIndex();
    {
        const QSignalBlocker quiet(FTabs); // the change runs once, below
        FTabs.setCurrentIndex(((from + delta) % count + count) % count);
    }
    Change();
}

} // namespace zev
