#pragma once
// Saves its form's placement in the registry store and restores it: current
// user, key "Software\" + KeyName, binary value "<form name>_Placement" (the
// 44-byte placement record). The main window is the only one whose placement is
// kept; its KeyName is "Tessary\ZevKetta". A missing or damaged value is ignored.
#include <QObject>
#include <QPointer>
#include <QString>

namespace zev {

class TFormArranger : public QObject {
    Q_OBJECT
public:
    // The owner must be a top-level form (Restore and Save raise EInvalidCast otherwise).
    explicit TFormArranger(QObject* owner);
    QString KeyName;
    // Applies the stored positions; the show state only with KeepShowState.
    void Restore(bool keepShowState);
    void Save();

private:
    QWidget* Form() const;
    // Corrects a size restored before the window had its frame (see Restore).
    QPointer<QObject> FSizeKeeper;
};

} // namespace zev
