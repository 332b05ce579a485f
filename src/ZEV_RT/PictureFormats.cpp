/*
 * Keeps one table that ties each extension to its load and save functions and searches it from the
 * top, so a further format needs one more row.
 */
#include "ZEV_RT/PictureFormats.h"

#include "ZEV_RT/CindralBmp.h"
#include "ZEV_RT/CindralPng.h"
#include "ZEV_RT/CindralXyz.h"

namespace zev {

const std::vector<TPictureFormat>& PictureFormats() {
    static const std::vector<TPictureFormat> formats = {
        {"bmp", "Bitmaps", LoadBmpFile, SaveBmpFile},
        {"png", "Portable Network Graphics", LoadPngFile, SavePngFile},
        {"xyz", "Original Graphics Format", LoadXyzFile, SaveXyzFile},
    };
    return formats;
}

const TPictureFormat* FindPictureFormat(const std::string& extension) {
    std::string ext = extension;
    // Just one leading dot is dropped: ".PNG" becomes "png", while "..png" keeps a dot and matches
    // nothing.
    if (!ext.empty() && ext[0] == '.') ext.erase(0, 1);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    for (const TPictureFormat& f : PictureFormats())
        if (f.Extension == ext) return &f;
    return nullptr;
}

} // namespace zev
