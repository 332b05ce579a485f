#pragma once
// Centres every system dialog over the window that owns it the first time it is
// shown, for as long as the component lives. System dialogs are the stock Qt
// dialogs that stand for the system's dialog class: message boxes, input, colour,
// font and progress dialogs; the editor's own forms and file dialogs are never
// moved. The owner is the dialog's parent window, else the main form; an owner
// that is minimised or whose right edge is at 0 or less leaves the dialog alone.
#include <QObject>

#include <optional>

namespace zev {

struct TWindowRect;
struct TScreenMetrics;

// Where a dialog goes over its owner: nothing when the owner's right edge is at 0
// or less; else centred on the owner and kept in the work area.
std::optional<TWindowRect> CenterDialogOn(const TWindowRect& dialog, const TWindowRect& owner,
                                          const TScreenMetrics& screen);

class TCBTHooker : public QObject {
    Q_OBJECT
public:
    explicit TCBTHooker(QObject* owner = nullptr);
    ~TCBTHooker() override;
    static bool IsSystemDialog(const QObject* object);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace zev
