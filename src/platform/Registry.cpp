/*
 * Keeps keys and typed values in one text file per root and offers them in two ways: through
 * TRegistry, which works on an opened key, and through TRegistryIniFile, which names the key by
 * section on each call. No values are cached: a read loads and parses the whole file again and
 * takes no lock. A change goes through ModifyStore, which locks, loads, applies the change,
 * serializes and replaces the file. TRegistry itself remembers only the path of its key and
 * whether it is open and read-only, so OpenKey or OpenKeyReadOnly has to come before its value
 * calls.
 */
#include "platform/Registry.h"

#include "base/FileDescriptor.h"
#include "platform/Cp936.h"
#include "platform/Environment.h"
#include "platform/Files.h"
#include "platform/IniFile.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zev {

namespace {

// --- the store in memory ---

struct TRegValue {
    std::string Name;
    // Type tells which one of Str, Int and Bin holds the data; the other two are ignored when the
    // value is written.
    TRegDataType Type = TRegDataType::String;
    std::string Str;
    int32_t Int = 0;
    TBytes Bin;
};

// Path holds no empty component, since SplitKey drops them, and is never empty for a listed key.
struct TRegKey {
    std::vector<std::string> Path; // components below the root
    std::vector<TRegValue> Values;
};

// Keys stay in file order. AddKey is the one place that appends, so no two entries have equal
// paths, apart from case or not.
struct TStore {
    std::vector<TRegKey> Keys;
};

// Empty components vanish, so "\Software\\Zev\" and "Software\Zev" both give {"Software", "Zev"}.
// An empty key, or one of backslashes alone, gives an empty list, which stands for the root.
std::vector<std::string> SplitKey(const std::string& key) {
    std::vector<std::string> parts;
    size_t pos = 0;
    while (pos <= key.size()) {
        size_t sep = key.find('\\', pos);
        if (sep == std::string::npos) sep = key.size();
        if (sep > pos) parts.push_back(key.substr(pos, sep - pos));
        pos = sep + 1;
    }
    return parts;
}

std::string JoinKey(const std::vector<std::string>& parts, size_t count) {
    std::string out;
    for (size_t i = 0; i < count && i < parts.size(); ++i) {
        if (i) out += '\\';
        out += parts[i];
    }
    return out;
}

std::string JoinKey(const std::vector<std::string>& parts) { return JoinKey(parts, parts.size()); }

// Whether Path equals Key or lies below it (names compared case-insensitively).
bool IsSameOrBelow(const std::vector<std::string>& path, const std::vector<std::string>& key) {
    // An empty Key passes both this test and the loop, so every path lies below the root.
    if (path.size() < key.size()) return false;
    for (size_t i = 0; i < key.size(); ++i)
        if (!SameFileNameUtf8(path[i], key[i])) return false;
    return true;
}

TRegKey* FindKey(TStore& store, const std::vector<std::string>& path) {
    // Equal length added to "same or below" leaves only the equal path.
    for (TRegKey& k : store.Keys)
        if (k.Path.size() == path.size() && IsSameOrBelow(k.Path, path)) return &k;
    return nullptr;
}

bool KeyPresent(const TStore& store, const std::vector<std::string>& path) {
    if (path.empty()) return true;
    // With only "A\B\C" listed, "A" and "A\B" are present too, although FindKey finds no entry for
    // them.
    for (const TRegKey& k : store.Keys)
        if (IsSameOrBelow(k.Path, path)) return true;
    return false;
}

// The key, added when missing. Parents need no entry of their own: a key exists
// while it or any key below it is listed.
TRegKey& AddKey(TStore& store, const std::vector<std::string>& path) {
    if (TRegKey* k = FindKey(store, path)) return *k;
    // The push may move all keys in memory, so a TRegKey pointer or reference taken earlier must
    // not be used afterwards. Parse meets this by replacing its current pointer at each heading.
    store.Keys.push_back({path, {}});
    return store.Keys.back();
}

TRegValue* FindValue(TRegKey* key, const std::string& name) {
    if (!key) return nullptr;
    for (TRegValue& v : key->Values)
        if (SameFileNameUtf8(v.Name, name)) return &v;
    return nullptr;
}

// --- text form ---

const char kHexChars[] = "0123456789abcdef";

// Quoted text; control characters and bytes that are not UTF-8 are escaped, so
// that every byte string survives the round trip.
std::string Quote(std::string_view s) {
    std::string out = "\"";
    size_t i = 0;
    while (i < s.size()) {
        char c = s[i];
        size_t n = Utf8SequenceLength(s.substr(i));
        if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            // A raw line feed would cut the value in two, because Parse splits the text into lines
            // before it looks at quotes.
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (n == 0 || static_cast<uint8_t>(c) < 0x20 || c == 0x7F) {
            uint8_t b = static_cast<uint8_t>(c);
            out += "\\x";
            out += kHexChars[b >> 4];
            out += kHexChars[b & 15];
            n = 1;
        } else {
            // A valid sequence is copied whole. Going on byte by byte would meet its trailing
            // bytes alone and escape each of them.
            out.append(s.substr(i, n));
            i += n;
            continue;
        }
        i += 1;
    }
    return out + "\"";
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads a quoted string at Pos; answers false for a malformed one.
bool Unquote(std::string_view line, size_t& pos, std::string& out) {
    if (pos >= line.size() || line[pos] != '"') return false;
    out.clear();
    for (++pos; pos < line.size(); ++pos) {
        char c = line[pos];
        if (c == '"') {
            // Pos ends just past the closing quote, which is where ParseValue looks for the type
            // mark and where it checks that a string value has nothing after it.
            ++pos;
            return true;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++pos >= line.size()) return false;
        switch (line[pos]) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'x': {
            // Both digits must lie inside the line. For "\x4a" they give 4 * 16 + 10 = 74, the
            // letter 'J'.
            if (pos + 2 >= line.size()) return false;
            int hi = HexValue(line[pos + 1]), lo = HexValue(line[pos + 2]);
            if (hi < 0 || lo < 0) return false;
            out += static_cast<char>(hi * 16 + lo);
            // Pos now stands on the second digit; the loop's own step moves past it.
            pos += 2;
            break;
        }
        // Every other escaped character stands for itself, which covers the backslash and the
        // quote that Quote writes.
        default: out += line[pos]; break;
        }
    }
    return false;
}

bool ParseValue(std::string_view line, TRegValue& v) {
    size_t pos = 0;
    if (!Unquote(line, pos, v.Name)) return false;
    std::string_view rest = line.substr(pos);
    // Removes the prefix only when it matches, so a failed test leaves the rest intact for the
    // next one.
    auto starts = [&](std::string_view p) {
        if (rest.substr(0, p.size()) != p) return false;
        rest.remove_prefix(p.size());
        return true;
    };
    if (starts("=sz:")) {
        size_t p = 0;
        v.Type = TRegDataType::String;
        return Unquote(rest, p, v.Str) && p == rest.size();
    }
    if (starts("=dword:")) {
        std::string text(rest);
        char* end = nullptr;
        // strtoll reports overflow through errno but does not clear it on success, so an old error
        // would otherwise reject a good number.
        errno = 0;
        long long n = std::strtoll(text.c_str(), &end, 10);
        // Numbers are stored as signed decimal. 2147483648 fits long long but exceeds INT32_MAX,
        // so such a line is refused instead of wrapping to a negative value.
        if (text.empty() || *end != '\0' || errno != 0 || n < INT32_MIN || n > INT32_MAX) return false;
        v.Type = TRegDataType::Integer;
        v.Int = static_cast<int32_t>(n);
        return true;
    }
    if (starts("=hex:")) {
        v.Type = TRegDataType::Binary;
        v.Bin.clear();
        // Each byte takes two digits and a comma. "0a,ff" is read at 0 and 3; at 3 no comma is
        // needed because the text ends at 5. Empty text gives an empty value, which is valid.
        for (size_t i = 0; i < rest.size(); i += 3) {
            if (i + 2 > rest.size()) return false;
            int hi = HexValue(rest[i]), lo = HexValue(rest[i + 1]);
            if (hi < 0 || lo < 0 || (i + 2 < rest.size() && rest[i + 2] != ',')) return false;
            v.Bin.push_back(static_cast<uint8_t>(hi * 16 + lo));
        }
        return true;
    }
    return false;
}

// Lines that cannot be read (damaged by hand) are skipped.
TStore Parse(std::string_view text) {
    TStore store;
    TRegKey* current = nullptr;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string_view::npos) nl = text.size();
        std::string_view line = text.substr(pos, nl - pos);
        pos = nl + 1;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
        // The trimming above cannot shorten a string value, since its own trailing blanks lie
        // before the closing quote.
        if (line.empty() || line.front() == ';') continue;
        // A value line begins with a quote, so no value name can be mistaken for a heading or a
        // comment, whatever it contains.
        if (line.front() == '[' && line.back() == ']') {
            std::vector<std::string> path = SplitKey(std::string(line.substr(1, line.size() - 2)));
            // After a heading without a name, such as "[]", the values are dropped until the next
            // usable heading. A heading that occurs twice continues the key it named first.
            current = path.empty() ? nullptr : &AddKey(store, path);
            continue;
        }
        TRegValue v;
        if (!current || !ParseValue(line, v)) continue;
        // Of several lines with the same name the last one wins, but it keeps the place of the
        // first.
        if (TRegValue* old = FindValue(current, v.Name)) *old = std::move(v);
        else current->Values.push_back(std::move(v));
    }
    return store;
}

