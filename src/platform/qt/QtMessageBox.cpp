/*
 * Shows a message-box request as a QMessageBox and translates the pressed button back into a
 * Windows answer number. Show creates the box, SetUpMessageBox fills it from the request using
 * LayoutOf for the flags, and AnswerOf maps the result after the modal run.
 */
#include "platform/qt/QtMessageBox.h"

#include "platform/Application.h"
#include "platform/qt/QtText.h"

#include <QPushButton>
#include <QWidget>

namespace zev {

TMessageBoxLayout LayoutOf(unsigned flags) {
    TMessageBoxLayout l;
    // The icon sits in the second hex digit and the button set in the lowest: MB_YESNO |
    // MB_ICONWARNING is 0x34, which splits into 0x30 here and 0x04 below.
    switch (flags & 0xF0) {
    case MB_ICONERROR: l.Icon = QMessageBox::Critical; break;
    case MB_ICONQUESTION: l.Icon = QMessageBox::Question; break;
    case MB_ICONWARNING: l.Icon = QMessageBox::Warning; break;
    case MB_ICONINFORMATION: l.Icon = QMessageBox::Information; break;
    default: break;
    }
    switch (flags & 0x0F) {
    case MB_OKCANCEL:
        l.Buttons = QMessageBox::Ok | QMessageBox::Cancel;
        l.Default = QMessageBox::Ok;
        l.Escape = QMessageBox::Cancel;
        break;
    case MB_YESNOCANCEL:
        l.Buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        l.Default = QMessageBox::Yes;
        l.Escape = QMessageBox::Cancel;
        break;
    case MB_YESNO:
        // A Yes/No box cannot be escaped on Windows; closing it is not offered either.
        l.Buttons = QMessageBox::Yes | QMessageBox::No;
        l.Default = QMessageBox::Yes;
        l.Escape = QMessageBox::NoButton;
        break;
    // MB_OK, and any button set not listed above, gets a single OK button.
    default:
        l.Buttons = QMessageBox::Ok;
        l.Default = QMessageBox::Ok;
        l.Escape = QMessageBox::Ok;
        break;
    }
    return l;
}

int AnswerOf(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    default: return IDCANCEL;
    }
}

void SetUpMessageBox(QMessageBox& box, const TMessageBoxRequest& request) {
    // Should the choice yield a temporary string, this const reference keeps it alive to the end
    // of the function.
    const std::string& caption = request.Caption.empty() ? ApplicationTitle() : request.Caption;
    box.setWindowTitle(Utf8(caption));
    box.setText(Utf8(request.Text));
    // Keeps Qt from reading a text with angle brackets as rich text.
    box.setTextFormat(Qt::PlainText);
    TMessageBoxLayout l = LayoutOf(request.Flags);
    box.setIcon(l.Icon);
    box.setStandardButtons(l.Buttons);
    box.setDefaultButton(l.Default);
    if (l.Escape != QMessageBox::NoButton) box.setEscapeButton(l.Escape);
}

int TQtMessageBoxPresenter::Show(const TMessageBoxRequest& request) {
    QMessageBox box(static_cast<QWidget*>(request.Owner));
    SetUpMessageBox(box, request);
    box.exec();
    // Null when the box ended without a button being pressed; the flags then decide the answer.
    auto* clicked = box.clickedButton();
    if (!clicked) return DefaultAnswer(request.Flags);
    return AnswerOf(box.standardButton(clicked));
}

} // namespace zev
