#pragma once
// "装框图片": a picture of folder Frame (the frame laid over the screen), previewed
// at full size.
// The caller sets FileName, runs the picker modally and reads FileName after OK.
#include "SelPictureBase.h"

namespace zev {

class TFormSelAccessory : public TFormSelPictureBase {
    Q_OBJECT
public:
    explicit TFormSelAccessory(QWidget* owner = nullptr);
};

} // namespace zev
