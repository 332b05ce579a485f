#pragma once
// The per-user temporary folder and the other per-user folders that stand in for
// the Windows system folders. Every folder is answered with a trailing '/'.
#include <string>

namespace zev {

// The temporary folder: the private folder "<base>/zevlumo-<uid>/" (see
// PrivateTempDir) below $TMPDIR when set, else below /tmp. Raises Exception when
// the private folder cannot be made or is not safe to use.
std::string UserTempDir();

// The private folder "<base>/zevlumo-<uid>/": created with mode 0700 when missing,
// and accepted only when it is a real folder (not a link) owned by this user; its
// mode is narrowed to 0700. Raises Exception otherwise, since a folder that another
// user planted could redirect what we write or delete there.
std::string PrivateTempDir(const std::string& base);

// A folder only this user may use, answered with a trailing '/': created with mode
// 0700 when missing, accepted only when it is a real folder (not a link) owned by
// this user, its mode narrowed to 0700. Raises Exception otherwise.
std::string PrivateFolder(std::string folder);

// A new, empty folder "<UserTempDir()><prefix>XXXXXX/" with a unique name drawn by
// the system (mode 0700). Raises Exception when it cannot be made. The caller removes it.
std::string MakeUniqueTempFolder(const std::string& prefix);

// $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share.
std::string XdgDataHome();

// The folder that stands in for the Windows folder: $ZEV_WINDOWS_DIR, else
// XdgDataHome() + "zevlumo/windows/". Not created here.
std::string WindowsDir();

} // namespace zev
