#pragma once
// The clipboard port on the desktop clipboard: a block of a private format
// number NNN travels as MIME data of type "application/x-zevlumo-NNN", so that
// blocks move between two running editors as they do on Windows.
#include "platform/Clipboard.h"

#include <QString>

namespace zev {

QString ClipboardMimeType(int format);

class TQtClipboard : public IClipboard {
public:
    void Put(int format, const TBytes& block) override;
    std::optional<TBytes> Get(int format) override;
    bool Has(int format) override;
};

} // namespace zev
