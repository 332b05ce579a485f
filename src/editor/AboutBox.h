#pragma once
// The about box: the splash picture above a bottom panel with the program icon,
// the name and version, and the OK button (default and cancel button).
#include "controls/NoxBase.h"

class QLabel;
class QPushButton;

namespace zev {

class TFormAboutBox : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormAboutBox(QWidget* owner = nullptr);

    QLabel* ImageSplash = nullptr;
    QLabel* ImageIcon = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* ButtonOk = nullptr;

    // Copies the picture of the splash of the run (FormSplash) into ImageSplash.
    void FormCreate();
};

// The main window's about command: the about box owned by and centred on the
// owner, shown modally and freed.
void ShowAboutBox(QWidget& owner);

} // namespace zev
