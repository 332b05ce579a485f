#pragma once
// Ini files as the Windows private-profile functions read and write them. Values
// are code page 936 text and are kept byte for byte; lines the reader does not
// understand, comments and the spelling of everything not changed stay as they
// are; new lines end with CR LF. Section and key names are compared ignoring the
// case of ASCII letters only. Every change is written to the file at once,
// atomically (temporary file + rename): a failed write raises EWriteError and
// leaves the old file as it was.
#include <string>
#include <string_view>
#include <vector>

namespace zev {

// Integer text as an ini or registry value holds it: leading blanks, an
// optional sign, decimal digits or hexadecimal after "$" or "0x"; anything else,
// and a decimal value outside 32 bits, gives Default.
int StrToIntDef(std::string_view text, int def);

// The lines of one ini file in memory.
class TIniDocument {
public:
    TIniDocument() = default;
    explicit TIniDocument(std::string_view bytes) { Parse(bytes); }

    void Parse(std::string_view bytes);
    std::string Text() const;

    // The value of the first matching key of the first matching section, blanks
    // around it removed, and one pair of enclosing quotes; false when missing.
    bool Find(std::string_view section, std::string_view key, std::string& value) const;
    // Replaces the value of an existing key (the line keeps its key spelling) or
    // adds "key=value" after the last line of the section, adding the section at
    // the end of the file when it is missing.
    void Set(std::string_view section, std::string_view key, std::string_view value);
    // Removes the key's line; false when there was none.
    bool Delete(std::string_view section, std::string_view key);

    std::vector<std::string> Sections() const;
    std::vector<std::string> Keys(std::string_view section) const;

private:
    struct TLine {
        std::string Text;
        std::string Eol; // "\r\n", "\n" or "" (last line without a line end)
    };
    // Index of the section's header line, or -1.
    long FindSection(std::string_view section) const;
    // One past the last line of the section whose header is at Header.
    size_t SectionEnd(size_t header) const;
    long FindKey(size_t header, std::string_view key) const;

    std::vector<TLine> FLines;
};

// An ini file on disk; every call reads the file afresh, every change writes it.
class TIniFile {
public:
    explicit TIniFile(std::string fileName) : FFileName(std::move(fileName)) {}
    const std::string& FileName() const { return FFileName; }

    std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
    int ReadInteger(std::string_view section, std::string_view key, int def) const;
    bool ValueExists(std::string_view section, std::string_view key) const;
    std::vector<std::string> ReadSections() const;
    std::vector<std::string> ReadSection(std::string_view section) const;

    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int value);
    // Removes the key; a missing key (or file) changes nothing and writes nothing.
    void DeleteKey(std::string_view section, std::string_view key);

private:
    // The file's lines; a missing or unreadable file reads as empty.
    TIniDocument Load() const;
    // The file's lines for a change: an existing file that cannot be read raises
    // EFOpenError rather than being replaced.
    TIniDocument LoadForChange() const;
    void Save(const TIniDocument& doc);

    std::string FFileName;
};

} // namespace zev
