#pragma once
// Project files that exist but did not load in the editor mode. The editor then shows
// what it could read (a reset database, a cleared map), and the user's next save would
// replace the file: before a save replaces a noted file, the file is kept aside as
// "<file>.damaged", so nothing the user had is lost. The note is kept per path, because
// the object that saves a file is not always the one that failed to load it (a map is
// shown from its project file and committed from its temporary copy).
#include <string>

namespace zev {

// Notes that the file exists and failed to load (nothing when it does not exist).
void NoteDamagedFile(const std::string& fileName);
// The file loaded: it is no longer kept aside on a save.
void ForgetDamagedFile(const std::string& fileName);
// Called before a save replaces the file: a noted file that still exists is copied to
// "<file>.damaged" (replacing an older copy) and the note dropped. Raises EWriteError
// when the copy fails, so that nothing replaces the file.
void KeepDamagedFileAside(const std::string& fileName);

} // namespace zev
