#pragma once
// Copying files and folders the way the shell's copy does, without any window:
// the caller answers the questions (replace an existing file, create a missing
// folder) and watches the progress through callbacks.
//
// Every file goes to a temporary file beside its target (created exclusively,
// never through a link) and is renamed over the target once it is complete, with
// its permission bits and its access and modification times kept; so an aborted
// or failed copy never leaves a file cut short under the target's name. A folder
// is copied with its content; links inside it are copied as links.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zev {

enum class TCopyOutcome { Done, Aborted, Failed };

struct TCopyResult {
    TCopyOutcome Outcome = TCopyOutcome::Done;
    std::string File;   // the file being copied when the run stopped
    std::string Reason; // why it failed (UTF-8, from the system's error text)
};

enum class TReplaceAnswer { Replace, Skip, Abort };

struct TCopyOptions {
    // Source i goes to destination i (a full target path); otherwise the one
    // destination is a folder that receives every source under its own name.
    bool MultiDest = false;
    // An existing target makes the copy take the first free name "name (2).ext",
    // "name (3).ext", ... instead of replacing it.
    bool RenameOnCollision = false;
    size_t ChunkSize = size_t(1) << 20;
};

struct TCopyCallbacks {
    // Asked before an existing file is replaced; without it the file is replaced.
    std::function<TReplaceAnswer(const std::string& target)> AskReplace;
    // Asked before a missing destination folder is created (false aborts);
    // without it the folder is created.
    std::function<bool(const std::string& folder)> AskCreateFolder;
    // Called before the first byte and after every chunk with the bytes copied
    // so far and the bytes of all sources; false stops the run (aborted).
    std::function<bool(uint64_t done, uint64_t total, const std::string& file)> Progress;
};

TCopyResult CopyFiles(const std::vector<std::string>& sources, const std::vector<std::string>& destinations,
                      const TCopyOptions& options, const TCopyCallbacks& callbacks);

// The first name "stem (n)ext" (n = 2, 3, ...) in the target's folder that does
// not exist.
std::string FreeCollisionName(const std::string& target);

} // namespace zev
