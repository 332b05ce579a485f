#pragma once
// The message-box presenter of the windowed programs: every box of the
// message-box port shown as a QMessageBox over its owner window, captioned with
// the application title. Flags and answers keep the Windows numbers.
#include "platform/MessageBox.h"

#include <QMessageBox>

namespace zev {

class TQtMessageBoxPresenter : public IMessageBoxPresenter {
public:
    int Show(const TMessageBoxRequest& request) override;
};

// The buttons, the default and the escape button of a box of these flags, and the
// answer of each button (the parts that need no display, kept apart for testing).
struct TMessageBoxLayout {
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons;
    QMessageBox::StandardButton Default = QMessageBox::Ok;
    QMessageBox::StandardButton Escape = QMessageBox::Ok;
};
TMessageBoxLayout LayoutOf(unsigned flags);
// The Windows answer of a pressed standard button.
int AnswerOf(QMessageBox::StandardButton button);

// Builds the box of a request (not shown); the caller runs it.
void SetUpMessageBox(QMessageBox& box, const TMessageBoxRequest& request);

} // namespace zev
