#pragma once
// The registry store: two roots (current user, local machine), each one UTF-8
// text file "<root>.reg" in $ZEV_REGISTRY_DIR (default
// $XDG_CONFIG_HOME/zevlumo/registry, XDG_CONFIG_HOME defaulting to ~/.config).
// Keys are '\'-separated paths below the root; key and value names are compared
// case-insensitively and keep the case they were created with. Values are
// strings, 32-bit integers or binary data.
//
// The editor and the installer may run at the same time, so every change locks
// "<root>.lock" (flock), reads the file afresh, applies the one change and writes
// the file to a temporary file that is renamed over it: neither process loses
// the other's values and a failed write leaves the old file intact. Reads take
// the file as it is (a rename is atomic).
//
// File layout:
//   [Software\Corvantis\ZevLumo]
//   "Name"=sz:"text"          (\\ \" \n \r \t and \xHH escapes)
//   "Count"=dword:-5
//   "Blob"=hex:01,ab,ff
#include "platform/Exceptions.h"
#include "platform/Stream.h"

#include <string>
#include <vector>

namespace zev {

// A registry operation failed; the message names the value or key.
class ERegistryException : public Exception {
public:
    using Exception::Exception;
};

enum class TRegRoot { CurrentUser, LocalMachine };
enum class TRegDataType { Unknown, String, Integer, Binary };

// Folder of the store files and the file of one root.
std::string RegistryFolder();
std::string RegistryFileName(TRegRoot root);

// Access to one root with at most one open key at a time, as the class
// library's registry object offers it. Key paths are always taken from the root
// (a leading or trailing '\' is ignored). Every call reads the file afresh, so
// two objects (or two processes) see each other's changes.
class TRegistry {
public:
    explicit TRegistry(TRegRoot root = TRegRoot::CurrentUser) : FRoot(root) {}

    TRegRoot Root() const { return FRoot; }
    // Opens a key; with CanCreate a missing key is created and
    // written at once. Answers false when the key is missing and not created.
    bool OpenKey(const std::string& key, bool canCreate);
    // Opens an existing key for reading only (writes then raise).
    bool OpenKeyReadOnly(const std::string& key);
    void CloseKey();
    // The open key's path ("" before any key is opened).
    const std::string& CurrentPath() const { return FPath; }

    bool KeyExists(const std::string& key) const;
    // Deletes a key with all its sub-keys; false when it did not exist.
    bool DeleteKey(const std::string& key);
    // Names of the direct sub-keys / the values of the open key.
    std::vector<std::string> GetKeyNames() const;
    std::vector<std::string> GetValueNames() const;

    bool ValueExists(const std::string& name) const;
    TRegDataType GetDataType(const std::string& name) const;

    // A missing value reads as ""; a value of another type raises.
    std::string ReadString(const std::string& name) const;
    // An integer value; a string value parsed as an integer ("1" gives 1);
    // Default when missing, not a number or binary.
    int ReadInteger(const std::string& name, int def) const;
    // ReadInteger(...) != 0; Default when the value is missing or not a number.
    bool ReadBool(const std::string& name, bool def) const;
    // A missing value reads as no bytes; a value of another type raises.
    TBytes ReadBinary(const std::string& name) const;

    void WriteString(const std::string& name, const std::string& value);
    void WriteInteger(const std::string& name, int value);
    // Booleans are the strings "1" and "0".
    void WriteBool(const std::string& name, bool value);
    void WriteBinary(const std::string& name, const TBytes& value);
    // False when the value did not exist.
    bool DeleteValue(const std::string& name);

private:
    // Raises naming the value unless a key is open for writing.
    void RequireWritableKey(const std::string& name) const;

    TRegRoot FRoot;
    std::string FPath;
    bool FOpen = false;
    bool FReadOnly = false;
};

// Sections and keys over a registry key, read and written like an ini file: a section is a sub-key of the base key (""
// = the base key itself) and a key is a value. Booleans are the strings "1"/"0", read as numbers.
class TRegistryIniFile {
public:
    explicit TRegistryIniFile(std::string baseKey, TRegRoot root = TRegRoot::CurrentUser)
        : FBaseKey(std::move(baseKey)), FRoot(root) {}
    const std::string& BaseKey() const { return FBaseKey; }

    std::string ReadString(const std::string& section, const std::string& ident, const std::string& def) const;
    int ReadInteger(const std::string& section, const std::string& ident, int def) const;
    bool ReadBool(const std::string& section, const std::string& ident, bool def) const;
    bool ValueExists(const std::string& section, const std::string& ident) const;

    void WriteString(const std::string& section, const std::string& ident, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& ident, int value);
    void WriteBool(const std::string& section, const std::string& ident, bool value);
    void DeleteKey(const std::string& section, const std::string& ident);

private:
    std::string KeyOf(const std::string& section) const;

    std::string FBaseKey;
    TRegRoot FRoot;
};

} // namespace zev
