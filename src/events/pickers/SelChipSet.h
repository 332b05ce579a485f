#pragma once
// "设定地图元件": a chip set of folder ChipSet, the whole sheet previewed at half size.
// The caller sets FileName, runs the picker modally and reads FileName after OK.
#include "SelPictureBase.h"

namespace zev {

class TFormSelChipSet : public TFormSelPictureBase {
    Q_OBJECT
public:
    explicit TFormSelChipSet(QWidget* owner = nullptr);
};

} // namespace zev
