/*
 * Edits ini text as a list of lines, each kept with its own line end, so that comments, blank
 * lines and unknown lines survive a change and untouched text is written back byte for byte.
 * Lookups go from a section's header line to the key lines before the next header. TIniFile keeps
 * no parsed copy: each read loads the file anew, and each change loads, edits and saves the whole
 * document. Names are compared and brackets searched with regard to code page 936.
 */
#include "platform/IniFile.h"

#include "platform/Cp936.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <sys/stat.h>

namespace zev {

namespace {

constexpr std::string_view kCrLf = "\r\n";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Blanks never occur as trail bytes of code page 936, so trimming by byte is safe.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Position of the single-byte character C at or after Start, skipping the
// trail bytes of double-byte characters ('[' and ']' occur as trail bytes).
size_t FindCharCp936(std::string_view s, char c, size_t start) {
    for (size_t i = start; i < s.size(); ++i) {
        uint8_t b = static_cast<uint8_t>(s[i]);
        // The bytes 0x81 0x5D are one character, not a lead byte followed by ']', so both are
        // passed over. A lead byte at the very end just ends the loop.
        if (IsCp936LeadByte(b)) {
            ++i;
            continue;
        }
        if (s[i] == c) return i;
    }
    return std::string_view::npos;
}

// The section name of a header line "[name]", or false for other lines.
bool SectionName(std::string_view line, std::string_view& name) {
    std::string_view t = Trim(line);
    if (t.empty() || t.front() != '[') return false;
    // Text after the bracket is ignored: "[Main] x" has its bracket at 5 and gives the 4
    // characters "Main". Without a closing bracket the rest of the line is the name, so "[Main" is
    // the same section.
    size_t close = FindCharCp936(t, ']', 1);
    name = Trim(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    return true;
}

// Key and raw value of a "key=value" line; comments (';') and lines without '='
// are not keys. '=' is below the trail-byte range, so a byte search is safe.
bool KeyLine(std::string_view line, std::string_view& key, size_t& eq) {
    std::string_view t = Trim(line);
    if (t.empty() || t.front() == ';' || t.front() == '[') return false;
    // The position counts from the start of the untrimmed line. In " a b = 1" it is 5 and the key
    // is "a b"; a line such as "=1" has no key and is refused below.
    eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    key = Trim(line.substr(0, eq));
    return !key.empty();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

// Takes leading spaces, one sign, then decimal digits or hexadecimal ones after '$' or "0x"; any
// other character, even a trailing space, gives def. For example " -$10" gives -16 and "12 " gives
// def.
int StrToIntDef(std::string_view s, int def) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    bool neg = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        neg = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return def;
    // A bare "0x" is too short for this branch and ends in the decimal loop, where the 'x' gives
    // def.
    if (s.front() == '$' || (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))) {
        s.remove_prefix(s.front() == '$' ? 1 : 2);
        // Eight digits fill 32 bits exactly, so v cannot overflow. The full range is taken as a
        // bit pattern: "$FFFFFFFF" gives -1.
        if (s.empty() || s.size() > 8) return def;
        uint32_t v = 0;
        for (char c : s) {
            int d = HexDigit(c);
            if (d < 0) return def;
            v = v * 16 + static_cast<uint32_t>(d);
        }
        // Negated while unsigned, where wrapping round is well defined; negating the smallest int
        // would not be.
        if (neg) v = 0u - v;
        return static_cast<int>(v);
    }
    int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return def;
        v = v * 10 + (c - '0');
        // Checked at each digit, so a long row of digits cannot overflow v. One more than INT_MAX
        // passes here because "-2147483648" is valid; without the sign the range check below
        // refuses it.
        if (v > static_cast<int64_t>(INT_MAX) + 1) return def;
    }
    if (neg) v = -v;
    if (v > INT_MAX || v < INT_MIN) return def;
    return static_cast<int>(v);
}

// --- TIniDocument ---

void TIniDocument::Parse(std::string_view bytes) {
    FLines.clear();
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t nl = bytes.find('\n', pos);
        if (nl == std::string_view::npos) {
            // Only the last line can get an empty Eol here, and Set and Delete rely on that to
            // recognise a file without a final line end. Text that does end in '\n' gives no extra
            // empty line.
            FLines.push_back({std::string(bytes.substr(pos)), ""});
            break;
        }
        std::string_view text = bytes.substr(pos, nl - pos);
        if (!text.empty() && text.back() == '\r')
            FLines.push_back({std::string(text.substr(0, text.size() - 1)), "\r\n"});
        else FLines.push_back({std::string(text), "\n"});
        pos = nl + 1;
    }
}

std::string TIniDocument::Text() const {
    std::string out;
    for (const TLine& l : FLines) {
        out += l.Text;
        out += l.Eol;
    }
    return out;
}

// The first matching header wins. When a section occurs twice, Find, Set, Delete and Keys work on
// the first block, while Sections lists both.
long TIniDocument::FindSection(std::string_view section) const {
    std::string_view name;
    for (size_t i = 0; i < FLines.size(); ++i)
        if (SectionName(FLines[i].Text, name) && SameTextAsciiCp936(name, Trim(section))) return static_cast<long>(i);
    return -1;
}

// The index one past the section's last line: the next header, or the number of lines. Lines
// before the first header thus belong to no section.
size_t TIniDocument::SectionEnd(size_t header) const {
    std::string_view name;
    size_t i = header + 1;
    while (i < FLines.size() && !SectionName(FLines[i].Text, name)) ++i;
    return i;
}

// Of duplicate keys the first counts, for reading, changing and deleting alike.
long TIniDocument::FindKey(size_t header, std::string_view key) const {
    std::string_view k;
    size_t eq;
    for (size_t i = header + 1, end = SectionEnd(header); i < end; ++i)
        if (KeyLine(FLines[i].Text, k, eq) && SameTextAsciiCp936(k, Trim(key))) return static_cast<long>(i);
    return -1;
}

