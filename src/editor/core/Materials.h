#pragma once
// The rules of the materials manager: the nineteen material folders of a project
// (kind, extension table, size rule, transparent-colour step), the picture checks
// of an import, the transparent-colour swap, the file dialogs' filters and the
// copy of movie, music and sound files. No window here: the manager's forms call
// these, and so do the tests.
#include "ZEV_RT/RuntimeData.h"

#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace zev {

class TBitmap;

enum class TMaterialKind { Picture, Movie, Music, Sound };

// The pixel sizes a folder takes, both bounds included.
struct TSizeRule {
    int MinWidth = 1, MaxWidth = INT_MAX, MinHeight = 1, MaxHeight = INT_MAX;
    bool Allows(int width, int height) const {
        return width >= MinWidth && width <= MaxWidth && height >= MinHeight && height <= MaxHeight;
    }
    static constexpr TSizeRule Exactly(int width, int height) { return {width, width, height, height}; }
    static constexpr TSizeRule AtMost(int width, int height) { return {1, width, 1, height}; }
};

// One filter of a file dialog: the text it shows and its patterns ("*.avi;*.mpg").
struct TFileFilter {
    const char* Text;
    const char* Patterns;
};

struct TMaterialFolder {
    const char* Name;
    TMaterialKind Kind;
    TExtensionTable Extensions;
    int High;         // the last index of Extensions that listing and finding use
    TSizeRule Size;   // pictures only
    bool Transparent; // the transparent colour is chosen on import
    int Created;      // the folder's place in a new project's creation order (and a game disk's list)
};

inline constexpr int kMaterialFolderCount = 19;

// The one table of the material folders, in the order of the manager's folder
// list; the index is the folder's number.
// clang-format off
inline constexpr std::array<TMaterialFolder, kMaterialFolderCount> kMaterialFolders = {{
    // name            kind                     extensions          high  size rule                           transparent created
    {"Backdrop",      TMaterialKind::Picture, kPictureExtensions, 2,    {320, 320, 160, INT_MAX},             false, 0},
    {"Battle",        TMaterialKind::Picture, kPictureExtensions, 2,    TSizeRule::AtMost(480, 480),          true,  1},
    {"Battle2",       TMaterialKind::Picture, kPictureExtensions, 2,    TSizeRule::AtMost(960, 960),          true,  14},
    {"BattleCharSet", TMaterialKind::Picture, kPictureExtensions, 2,    TSizeRule::Exactly(144, 384),         true,  15},
    {"BattleWeapon",  TMaterialKind::Picture, kPictureExtensions, 2,    TSizeRule::Exactly(192, 512),         true,  16},
    {"CharSet",       TMaterialKind::Picture, kPictureExtensions, 2,    TSizeRule::Exactly(288, 256),         true,  2},
    {"ChipSet",       TMaterialKind::Picture, kPictureExtensions, 2,    TSizeRule::Exactly(480, 256),         true,  3},
    {"FaceSet",       TMaterialKind::Picture, kPictureExtensions, 2,    TSizeRule::Exactly(192, 192),         true,  4},
    {"Frame",         TMaterialKind::Picture, kPictureExtensions, 2,    TSizeRule::Exactly(320, 240),         true,  17},
    {"GameOver",      TMaterialKind::Picture, kPictureExtensions, 2,    TSizeRule::Exactly(320, 240),         false, 5},
    {"Monster",       TMaterialKind::Picture, kPictureExtensions, 2,    {16, 200, 16, 240},                   true,  6},
    {"Movie",         TMaterialKind::Movie,   kMovieExtensions,   1,    TSizeRule{},                          false, 7},
    {"Music",         TMaterialKind::Music,   kMusicExtensions,   2,    TSizeRule{},                          false, 8},
    {"Panorama",      TMaterialKind::Picture, kPictureExtensions, 2,    {80, 640, 80, 480},                   false, 9},
    {"Picture",       TMaterialKind::Picture, kPictureExtensions, 2,    TSizeRule::AtMost(640, 480),          true,  10},
    {"Sound",         TMaterialKind::Sound,   kSoundExtensions,   0,    TSizeRule{},                          false, 11},
    {"System",        TMaterialKind::Picture, kPictureExtensions, 2,    TSizeRule::Exactly(160, 80),          true,  12},
    {"System2",       TMaterialKind::Picture, kPictureExtensions, 2,    TSizeRule::Exactly(80, 96),           true,  18},
    {"Title",         TMaterialKind::Picture, kPictureExtensions, 2,    TSizeRule::Exactly(320, 240),         false, 13},
}};
// clang-format on

