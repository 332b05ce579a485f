#pragma once
// The base of every page of the database window (and of a few dialogs of the
// pages): the data-changed notification, the edited map tree and map, and the
// view update and previous/next calls the window makes. A page embedded in the
// window is a plain child widget: its own F1 is off (the window's F1 presses the
// window's help button), Enter and Escape go on to the window's OK and Cancel,
// and its push buttons are never the default. Unembedded it stays a dialog.
#include "controls/NoxBase.h"

#include <functional>

namespace zev {

class TNoxMap;
class TNoxMapTree;

// The fixed size of the area a page fills; every page lays out against it.
inline constexpr int kPageWidth = 800;
inline constexpr int kPageHeight = 464;

class TFormDataBaseBase : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormDataBaseBase(QWidget* owner = nullptr);

    std::function<void(TFormDataBaseBase*)> OnDataChanged;
    TNoxMapTree* MapTree = nullptr; // not owned
    TNoxMap* Map = nullptr;         // not owned

    // Calls OnDataChanged when set, then UpdateView. Pages call it after every edit
    // that changed the database.
    virtual void DataChanged();
    // Re-derives what depends on the current record beyond the rows' rules (panels,
    // captions, previews).
    virtual void UpdateView() {}
    // Called when a sub-page's tab is shown (pages inside pages).
    virtual void PageShown() {}
    virtual void SelectPrevious() {}
    virtual void SelectNext() {}
    // The show handler: runs each time the page is shown, with the notification
    // target, the map tree and the map already set by the host.
    virtual void FormShow() {}

    // Makes the page a plain child of parent filling it (see above).
    void Embed(QWidget& parent);
    bool Embedded() const { return FEmbedded; }
    // A released page: Updating stays set, OnDataChanged is cleared and its timers
    // stop, so that controls firing on hide or focus-out change nothing.
    void Freeze();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool FEmbedded = false;
};

} // namespace zev
