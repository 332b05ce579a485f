/*
 * Checks, converts, names and copies material files for import and export, and supplies the
 * filters and default extensions for the file dialogs. The Check functions report a refusal by
 * throwing EInvalidGraphic, while CopyMaterialFile answers false when the copy fails. The export
 * functions expect an extension in the form LowerExtension gives: lower case, with its dot.
 */
#include "editor/core/Materials.h"

#include "ZEV_RT/CindralBitmap.h"
#include "platform/Cp936.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace zev {

namespace fs = std::filesystem;
using K = TMaterialKind;

void CheckImportPicture(const TBitmap& bitmap, const TMaterialFolder& folder) {
    // The pixel format is tested first, so a picture wrong in both respects is reported for its
    // colours.
    if (bitmap.PixelFormat() != TPixelFormat::pf8bit) throw EInvalidGraphic(kBadColourCount);
    if (!folder.Size.Allows(bitmap.Width(), bitmap.Height())) throw EInvalidGraphic(kBadBitmapSize);
}

std::string ImportTargetName(const std::string& base, int format) { return base + (format == ifXyz ? ".xyz" : ".png"); }

void CheckImportName(const std::string& path) {
    const std::string base = fs::path(path).stem().string();
    // The name goes to code page 936 and back; a character the code page lacks does not survive
    // the trip, so the comparison fails. Only the stem is tested, not the extension.
    if (Cp936ToUtf8(Utf8ToCp936(base)) != base)
        throw EInvalidGraphic("文件名称不能用作素材名称: " + fs::path(path).filename().string());
}

void SwapTransparentColour(TBitmap& bitmap, int chosen) {
    // Index 0 is already the transparent one, so choosing it needs no work.
    if (chosen <= 0 || chosen > 255 || bitmap.PixelFormat() != TPixelFormat::pf8bit) return;
    // A short palette is filled up so that the chosen entry exists before the swap.
    if (bitmap.Palette.size() < 256) bitmap.Palette.resize(256);
    std::swap(bitmap.Palette[0], bitmap.Palette[size_t(chosen)]);
    const auto other = uint8_t(chosen);
    for (int y = 0; y < bitmap.Height(); ++y) {
        uint8_t* row = bitmap.ScanLine(y);
        // Pixels and palette entries are exchanged together, so the picture keeps its look. For
        // chosen 5, pixels of 0 become 5 and pixels of 5 become 0, which leaves the chosen colour
        // at index 0.
        for (int x = 0; x < bitmap.Width(); ++x) row[x] = row[x] == 0 ? other : row[x] == other ? 0 : row[x];
    }
}

std::vector<TFileFilter> ImportFilters(TMaterialKind kind) {
    switch (kind) {
    case K::Movie: return {{"电影文件", "*.avi;*.mpg"}};
    case K::Music: return {{"MIDI 文件", "*.mid"}, {"WAVE 文件", "*.wav"}, {"MP3 文件", "*.mp3"}};
    case K::Sound: return {{"WAVE 文件", "*.wav"}};
    default: return {{"图像文件", "*.bmp;*.png;*.xyz"}};
    }
}

const char* ImportDefaultExt(TMaterialKind kind) {
    switch (kind) {
    case K::Movie: return "avi";
    case K::Music: return "mid";
    case K::Sound: return "wav";
    default: return "bmp";
    }
}

std::vector<TFileFilter> ExportFilters(TMaterialKind kind, const std::string& ext) {
    switch (kind) {
    case K::Movie:
        // An extension other than ".avi" falls through to MPEG, just as an unmatched music
        // extension ends at MP3.
        if (ext == ".avi") return {{"AVI 文件", "*.avi"}};
        return {{"MPEG 文件", "*.mpg"}};
    case K::Music:
        if (ext == ".mid") return {{"MIDI 文件", "*.mid"}};
        if (ext == ".wav") return {{"WAVE 文件", "*.wav"}};
        return {{"MP3 文件", "*.mp3"}};
    case K::Sound: return {{"WAVE 文件", "*.wav"}};
    default: return {{"BMP 文件", "*.bmp"}, {"PNG 文件", "*.png"}, {"XYZ 文件", "*.xyz"}};
    }
}

std::string ExportDefaultExt(TMaterialKind kind, const std::string& ext) {
    if (kind == K::Picture) return "bmp";
    // Drops the leading dot, ".mid" to "mid"; an empty extension or one without a dot is returned
    // as it is.
    return ext.empty() || ext[0] != '.' ? ext : ext.substr(1);
}

std::string FilterText(const std::vector<TFileFilter>& filters) {
    std::string text;
    // Each filter adds its text and patterns, both closed by a bar, as in "WAVE 文件|*.wav|".
    for (const TFileFilter& filter : filters) text += std::string(filter.Text) + '|' + filter.Patterns + '|';
    return text;
}

std::string LowerExtension(const std::string& path) {
    std::string ext = fs::path(path).extension().string();
    // Only ASCII letters are changed, so the bytes of multi-byte characters stay intact.
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return ext;
}

bool CopyMaterialFile(const std::string& source, const std::string& target) {
    std::error_code error;
    // If the target does not exist yet, the comparison answers false or sets the error, and the
    // copy goes ahead.
    if (fs::equivalent(source, target, error)) return true; // the very file: nothing to copy
    try {
        CopyFileAtomic(source, target);
    } catch (const Exception&) {
        return false;
    }
    // Makes the copy readable and writable for its owner even if the source was read-only; a
    // failure here does not undo the successful copy.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, error);
    return true;
}

bool IsPackageMaterialFile(const std::string& path, const std::string& folder) {
    const std::string qrb = GetQrbPath();
    if (qrb.empty()) return false;
    std::string package = FindExistingCaseInsensitive(qrb, folder, TEntryKind::Folder);
    // The folder name is appended directly, so the path in qrb must already end with a separator.
    if (package.empty()) package = qrb + folder;
    const fs::path a = fs::path(path).parent_path().lexically_normal();
    const fs::path b = fs::path(package).lexically_normal();
    std::error_code error;
    // Compares the real folders first, which also matches different spellings or links; if one of
    // them does not exist, the comparison of names below decides.
    if (fs::equivalent(a, b, error)) return true;
    // Trailing slashes are removed so that "a/b/" and "a/b" compare equal, but a lone "/" is kept.
    auto text = [](const fs::path& p) {
        std::string s = p.string();
        while (s.size() > 1 && s.back() == '/') s.pop_back();
        return s;
    };
    return SameFileNameUtf8(text(a), text(b));
}

std::string InitialDialogFolder() {
    const std::string kept = GetMaterialPath();
    // The kept folder may have been removed since, so it is used only if it still exists;
    // otherwise the dialog starts at the root.
    return !kept.empty() && DirectoryExists(kept) ? kept : "/";
}

} // namespace zev