// The folder names in the order a new project creates them, which is also the
// order a game disk's list file names them.
consteval std::array<const char*, kMaterialFolderCount> MaterialFoldersInCreationOrder() {
    std::array<const char*, kMaterialFolderCount> names{};
    for (const TMaterialFolder& folder : kMaterialFolders) {
        if (folder.Created < 0 || folder.Created >= kMaterialFolderCount || names[size_t(folder.Created)])
            throw "each place of the creation order is taken once"; // not a constant expression: the build fails
        names[size_t(folder.Created)] = folder.Name;
    }
    return names;
}

// The import formats of pictures.
enum TImportFormat : int { ifPng = 0, ifXyz = 1 };

// Texts of the import errors.
inline constexpr const char* kBadColourCount = "位元地图的颜色数量不正确。";
inline constexpr const char* kBadBitmapSize = "位元地图的尺寸不正确。";

// Raises EInvalidGraphic kBadColourCount for a bitmap that is not 8 bits per
// pixel, then kBadBitmapSize for one outside the folder's size rule.
void CheckImportPicture(const TBitmap& bitmap, const TMaterialFolder& folder);

// The file an imported picture of base name Base is stored as: Base + ".png" or ".xyz".
std::string ImportTargetName(const std::string& base, int format);

// Raises EInvalidGraphic naming the file when the base name of the chosen file
// (UTF-8) cannot be held exactly in code page 936: the database could never name
// such a material.
void CheckImportName(const std::string& path);

// Makes palette index Chosen the transparent index 0 without changing the look:
// palette entries 0 and Chosen are exchanged (the palette grows to 256 entries)
// and so are the pixel values 0 and Chosen. Chosen 0 changes nothing.
void SwapTransparentColour(TBitmap& bitmap, int chosen);

// One colour level of the chosen entry in the blink phase: max(0, c - 100) + 80.
inline uint8_t BlinkLevel(uint8_t c) { return uint8_t((c > 100 ? c - 100 : 0) + 80); }

// The import dialog's filters and default extension for a folder's kind.
std::vector<TFileFilter> ImportFilters(TMaterialKind kind);
const char* ImportDefaultExt(TMaterialKind kind);
// The export dialog's filters for a material of that kind stored with extension
// Ext (lower case, with its dot); pictures offer BMP, PNG and XYZ whatever they are.
std::vector<TFileFilter> ExportFilters(TMaterialKind kind, const std::string& ext);
// The export dialog's default extension: "bmp" for pictures, else Ext without its dot.
std::string ExportDefaultExt(TMaterialKind kind, const std::string& ext);
// The filters in the file dialogs' "text|patterns|..." form.
std::string FilterText(const std::vector<TFileFilter>& filters);

// The extension of a path, in lower case, with its dot ("" without one).
std::string LowerExtension(const std::string& path);

// Copies a movie, music or sound file to Target: the bytes go to a unique
// temporary file beside Target, which is then renamed over it, so a failed copy
// leaves a file of that name as it was. When Source and Target are the same file
// nothing is copied. The copy is readable and writable by its owner. Answers
// whether Target now holds Source's bytes; failures are not raised.
bool CopyMaterialFile(const std::string& source, const std::string& target);

// Whether the material file Path lies in the resource package's folder of that
// material folder (paths normalised, the package folder found whatever its case).
bool IsPackageMaterialFile(const std::string& path, const std::string& folder);

// The folder the manager's file dialogs open in: MaterialPath when that folder
// exists, else "/".
std::string InitialDialogFolder();

} // namespace zev
