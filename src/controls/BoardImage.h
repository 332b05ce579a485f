#pragma once
// A QImage over a board's pixels (RGB565), without copying: valid while the board
// keeps its size and lives.
#include "ZEV_RT/CindralSheet.h"

#include <QImage>

namespace zev {

inline QImage BoardImage(TCindralBoard& board) {
    const TSurface16 surface = board.Surface();
    return QImage(reinterpret_cast<const uchar*>(surface.Bits), surface.Width, surface.Height, qsizetype(surface.Pitch),
                  QImage::Format_RGB16);
}

} // namespace zev
