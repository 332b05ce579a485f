#pragma once
// "游戏结束图片": a picture of folder GameOver, previewed at full size.
// The caller sets FileName, runs the picker modally and reads FileName after OK.
#include "SelPictureBase.h"

namespace zev {

class TFormSelGameOver : public TFormSelPictureBase {
    Q_OBJECT
public:
    explicit TFormSelGameOver(QWidget* owner = nullptr);
};

} // namespace zev