bool TIniDocument::Find(std::string_view section, std::string_view key, std::string& value) const {
    long h = FindSection(section);
    if (h < 0) return false;
    long k = FindKey(static_cast<size_t>(h), key);
    if (k < 0) return false;
    std::string_view line = FLines[static_cast<size_t>(k)].Text;
    std::string_view v = Trim(line.substr(line.find('=') + 1));
    // One matching pair of quotes is taken off after trimming, so quotes can protect outer blanks.
    // The length check keeps a lone quote from counting as both ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    value = std::string(v);
    return true;
}

void TIniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
    long h = FindSection(section);
    if (h >= 0) {
        long k = FindKey(static_cast<size_t>(h), key);
        if (k >= 0) {
            TLine& line = FLines[static_cast<size_t>(k)];
            // Everything up to and including '=' stays, as does the line end; the rest is
            // replaced, blanks and quotes included. Setting "new" on "Name = old" gives "Name
            // =new".
            line.Text = line.Text.substr(0, line.Text.find('=') + 1) + std::string(value);
            return;
        }
        // After the last non-blank line of the section.
        size_t at = SectionEnd(static_cast<size_t>(h));
        while (at > static_cast<size_t>(h) + 1 && Trim(FLines[at - 1].Text).empty()) --at;
        // Here at is at least one past the header, so the line at - 1 exists. Blank lines that
        // part this section from the next stay below the new key.
        TLine added{std::string(Trim(key)) + "=" + std::string(value), std::string(kCrLf)};
        if (FLines[at - 1].Eol.empty()) { // the file ends there without a line end: keep it so
            FLines[at - 1].Eol = kCrLf;
            added.Eol.clear();
        }
        FLines.insert(FLines.begin() + static_cast<long>(at), std::move(added));
        return;
    }
    // Without a line end on the old last line the new header would be glued to it and not be
    // recognised.
    if (!FLines.empty() && FLines.back().Eol.empty()) FLines.back().Eol = kCrLf;
    FLines.push_back({"[" + std::string(Trim(section)) + "]", std::string(kCrLf)});
    FLines.push_back({std::string(Trim(key)) + "=" + std::string(value), std::string(kCrLf)});
}

bool TIniDocument::Delete(std::string_view section, std::string_view key) {
    long h = FindSection(section);
    if (h < 0) return false;
    long k = FindKey(static_cast<size_t>(h), key);
    if (k < 0) return false;
    size_t i = static_cast<size_t>(k);
    // The last line without a line end goes: the line before it becomes the last.
    if (FLines[i].Eol.empty() && i + 1 == FLines.size() && i > 0) FLines[i - 1].Eol.clear();
    FLines.erase(FLines.begin() + k);
    // The header stays even when its last key has gone.
    return true;
}

std::vector<std::string> TIniDocument::Sections() const {
    std::vector<std::string> out;
    std::string_view name;
    for (const TLine& l : FLines)
        if (SectionName(l.Text, name)) out.emplace_back(name);
    return out;
}

std::vector<std::string> TIniDocument::Keys(std::string_view section) const {
    std::vector<std::string> out;
    long h = FindSection(section);
    if (h < 0) return out;
    std::string_view k;
    size_t eq;
    for (size_t i = static_cast<size_t>(h) + 1, end = SectionEnd(static_cast<size_t>(h)); i < end; ++i)
        if (KeyLine(FLines[i].Text, k, eq)) out.emplace_back(k);
    return out;
}

// --- TIniFile ---

TIniDocument TIniFile::Load() const {
    TBytes data;
    if (!TryReadWholeFile(FFileName, data)) return {};
    return TIniDocument(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

// Stricter than Load, because the result is saved over the file: only a missing file may start as
// an empty document. Treating an unreadable file as empty would replace all its settings with the
// one being written.
TIniDocument TIniFile::LoadForChange() const {
    struct stat st {};
    if (::stat(FFileName.c_str(), &st) != 0) {
        if (errno == ENOENT) return {};
        throw EFOpenError("Cannot open file \"" + FFileName + "\". " + std::strerror(errno));
    }
    TBytes data = ReadWholeFile(FFileName);
    return TIniDocument(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

void TIniFile::Save(const TIniDocument& doc) {
    std::string text = doc.Text();
    WriteFileAtomic(FFileName, text.data(), text.size());
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
    std::string value;
    // The default stands in for a missing key, not for an empty value: "Name=" gives an empty
    // string.
    return Load().Find(section, key, value) ? value : std::string(def);
}

int TIniFile::ReadInteger(std::string_view section, std::string_view key, int def) const {
    std::string value;
    if (!Load().Find(section, key, value)) return def;
    // A value that is present but not a number also gives def.
    return StrToIntDef(value, def);
}

bool TIniFile::ValueExists(std::string_view section, std::string_view key) const {
    std::string value;
    return Load().Find(section, key, value);
}

std::vector<std::string> TIniFile::ReadSections() const { return Load().Sections(); }

std::vector<std::string> TIniFile::ReadSection(std::string_view section) const { return Load().Keys(section); }

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    TIniDocument doc = LoadForChange();
    doc.Set(section, key, value);
    Save(doc);
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
    WriteString(section, key, std::to_string(value));
}

void TIniFile::DeleteKey(std::string_view section, std::string_view key) {
    TIniDocument doc = LoadForChange();
    // Saved only when a line was removed, so deleting an absent key neither rewrites the file nor
    // creates a missing one.
    if (doc.Delete(section, key)) Save(doc);
}

} // namespace zev
