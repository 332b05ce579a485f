#include "controls/ScreenCursors.h"

#include <QImage>
#include <QPixmap>
#include <QString>

#include <map>

namespace zev {

namespace {

// A cursor of ours: its picture is the resource ":/cursors/<Name>.png", drawn by
// zev_cursor_images (tools/art) at build time.
struct TCursorEntry {
    int Id;
    const char* Name;
    int HotX = 16, HotY = 16;
};

// clang-format off
const TCursorEntry kCursors[] = {
    {crMapSelect, "CURSOR1"},
    {crMapZoom, "CURSOR2", 12, 12},
    {crMapFill, "CURSOR3", 27, 29},
    {crMapPen, "CURSOR4", 1, 30},
    {crMapSelectArea, "CURSOR5"},
    {crMapPick, "CURSOR6", 1, 30},
    {crMapSpare, "CURSOR7"},
    {crMapRectangle, "CURSOR8", 7, 7},
    {crMapEllipse, "CURSOR9", 7, 7},
    {crWheelNSWE, "WHEEL_NSWE"},
    {crWheelNS, "WHEEL_NS"},
    {crWheelWE, "WHEEL_WE"},
    {crWheelN, "WHEEL_N"},
    {crWheelS, "WHEEL_S"},
    {crWheelW, "WHEEL_W"},
    {crWheelE, "WHEEL_E"},
    {crWheelNW, "WHEEL_NW"},
    {crWheelNE, "WHEEL_NE"},
    {crWheelSW, "WHEEL_SW"},
    {crWheelSE, "WHEEL_SE"},
};
// clang-format on

const TCursorEntry* EntryOf(int id) {
    for (const auto& entry : kCursors)
        if (entry.Id == id) return &entry;
    return nullptr;
}

std::map<int, QCursor>& CursorCache() {
    static std::map<int, QCursor> cache;
    return cache;
}

} // namespace

const char* CursorName(int id) {
    const TCursorEntry* entry = EntryOf(id);
    return entry ? entry->Name : nullptr;
}

QCursor ScreenCursor(int id) {
    const TCursorEntry* entry = EntryOf(id);
    if (!entry) return QCursor(Qt::ArrowCursor);
    auto& cache = CursorCache();
    auto found = cache.find(id);
    if (found == cache.end()) {
        const QPixmap picture(QStringLiteral(":/cursors/") + QLatin1String(entry->Name) + QStringLiteral(".png"));
        if (picture.isNull()) return QCursor(Qt::ArrowCursor); // resource missing: never a blank cursor
        found = cache.emplace(id, QCursor(picture, entry->HotX, entry->HotY)).first;
    }
    return found->second;
}

int CursorMargin(const QCursor& cursor) {
    if (cursor.shape() != Qt::BitmapCursor) return kSystemCursorHeight;
    // A cursor of a bitmap and a mask has no pixmap to read: counted like the standard ones.
    QImage image = cursor.pixmap().toImage();
    if (image.isNull()) return kSystemCursorHeight;
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) return y - cursor.hotSpot().y();
    return kSystemCursorHeight;
}

} // namespace zev
