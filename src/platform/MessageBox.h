#pragma once
// The message-box port. Every message of the editor after start-up, of the installer
// and of the uninstaller goes through ShowMessageBoxPort. The windowed programs
// install a presenter that shows a real box; tests install their own presenter
// that answers scripted replies and records every box. Flags and answers keep the
// Windows numbers.
#include <string>

namespace zev {

// Button sets (low nibble) and icons of the flags.
enum : unsigned {
    MB_OK = 0x00,
    MB_OKCANCEL = 0x01,
    MB_YESNOCANCEL = 0x03,
    MB_YESNO = 0x04,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
};
// Answers (button ids).
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// Opaque owner window handle (a QWidget* in the windowed programs).
using TOwnerWindow = void*;

struct TMessageBoxRequest {
    std::string Caption; // UTF-8
    std::string Text;    // UTF-8
    unsigned Flags = 0;
    TOwnerWindow Owner = nullptr;
};

class IMessageBoxPresenter {
public:
    virtual ~IMessageBoxPresenter() = default;
    virtual int Show(const TMessageBoxRequest& request) = 0;
};

// Installs a presenter and answers the previous one. Without any presenter a box is
// written to standard error and answered with its default button.
IMessageBoxPresenter* SetMessageBoxPresenter(IMessageBoxPresenter* presenter);

// Shows one box through the presenter in force and answers the pressed button.
int ShowMessageBoxPort(const TMessageBoxRequest& request);

// The answer a box gets when nobody is asked: OK for OK boxes, Cancel for
// Yes/No/Cancel and OK/Cancel boxes, No for Yes/No boxes.
int DefaultAnswer(unsigned flags);

} // namespace zev
