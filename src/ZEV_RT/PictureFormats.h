#pragma once
// The picture formats the editor can open and save, by file extension: Windows
// bitmaps, PNG (TCindralPng) and XYZ (TCindralXyz). The picture dialogs build
// their filters from this table.
#include "ZEV_RT/CindralBitmap.h"

#include <string>
#include <vector>

namespace zev {

struct TPictureFormat {
    std::string Extension;   // lower case, without the dot
    std::string Description; // shown in file dialogs
    void (*Load)(TBitmap&, const std::string&);
    void (*Save)(const TBitmap&, const std::string&);
};

// Every known format, in registration order.
const std::vector<TPictureFormat>& PictureFormats();
// The format of an extension ("png", ".PNG"), or nullptr.
const TPictureFormat* FindPictureFormat(const std::string& extension);

} // namespace zev
