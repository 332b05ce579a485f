#pragma once
// The multi-copy dialog of the database pages: how many consecutive entries,
// from the selected one on, go to the clipboard.
#include "controls/NoxBase.h"

namespace zev {

class TDialEdit;

class TFormDataMultiCopy : public TFormNoxBase {
    Q_OBJECT
public:
    explicit TFormDataMultiCopy(QWidget* owner = nullptr);

    // The number of copies (set before the run, read after OK) and its maximum.
    int Count = 1;
    int MaxCount = 1;

    void UpdateControls();
    void ButtonOkClick();

    TDialEdit* DialEdit1 = nullptr;
};

} // namespace zev
