/*
 * Passes each box to the one presenter held in a process-wide pointer, or, while that is null,
 * answers it by rule.
 */
#include "platform/MessageBox.h"

#include <cstdio>

namespace zev {

namespace {
IMessageBoxPresenter* gPresenter = nullptr;
}

IMessageBoxPresenter* SetMessageBoxPresenter(IMessageBoxPresenter* presenter) {
    IMessageBoxPresenter* old = gPresenter;
    gPresenter = presenter;
    return old;
}

int DefaultAnswer(unsigned flags) {
    // 0x24 (MB_YESNO with MB_ICONQUESTION) masks to 0x04, so the icon plays no part and the answer
    // is IDNO.
    switch (flags & 0x0F) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL: return IDCANCEL;
    case MB_YESNO: return IDNO;
    default: return IDOK;
    }
}

int ShowMessageBoxPort(const TMessageBoxRequest& request) {
    if (gPresenter) return gPresenter->Show(request);
    std::fprintf(stderr, "[%s] %s\n", request.Caption.c_str(), request.Text.c_str());
    return DefaultAnswer(request.Flags);
}

} // namespace zev
