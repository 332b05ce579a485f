#pragma once
// The six 8 x 8 mark pictures "MARK0".."MARK5" of the mark list box: the rank
// letters A to E in their colours and a black check mark, on white. They are
// drawn from pixel patterns written here; white (the bottom-left colour) is the
// transparent colour.
#include <QImage>

namespace zev {

inline constexpr int kMarkPictureCount = 6;
// The picture of mark 0..4 (A..E) or 5 (the check mark), with white transparent.
const QImage& MarkPicture(int index);

} // namespace zev
