/*
 * Gives the editor and the installer thin wrappers over the platform layer, plus some logic of its
 * own for placing windows, cutting files into volumes and binding the archiver. Most functions
 * keep nothing between calls. The state held here is the mouse cursor hook and the archiver
 * library with its entry. HelperUtilsStartup must run before UnlhaEntry can answer anything but
 * nullptr.
 */
#include "ZEV_RT/HelperUtils.h"

#include "platform/Application.h"
#include "platform/Drives.h"
#include "platform/DynLibrary.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/TempDir.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace zev {

// --- Paths -------------------------------------------------------------------------

std::string GetExeDir() { return ProgramFolder(); }

std::string AddBackslash(const std::string& path) { return WithTrailingSlash(path); }

std::string GetTempDir() { return UserTempDir(); }

// --- Small helpers -------------------------------------------------------------------

namespace {
TRefreshMouseCursorHook gRefreshMouseCursor = nullptr;
}

void RefreshMouseCursor() {
    if (gRefreshMouseCursor) gRefreshMouseCursor();
}

TRefreshMouseCursorHook SetRefreshMouseCursorHook(TRefreshMouseCursorHook hook) {
    // Answering the old hook lets a caller put it back later.
    return std::exchange(gRefreshMouseCursor, hook);
}

int Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

// Plain range tests, independent of the locale, so the bytes of a multi-byte character never count
// as letters.
bool IsAlpha(char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// --- Window placement ------------------------------------------------------------------

TWindowRect KeepOnScreen(TWindowRect window, const TScreenMetrics& screen) {
    // The right and bottom limits come first so that the left and top ones win. A window 1000 wide
    // in an 800 wide work area is first moved to -200 and then to 0, which keeps its left edge in
    // view.
    window.Left = std::min(window.Left, screen.WorkWidth - window.Width);
    window.Top = std::min(window.Top, screen.WorkHeight - window.Height);
    window.Left = std::max(window.Left, 0);
    window.Top = std::max(window.Top, 0);
    return window;
}

TWindowRect PlaceNearOwner(TWindowRect window, const TWindowRect& owner, bool ownerSizeable, int dx, int dy,
                           const TScreenMetrics& screen) {
    const int fx = ownerSizeable ? screen.SizeFrameX : screen.FixedFrameX;
    const int fy = ownerSizeable ? screen.SizeFrameY : screen.FixedFrameY;
    // With a fixed frame of 3, a caption of 19, the owner at (100, 50) and an offset of (10, 5),
    // the dialog goes to (113, 77).
    window.Left = fx + owner.Left + dx;
    window.Top = fy + owner.Top + screen.CaptionHeight + dy;
    return KeepOnScreen(window, screen);
}

TWindowRect CenterOnOwner(TWindowRect window, const TWindowRect& owner, const TScreenMetrics& screen) {
    // Integer division truncates toward zero, as the placement rule wants.
    window.Left = owner.Left + owner.Width / 2 - window.Width / 2;
    // Each half is truncated by itself: heights 300 and 101 give 150 - 50 = 100, where halving the
    // difference would give 99.
    window.Top = owner.Top + owner.Height / 2 - window.Height / 2;
    return KeepOnScreen(window, screen);
}

// --- Message boxes -----------------------------------------------------------------------

int ShowMessageBox(const std::string& text, unsigned flags, TOwnerWindow owner) {
    TMessageBoxRequest request;
    request.Caption = ApplicationTitle();
    request.Text = text;
    request.Flags = flags;
    request.Owner = owner;
    return ShowMessageBoxPort(request);
}

int ShowErrorBox(const std::string& text, TOwnerWindow owner) { return ShowMessageBox(text, MB_ICONERROR, owner); }

int ShowInfoBox(const std::string& text, TOwnerWindow owner) { return ShowMessageBox(text, MB_ICONINFORMATION, owner); }

int AskYesNo(const std::string& text, TOwnerWindow owner) {
    return ShowMessageBox(text, MB_YESNO | MB_ICONQUESTION, owner);
}

// Any answer other than IDYES counts as no.
bool AskYesNoBool(const std::string& text, TOwnerWindow owner) { return AskYesNo(text, owner) == IDYES; }

// --- Drives -------------------------------------------------------------------------------

bool IsDriveReady(const std::string& path) { return TDriveTable::FromSystem().IsReady(path); }

// Each drive query builds its own table, so no drive state is kept here between calls.
bool IsDriveEmpty(const std::string& path) { return TDriveTable::FromSystem().IsEmpty(path); }

bool IsFloppyDrive(const std::string& path) { return TDriveTable::FromSystem().IsFloppy(path); }

std::string FindFloppyDrive() { return TDriveTable::FromSystem().FindFloppy(); }

// --- Files and folders ------------------------------------------------------------------

namespace {

// The name part of a path with its extension (from the last '.') replaced.
std::string ChangeNameExt(const std::string& fileName, const std::string& ext) {
    // The folder is cut off first so that a dot in a folder name is not taken for an extension.
    // With ".001", "/a.b/game" gives "game.001" and "pack.tar.gz" gives "pack.tar.001".
    const size_t slash = fileName.find_last_of('/');
    std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos) name.erase(dot);
    return name + ext;
}

} // namespace

