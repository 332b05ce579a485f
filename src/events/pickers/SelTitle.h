#pragma once
// "游戏标题图": a picture of folder Title (the game's title screen), previewed at full size.
// The caller sets FileName, runs the picker modally and reads FileName after OK.
#include "SelPictureBase.h"

namespace zev {

class TFormSelTitle : public TFormSelPictureBase {
    Q_OBJECT
public:
    explicit TFormSelTitle(QWidget* owner = nullptr);
};

} // namespace zev