// The text is built from the store alone, so comments and lines that Parse skipped do not survive
// the next change to the file.
std::string Serialize(const TStore& store) {
    std::string out = "; ZevLumo registry store (UTF-8)\n";
    for (const TRegKey& k : store.Keys) {
        out += "\n[" + JoinKey(k.Path) + "]\n";
        for (const TRegValue& v : k.Values) {
            out += Quote(v.Name);
            switch (v.Type) {
            case TRegDataType::Integer: out += "=dword:" + std::to_string(v.Int); break;
            case TRegDataType::Binary:
                out += "=hex:";
                for (size_t i = 0; i < v.Bin.size(); ++i) {
                    if (i) out += ',';
                    out += kHexChars[v.Bin[i] >> 4];
                    out += kHexChars[v.Bin[i] & 15];
                }
                break;
            default: out += "=sz:" + Quote(v.Str); break;
            }
            out += '\n';
        }
    }
    return out;
}

// --- files ---

const char* RootName(TRegRoot root) { return root == TRegRoot::LocalMachine ? "LocalMachine" : "CurrentUser"; }

// The store as the file holds it now; a missing file is an empty store. With
// ForChange an existing file that cannot be read raises instead of being taken
// as empty (it would be overwritten).
TStore LoadStore(TRegRoot root, bool forChange) {
    std::string file = RegistryFileName(root);
    TBytes data;
    if (!TryReadWholeFile(file, data)) {
        struct stat st {};
        if (forChange && ::stat(file.c_str(), &st) == 0)
            throw Exception("Cannot read the registry file \"" + file + "\"");
        return {};
    }
    return Parse(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

// Holds the root's lock file locked for the lifetime of the object.
class TStoreLock {
public:
    explicit TStoreLock(TRegRoot root) {
        std::string folder = RegistryFolder();
        std::error_code ec;
        // The error is not examined here: if the folder is missing after this, opening the lock
        // file fails and raises with the reason.
        std::filesystem::create_directories(folder, ec);
        std::string lockName = folder + "/" + RootName(root) + ".lock";
        FFd = base::TFileDescriptor(::open(lockName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
        if (!FFd.Valid())
            throw Exception("Cannot open the registry lock \"" + lockName + "\". " + std::strerror(errno));
        // Without LOCK_NB the call waits until the other holder is done; a signal can interrupt
        // the wait, which then starts again.
        while (::flock(FFd.Get(), LOCK_EX) != 0) {
            if (errno == EINTR) continue;
            throw Exception("Cannot lock the registry \"" + lockName + "\". " + std::strerror(errno));
        }
    }
    ~TStoreLock() { ::flock(FFd.Get(), LOCK_UN); }
    TStoreLock(const TStoreLock&) = delete;
    TStoreLock& operator=(const TStoreLock&) = delete;

private:
    base::TFileDescriptor FFd;
};

// Applies one change to the current file under the lock and writes the file when
// Change answers true. Any failure raises ERegistryException with Message.
bool ModifyStore(TRegRoot root, const std::string& message, const std::function<bool(TStore&)>& change) {
    try {
        // The lock must come before the load, or a change written by another process in between
        // would be overwritten. Change must not call ModifyStore for the same root: the second
        // lock opens the file anew, counts as another holder and would wait forever for the first.
        TStoreLock lock(root);
        TStore store = LoadStore(root, true);
        // Leaving here writes nothing, and the lock is released by its destructor, as it is after
        // an exception.
        if (!change(store)) return false;
        std::string text = Serialize(store);
        WriteFileAtomic(RegistryFileName(root), text.data(), text.size());
        return true;
    } catch (const ERegistryException&) {
        // This type already carries its final message; passing it on unchanged keeps the text
        // below from being put in front of it a second time.
        throw;
    } catch (const std::exception& e) {
        throw ERegistryException(message + ". " + e.what());
    }
}

// Key paths stand unquoted in their heading line, so a line feed in one would break the heading
// when the file is read back. Value names and strings need no such test because Quote escapes
// them.
bool HasControlChar(const std::string& s) {
    for (char c : s)
        if (static_cast<uint8_t>(c) < 0x20) return true;
    return false;
}

std::string WriteFailure(const std::string& name) { return "Failed to write registry value \"" + name + "\""; }

} // namespace

std::string RegistryFolder() {
    std::string dir = EnvOr("ZEV_REGISTRY_DIR", "");
    if (!dir.empty()) return dir;
    // With neither variable set and the home folder "/home/u", the current user's file is
    // "/home/u/.config/zevlumo/registry/CurrentUser.reg".
    return EnvOr("XDG_CONFIG_HOME", HomeFolder() + "/.config") + "/zevlumo/registry";
}

std::string RegistryFileName(TRegRoot root) { return RegistryFolder() + "/" + RootName(root) + ".reg"; }

// --- TRegistry ---

bool TRegistry::OpenKey(const std::string& key, bool canCreate) {
    // The key is a path from the root, not from the key now open. When opening fails or raises,
    // the key opened before stays open, because the fields are set last.
    std::vector<std::string> path = SplitKey(key);
    if (!KeyPresent(LoadStore(FRoot, false), path)) {
        if (!canCreate) return false;
        std::string name = JoinKey(path);
        std::string message = "Failed to create registry key \"" + name + "\"";
        if (HasControlChar(name)) throw ERegistryException(message);
        ModifyStore(FRoot, message, [&](TStore& s) {
            // The first look at the store was made without the lock, so another process may have
            // added the key since; then there is nothing to write.
            if (FindKey(s, path)) return false;
            AddKey(s, path);
            return true;
        });
    }
    FPath = JoinKey(path);
    FOpen = true;
    FReadOnly = false;
    return true;
}

bool TRegistry::OpenKeyReadOnly(const std::string& key) {
    std::vector<std::string> path = SplitKey(key);
    if (!KeyPresent(LoadStore(FRoot, false), path)) return false;
    FPath = JoinKey(path);
    FOpen = true;
    FReadOnly = true;
    return true;
}

void TRegistry::CloseKey() {
    // An empty path also stands for the opened root, so FOpen alone tells a closed object from one
    // at the root.
    FPath.clear();
    FOpen = false;
    FReadOnly = false;
}

bool TRegistry::KeyExists(const std::string& key) const { return KeyPresent(LoadStore(FRoot, false), SplitKey(key)); }

bool TRegistry::DeleteKey(const std::string& key) {
    std::vector<std::string> path = SplitKey(key);
    if (path.empty()) return false; // the root itself is never deleted
    return ModifyStore(FRoot, "Failed to delete registry key \"" + JoinKey(path) + "\"", [&](TStore& s) {
        size_t before = s.Keys.size();
        // Everything below the key goes with it. A parent that has no entry of its own disappears
        // too when this was its last listed descendant: with only "A\B" listed, deleting it also
        // ends "A".
        std::erase_if(s.Keys, [&](const TRegKey& k) { return IsSameOrBelow(k.Path, path); });
        return s.Keys.size() != before;
    });
}

std::vector<std::string> TRegistry::GetKeyNames() const {
    std::vector<std::string> names;
    if (!FOpen) return names;
    std::vector<std::string> path = SplitKey(FPath);
    for (const TRegKey& k : LoadStore(FRoot, false).Keys) {
        if (k.Path.size() <= path.size() || !IsSameOrBelow(k.Path, path)) continue;
        // The component just below the open key is the child's name. With "A" open, "A\B\C" and
        // "A\b\D" give "B" once, in the spelling met first.
        const std::string& child = k.Path[path.size()];
        bool known = false;
        for (const std::string& n : names) known = known || SameFileNameUtf8(n, child);
        if (!known) names.push_back(child);
    }
    return names;
}

std::vector<std::string> TRegistry::GetValueNames() const {
    std::vector<std::string> names;
    if (!FOpen) return names;
    TStore store = LoadStore(FRoot, false);
    if (const TRegKey* k = FindKey(store, SplitKey(FPath)))
        for (const TRegValue& v : k->Values) names.push_back(v.Name);
    return names;
}

namespace {

// The value of the open key as the file holds it now, or false.
bool ReadValue(TRegRoot root, bool open, const std::string& keyPath, const std::string& name, TRegValue& out) {
    if (!open) return false;
    TStore store = LoadStore(root, false);
    // FindValue accepts the null that FindKey gives for a key without an entry, so a missing key
    // and a missing value end the same way.
    TRegValue* v = FindValue(FindKey(store, SplitKey(keyPath)), name);
    if (!v) return false;
    out = std::move(*v);
    return true;
}

[[noreturn]] void WrongType(const std::string& name) {
    throw ERegistryException("Invalid data type for registry value \"" + name + "\"");
}

} // namespace

bool TRegistry::ValueExists(const std::string& name) const {
    TRegValue v;
    return ReadValue(FRoot, FOpen, FPath, name, v);
}

TRegDataType TRegistry::GetDataType(const std::string& name) const {
    TRegValue v;
    return ReadValue(FRoot, FOpen, FPath, name, v) ? v.Type : TRegDataType::Unknown;
}

std::string TRegistry::ReadString(const std::string& name) const {
    TRegValue v;
    if (!ReadValue(FRoot, FOpen, FPath, name, v)) return {};
    // Only a value of another type raises; a missing value or a closed key gives an empty string.
    if (v.Type != TRegDataType::String) WrongType(name);
    return v.Str;
}

int TRegistry::ReadInteger(const std::string& name, int def) const {
    TRegValue v;
    if (!ReadValue(FRoot, FOpen, FPath, name, v)) return def;
    if (v.Type == TRegDataType::Integer) return v.Int;
    // Text that holds a number is accepted, which is also how ReadBool gets back the "1" or "0"
    // that WriteBool stores. Binary data gives the default without raising.
    if (v.Type == TRegDataType::String) return StrToIntDef(v.Str, def);
    return def;
}

// Any number but 0 is true, so "7" reads as true, while text such as "yes" gives the default.
bool TRegistry::ReadBool(const std::string& name, bool def) const { return ReadInteger(name, def ? 1 : 0) != 0; }

TBytes TRegistry::ReadBinary(const std::string& name) const {
    TRegValue v;
    if (!ReadValue(FRoot, FOpen, FPath, name, v)) return {};
    if (v.Type != TRegDataType::Binary) WrongType(name);
    return v.Bin;
}

void TRegistry::RequireWritableKey(const std::string& name) const {
    if (!FOpen || FReadOnly) throw ERegistryException(WriteFailure(name));
}

namespace {

// Stores V (its Name already set) in the key at KeyPath, creating the key when
// another process deleted it meanwhile.
void StoreValue(TRegRoot root, const std::string& keyPath, TRegValue v) {
    std::vector<std::string> path = SplitKey(keyPath);
    // Tested before the lock is taken, since TRegistryIniFile comes here without passing through
    // OpenKey and its check.
    if (HasControlChar(keyPath)) throw ERegistryException(WriteFailure(v.Name));
    ModifyStore(root, WriteFailure(v.Name), [&](TStore& s) {
        // The reference stays good to the end of the change because no other key is added after
        // it.
        TRegKey& key = AddKey(s, path);
        if (TRegValue* old = FindValue(&key, v.Name)) {
            v.Name = old->Name; // keep the spelling it was created with
            *old = v;
        } else {
            key.Values.push_back(v);
        }
        return true;
    });
}

} // namespace

void TRegistry::WriteString(const std::string& name, const std::string& value) {
    RequireWritableKey(name);
    StoreValue(FRoot, FPath, {name, TRegDataType::String, value, 0, {}});
}

void TRegistry::WriteInteger(const std::string& name, int value) {
    RequireWritableKey(name);
    StoreValue(FRoot, FPath, {name, TRegDataType::Integer, {}, value, {}});
}

void TRegistry::WriteBool(const std::string& name, bool value) { WriteString(name, value ? "1" : "0"); }

void TRegistry::WriteBinary(const std::string& name, const TBytes& value) {
    RequireWritableKey(name);
    StoreValue(FRoot, FPath, {name, TRegDataType::Binary, {}, 0, value});
}

bool TRegistry::DeleteValue(const std::string& name) {
    // Raises on a closed or read-only key, with the message of a failed write; a value that is
    // merely missing gives false.
    RequireWritableKey(name);
    std::vector<std::string> path = SplitKey(FPath);
    return ModifyStore(FRoot, "Failed to delete registry value \"" + name + "\"", [&](TStore& s) {
        TRegKey* key = FindKey(s, path);
        if (!key) return false;
        // The key keeps its entry even when its last value goes, so it still exists afterwards.
        return std::erase_if(key->Values, [&](const TRegValue& v) { return SameFileNameUtf8(v.Name, name); }) > 0;
    });
}

// --- TRegistryIniFile ---

std::string TRegistryIniFile::KeyOf(const std::string& section) const {
    // The section may hold backslashes itself and then names a deeper key; an empty one means the
    // base key.
    return section.empty() ? FBaseKey : FBaseKey + "\\" + section;
}

std::string TRegistryIniFile::ReadString(const std::string& section, const std::string& ident,
                                         const std::string& def) const {
    TRegistry reg(FRoot);
    if (!reg.OpenKeyReadOnly(KeyOf(section))) return def;
    // Asking for the type first lets a number be returned as text and binary data give the
    // default, where TRegistry's ReadString would raise for both.
    switch (reg.GetDataType(ident)) {
    case TRegDataType::String: return reg.ReadString(ident);
    case TRegDataType::Integer: return std::to_string(reg.ReadInteger(ident, 0));
    default: return def;
    }
}

int TRegistryIniFile::ReadInteger(const std::string& section, const std::string& ident, int def) const {
    TRegistry reg(FRoot);
    if (!reg.OpenKeyReadOnly(KeyOf(section))) return def;
    return reg.ReadInteger(ident, def);
}

bool TRegistryIniFile::ReadBool(const std::string& section, const std::string& ident, bool def) const {
    return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

bool TRegistryIniFile::ValueExists(const std::string& section, const std::string& ident) const {
    TRegistry reg(FRoot);
    return reg.OpenKeyReadOnly(KeyOf(section)) && reg.ValueExists(ident);
}

void TRegistryIniFile::WriteString(const std::string& section, const std::string& ident, const std::string& value) {
    // No key is opened first, because StoreValue creates a missing one during the same locked
    // change.
    StoreValue(FRoot, KeyOf(section), {ident, TRegDataType::String, value, 0, {}});
}

void TRegistryIniFile::WriteInteger(const std::string& section, const std::string& ident, int value) {
    StoreValue(FRoot, KeyOf(section), {ident, TRegDataType::Integer, {}, value, {}});
}

void TRegistryIniFile::WriteBool(const std::string& section, const std::string& ident, bool value) {
    WriteString(section, ident, value ? "1" : "0");
}

void TRegistryIniFile::DeleteKey(const std::string& section, const std::string& ident) {
    TRegistry reg(FRoot);
    // OpenKey is needed here, as DeleteValue refuses a read-only key; false keeps the deletion
    // from creating a key that was not there.
    if (reg.OpenKey(KeyOf(section), false)) reg.DeleteValue(ident);
}

} // namespace zev