int SplitFile(const std::string& fileName, const std::string& folder, int firstSize, int nextSize) {
    // A size of zero would keep the loop below from advancing, and a negative one would turn into
    // a huge unsigned limit.
    ZEV_ASSERT(firstSize > 0 && nextSize > 0);
    TFileReader source(fileName);
    const uint64_t fileSize = source.Size();

    // Sized for the larger volume kind, so one buffer serves every pass.
    std::vector<uint8_t> buffer(static_cast<size_t>(std::max(firstSize, nextSize)));
    const std::string dir = AddBackslash(folder);
    uint64_t position = 0;
    int volumes = 0;
    while (position < fileSize) {
        // Chosen before the counter rises, so only the first pass sees 0. A file of 2500 bytes
        // with sizes 1000 and 700 gives volumes of 1000, 700, 700 and 100.
        const uint64_t limit = static_cast<uint64_t>(volumes == 0 ? firstSize : nextSize);
        const size_t volumeSize = static_cast<size_t>(std::min(limit, fileSize - position));
        ++volumes;
        char ext[16];
        // Three digits are the least, not the most: volume 1000 becomes ".1000". The buffer holds
        // the longest int.
        std::snprintf(ext, sizeof ext, ".%.3d", volumes);
        source.ReadExactly(buffer.data(), volumeSize);
        // Volumes already written stay in the folder when a later one raises.
        WriteWholeFile(dir + ChangeNameExt(fileName, ext), buffer.data(), volumeSize);
        position += volumeSize;
    }
    return volumes;
}

void DeleteFolder(const std::string& path) { DeleteFolderTree(path); }

// --- Archiver binding -----------------------------------------------------------------------

namespace {
TDynLibrary gUnlhaLibrary;
TUnlhaEntry gUnlhaEntry = nullptr;
} // namespace

void HelperUtilsStartup() {
    // Drops an earlier binding first, so that a failed reload leaves the entry nullptr.
    HelperUtilsShutdown();
    if (gUnlhaLibrary.Open(GetExeDir() + "UNLHA32.DLL"))
        gUnlhaEntry = reinterpret_cast<TUnlhaEntry>(gUnlhaLibrary.Symbol("Unlha"));
}

void HelperUtilsShutdown() {
    // Cleared before the library is closed, because the entry points into it. Callers must not
    // keep a copy of the pointer across a shutdown or a reload.
    gUnlhaEntry = nullptr;
    gUnlhaLibrary.Close();
}

void* UnlhaLibrary() { return gUnlhaLibrary.Handle(); }

TUnlhaEntry UnlhaEntry() { return gUnlhaEntry; }

} // namespace zev
