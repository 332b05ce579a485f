#pragma once
// Small routines shared by the editor and the installer: the program folder and the
// temporary folder, trailing path separators, drive tests for the game-disk packer,
// cutting a file into volumes, deleting a folder tree, keeping dialogs on the screen
// and placing them by their owner, the message boxes, and the run-time binding of
// the LZH archiver library UNLHA32.DLL.
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/WindowRect.h"

#include <string>

namespace zev {

// --- Paths -------------------------------------------------------------------------

// Folder of the running program, with a trailing '/' (platform's ProgramFolder).
std::string GetExeDir();

// Path unchanged when it ends with '/', else Path followed by '/'; "" gives "/".
std::string AddBackslash(const std::string& path);

// The per-user temporary folder with a trailing '/': the private folder
// "zevlumo-<uid>/" below $TMPDIR, else below /tmp. Raises Exception when the
// private folder is not safe.
std::string GetTempDir();

// --- Small helpers -------------------------------------------------------------------

// Sets the mouse position again so that the cursor shape is updated. Does nothing
// until the windowed program installs its hook.
void RefreshMouseCursor();
using TRefreshMouseCursorHook = void (*)();
// Installs the hook and answers the previous one.
TRefreshMouseCursorHook SetRefreshMouseCursorHook(TRefreshMouseCursorHook hook);

// Min when Value < Min, else Max when Value > Max, else Value (with crossed bounds
// a value below the minimum gives the minimum).
int Clamp(int value, int min, int max);

// Single-byte letters A..Z, a..z and digits 0..9 only.
bool IsAlpha(char ch);
bool IsDigit(char ch);

// --- Window placement ------------------------------------------------------------------

// Moves the window left and up until it fits in the work area, then right and down
// to 0 when it stands left of or above it.
TWindowRect KeepOnScreen(TWindowRect window, const TScreenMetrics& screen);
// Places a dialog at its owner's left and top plus the owner's frame (sizing frame
// when the owner is sizeable, fixed frame otherwise) and caption, plus (dx, dy);
// then KeepOnScreen.
TWindowRect PlaceNearOwner(TWindowRect window, const TWindowRect& owner, bool ownerSizeable, int dx, int dy,
                           const TScreenMetrics& screen);
// Centres the window on its owner (halves truncated toward zero), then KeepOnScreen.
TWindowRect CenterOnOwner(TWindowRect window, const TWindowRect& owner, const TScreenMetrics& screen);

// --- Message boxes -----------------------------------------------------------------------

// Shows a box captioned with the application title and answers the pressed button's
// id. The owner window (or none) is passed to the presenter, which keeps the
// program's other windows disabled while the box is open.
int ShowMessageBox(const std::string& text, unsigned flags, TOwnerWindow owner = nullptr);
// Error icon (0x10).
int ShowErrorBox(const std::string& text, TOwnerWindow owner = nullptr);
// Information icon (0x40).
int ShowInfoBox(const std::string& text, TOwnerWindow owner = nullptr);
// Yes and No with the question icon (0x24); answers IDYES (6) or IDNO (7).
int AskYesNo(const std::string& text, TOwnerWindow owner = nullptr);
// AskYesNo answering whether Yes was pressed.
bool AskYesNoBool(const std::string& text, TOwnerWindow owner = nullptr);

// --- Drives -------------------------------------------------------------------------------

// Whether the root folder of the path's drive exists.
bool IsDriveReady(const std::string& path);
// False when the drive is not ready; else true when its root holds no entry at all.
bool IsDriveEmpty(const std::string& path);
// Whether the path's drive is a floppy drive.
bool IsFloppyDrive(const std::string& path);
// The root of the first floppy drive without a trailing '/'; empty when none.
std::string FindFloppyDrive();

// --- Files and folders ------------------------------------------------------------------

// Cuts a file into volumes in Folder: the first holds FirstSize bytes, every later
// one NextSize bytes, the last what remains. Volume i is named after the file with
// its extension replaced by ".%.3d" of i (".001", ".002", ...); an existing volume
// is overwritten. Answers the number of volumes (0 for an empty file, which writes
// nothing). Raises EFOpenError when a file cannot be opened or created, EReadError
// or EWriteError when reading or writing fails.
int SplitFile(const std::string& fileName, const std::string& folder, int firstSize, int nextSize);

// Deletes a folder tree as far as it can and reports nothing: files (made writable
// first) and sub-folders are deleted, except sub-folders whose name begins with '.',
// which stay with their content (and so do the folders that hold them); then the
// folder itself is removed. Symbolic links are removed themselves and never
// followed. What IsDeletableFolder (platform/Paths.h) refuses is left alone: an
// empty or relative path, "/", the home folder and every folder holding it; a
// missing folder is no error.
void DeleteFolder(const std::string& path);

// --- Archiver binding -----------------------------------------------------------------------

// The archiver's entry: window, command line, output buffer and its size; 0 is success.
using TUnlhaEntry = int (*)(void* wnd, const char* cmd, char* out, unsigned long outSize);

// Loads GetExeDir() + "UNLHA32.DLL" and looks up its entry "Unlha". The programs
// that use the archiver call it first thing in main; a second call reloads.
void HelperUtilsStartup();
// Frees the archiver library when it was loaded.
void HelperUtilsShutdown();
// The loaded library's handle; nullptr when loading failed or before start-up.
void* UnlhaLibrary();
// The entry "Unlha"; nullptr when the library or the entry is missing.
TUnlhaEntry UnlhaEntry();

} // namespace zev
