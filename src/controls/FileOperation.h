#pragma once
// Copies lists of files and folders with a progress window, as the game-disk
// packer and the installer do. Copy answers true only when every file was copied;
// the outcome of the last run (done, aborted by the user, failed, with the file
// and the reason) tells an abort from a failure.
//
// Options keep the shell's flag values. foMultiDestFiles pairs source i with
// destination i; without it the one destination is a folder for every source.
// Unless foNoConfirmation an existing file is asked about (Yes replaces, No skips,
// Cancel aborts) and, unless also foNoConfirmMkdir, a missing folder too (No
// aborts). foRenameOnCollision copies to "name (2).ext" and so on. foSilent shows
// no progress window; foNoErrorUI shows no error box. foAllowUndo and foFilesOnly
// have no effect (there is no undo and no wildcards).
#include "platform/CopyFiles.h"

#include <QObject>

#include <string>
#include <vector>

namespace zev {

enum TFileOperationOption : unsigned {
    foMultiDestFiles = 0x1,
    foSilent = 0x4,
    foRenameOnCollision = 0x8,
    foNoConfirmation = 0x10,
    foAllowUndo = 0x40,
    foFilesOnly = 0x80,
    foNoConfirmMkdir = 0x200,
    foNoErrorUI = 0x400,
};
using TFileOperationOptions = unsigned;

inline constexpr int FO_COPY = 2;

class TFileOperation : public QObject {
    Q_OBJECT
public:
    explicit TFileOperation(QObject* owner = nullptr);

    std::vector<std::string> Sources;
    std::vector<std::string> Destinations;
    TFileOperationOptions Options = 0;
    size_t ChunkSize = size_t(1) << 20;

    void SetSource(const std::string& path) { Sources = {path}; }
    void SetDestination(const std::string& path) { Destinations = {path}; }

    // Runs one operation; only the copy (2) is known, any other code does nothing
    // and answers false.
    bool Execute(int function);
    bool Copy() { return Execute(FO_COPY); }
    const TCopyResult& LastResult() const { return FLast; }

private:
    QWidget* OwnerWindow() const;
    TCopyResult FLast;
};

} // namespace zev
