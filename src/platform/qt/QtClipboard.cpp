/*
 * Stores and fetches byte blocks on the desktop clipboard, each under a MIME type made from its
 * format number. Put, Get and Has share ClipboardMimeType, so a block is found only under the
 * number it was stored with.
 */
#include "platform/qt/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace zev {

// Format 513 becomes "application/x-zevlumo-513".
QString ClipboardMimeType(int format) { return QStringLiteral("application/x-zevlumo-%1").arg(format); }

void TQtClipboard::Put(int format, const TBytes& block) {
    auto* data = new QMimeData;
    data->setData(ClipboardMimeType(format),
                  QByteArray(reinterpret_cast<const char*>(block.data()), qsizetype(block.size())));
    // The clipboard takes the data over and drops whatever it held before.
    QGuiApplication::clipboard()->setMimeData(data);
}

std::optional<TBytes> TQtClipboard::Get(int format) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QString type = ClipboardMimeType(format);
    // An absent format gives nullopt, whereas a present block without bytes gives an empty TBytes.
    if (!data || !data->hasFormat(type)) return std::nullopt;
    QByteArray bytes = data->data(type);
    return TBytes(bytes.begin(), bytes.end());
}

bool TQtClipboard::Has(int format) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasFormat(ClipboardMimeType(format));
}

} // namespace zev
