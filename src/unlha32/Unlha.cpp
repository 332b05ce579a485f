/*
 * Runs one archiver command and turns its outcome into a code and a message. RunUnlha parses the
 * line and hands the command to RunAdd, which collects the items and packs them, or to RunExtract.
 * Both build the report text, and failures arrive as exceptions that RunUnlha maps to a code.
 * CopyMessage then fits the text into a caller's fixed buffer.
 */
#include "unlha32/Unlha.h"

#include "unlha32/CommandLine.h"
#include "unlha32/Extractor.h"
#include "unlha32/ListFile.h"
#include "unlha32/PackList.h"
#include "unlha32/Packer.h"
#include "unlha32/UnlhaResult.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace zev::unlha {

namespace {

// A name on a line of its own: control characters (a line break in a file name)
// become '?'.
std::string OneLine(std::string name) {
    // Without the cast, bytes of 0x80 and above would be negative where char is signed and would
    // turn into '?', ruining UTF-8 names.
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return name;
}

std::string RunAdd(const TUnlhaCommand& cmd) {
    TPackCollector collector(cmd.Recursive, cmd.StoreFolders);
    for (const std::string& list : cmd.ListFiles)
        for (const TListEntry& e : ReadListFile(list)) collector.Add(e);
    for (const std::string& name : cmd.Names) collector.Add({"", name});
    const TPackStats s = PackArchive(cmd.Archive, collector.Items());
    std::string report = cmd.Archive + ": " + std::to_string(s.Files) + " files and " + std::to_string(s.Folders) +
                         " folders added, " + std::to_string(s.OriginalBytes) + " bytes packed into " +
                         std::to_string(s.ArchiveBytes);
    for (const std::string& name : collector.LeftOut()) report += std::string("\n") + kLeftOutLine + OneLine(name);
    return report;
}

std::string RunExtract(const TUnlhaCommand& cmd) {
    const TExtractStats s = ExtractArchive(cmd.Archive, cmd.Target);
    return cmd.Archive + ": " + std::to_string(s.Files) + " files and " + std::to_string(s.Folders) +
           " folders extracted to " + cmd.Target;
}

} // namespace

int RunUnlha(const std::string& commandLine, std::string& message) {
    // Declared outside the try so that the last line can still tell which command failed; it stays
    // 0 when parsing itself throws.
    char command = 0;
    try {
        const TUnlhaCommand cmd = ParseCommandLine(commandLine);
        command = cmd.Command;
        message = cmd.Command == 'a' ? RunAdd(cmd) : RunExtract(cmd);
        return UNLHA_OK;
    } catch (const EUnlhaError& e) {
        message = e.what();
        return e.Code();
    } catch (const std::bad_alloc&) {
        message = "out of memory";
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "unexpected failure";
    }
    return command == 'x' ? UNLHA_DAMAGED : UNLHA_WRITE_FAILED;
}

void CopyMessage(const std::string& message, char* out, unsigned long size) {
    if (!out || size == 0) return;
    // One byte is kept for the NUL. Below, message[n] is the first byte cut off: for "a" plus a
    // three-byte character and size 4, n goes from 3 back to 1 and only "a" is copied.
    size_t n = std::min<size_t>(message.size(), size - 1);
    // Do not leave half a UTF-8 character at the cut.
    if (n < message.size())
        while (n > 0 && (static_cast<unsigned char>(message[n]) & 0xC0) == 0x80) --n;
    std::memcpy(out, message.data(), n);
    out[n] = '\0';
}

} // namespace zev::unlha
