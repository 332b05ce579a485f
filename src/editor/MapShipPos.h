#pragma once
// The vehicle dialog "设定交通工具初期位置": which vehicle's start position the
// event placement sets. A double click on a choice acts as OK.
#include "controls/NoxBase.h"

class QPushButton;
class QRadioButton;

namespace zev {

class TFormMapShipPos : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormMapShipPos(QWidget* owner = nullptr);

    // 1 small ship, 2 large ship, 3 airship; set by OK.
    int Vehicle = 1;

    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QPushButton* ButtonOk = nullptr;

    void ButtonOkClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace zev
