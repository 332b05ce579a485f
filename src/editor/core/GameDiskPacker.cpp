/*
 * Packs the open project into an archive and copies it, together with the setup program, to a
 * folder or a series of floppies. Run frames the job: it stores the option, empties the work
 * folder, calls Pack and cleans up afterwards. Pack writes the archiver's list, has RunArchiver
 * make the archive, splits it for floppies, writes Setup.ini and hands lists of sources and
 * targets to the copier. A false from one of these steps travels back to Run, which shows the
 * interrupted message. Names the archiver left out pass through FLeftOut into the closing message.
 */
#include "editor/core/GameDiskPacker.h"

#include "ZEV_RT/EditorUtils.h"
#include "ZEV_RT/RuntimeData.h"
#include "platform/BusyCursor.h"
#include "platform/Cp936.h"
#include "platform/Files.h"
#include "platform/IniFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>

namespace fs = std::filesystem;

namespace zev {

namespace {

std::string FormatCount(const char* pattern, int n) {
    char text[128];
    // The pattern must take exactly one int; text beyond 127 bytes is cut.
    std::snprintf(text, sizeof text, pattern, n);
    return text;
}

// The list-file line of a folder: its code page 936 bytes in quotes, with a trailing '/'.
std::string FolderLine(const std::string& folder) {
    const std::string path = AddBackslash(folder);
    const std::string bytes = Utf8ToCp936(path);
    // Converting back shows whether code page 936 can hold the path, because a lost character
    // makes the two differ. A quote is refused since it would end the quoted name early.
    if (Cp936ToUtf8(bytes) != path || path.find('"') != std::string::npos)
        throw Exception("The folder \"" + path + "\" cannot be named in the archiver's list file.");
    return "\"" + bytes + "\"\r\n";
}

std::string MaterialLines() {
    std::string lines;
    for (const char* name : kGameDiskFolders) lines += std::string(name) + "\r\n";
    return lines;
}

// The name of the open project's folder: its last component.
std::string ProjectFolderName() { return fs::path(ProjectFolder()).parent_path().filename().string(); }

// The names of the report's "left out" lines (the archiver's report: a first line,
// then one line for each link it left out).
std::vector<std::string> LeftOutNames(const char* report) {
    static constexpr std::string_view kLeftOut = "left out: ";
    std::vector<std::string> names;
    std::string_view rest = report;
    while (!rest.empty()) {
        // The last line may lack a newline; it then ends where the text ends.
        const size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, end);
        if (line.starts_with(kLeftOut)) names.emplace_back(line.substr(kLeftOut.size()));
        // For a last line of two characters without a newline, end + 1 is 3, and the minimum cuts
        // the step to the 2 that are left.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return names;
}

std::string DoneMessage(const std::vector<std::string>& leftOut) {
    std::string text = kPackDone;
    if (leftOut.empty()) return text;
    text += std::string("\n\n") + kPackLeftOut;
    for (const std::string& name : leftOut) text += "\n" + name;
    return text;
}

// Removes the project's FullPackageFlag when it goes out of scope.
struct TFullPackageFlagReset {
    ~TFullPackageFlagReset() {
        try {
            SetFullPackageFlag(false);
        } catch (const std::exception&) {
            // A write error here must not replace the error that is on its way.
        }
    }
};

} // namespace

std::string GameDiskWorkFolder() { return GetTempDir() + "ZEV_TEMP/GameDisk"; }

std::string PackListText(const std::string& projectFolder, const std::string& packageFolder) {
    std::string text;
    const std::string package = packageFolder.empty() ? "" : FolderLine(packageFolder);
    // Bare names follow the folder line they belong to, so the order matters. With a package
    // folder the list runs: package, materials, project, materials, game files, package again.
    // Without one, just the project folder with its materials and game files remains.
    text += package;
    if (!package.empty()) text += MaterialLines();
    text += FolderLine(projectFolder) + MaterialLines();
    for (const char* name : {"ZEV_RT.exe", "ZEV_RT.ndb", "ZEV_RT.ini", "ZEV_RT.nmt", "Map????.nmu"})
        text += std::string(name) + "\r\n";
    text += package;
    return text;
}

TGameDiskPacker::TGameDiskPacker(TUnlhaEntry entry, void* window, TCopier copier)
    : FEntry(entry), FWindow(window), FCopier(std::move(copier)) {}

bool TGameDiskPacker::Run(const std::string& destination, bool includeQrb) {
    const std::string work = GameDiskWorkFolder();
    std::optional<TBusyCursor> busy(std::in_place);
    bool done = false;
    // Serves success, failure and exceptions alike. The busy cursor is dropped before a message
    // box appears; after a success it is already gone, and resetting an empty optional does
    // nothing.
    auto cleanUp = [&] {
        DeleteFolder(work);
        busy.reset();
        if (!done) ShowErrorBox(kPackInterrupted, FWindow);
    };
    try {
        FLeftOut.clear();
        SetIncludeQrbOption(includeQrb);
        // Files left from an earlier run would otherwise mix with the new ones.
        DeleteFolder(work);
        fs::create_directories(work);
        // Setting done before the closing message means that an error while showing it does not
        // bring up the interrupted message too.
        done = Pack(AddBackslash(destination), includeQrb, work);
        if (done) {
            busy.reset();
            ShowInfoBox(DoneMessage(FLeftOut), FWindow);
        }
    } catch (...) {
        cleanUp();
        throw;
    }
    cleanUp();
    return done;
}

bool TGameDiskPacker::RunArchiver(const std::string& archive, const std::string& list, bool includeQrb) {
    if (!FEntry) return false;
    // Declared before the flag is set, so the flag is cleared on return and on an exception, even
    // one thrown while setting it.
    TFullPackageFlagReset reset;
    SetFullPackageFlag(includeQrb);
    const std::string command = "a -+ -r2 -d \"" + archive + "\" @" + list;
    std::vector<char> report(size_t{1} << 16, '\0');
    const bool packed = FEntry(FWindow, command.c_str(), report.data(), report.size()) == 0;
    // Forces an end to the text inside the buffer even when the archiver filled it, since the code
    // below reads it as a C string.
    report.back() = '\0';
    if (packed) FLeftOut = LeftOutNames(report.data());
    // A report that filled the buffer may end in the middle of a name.
    if (packed && !FLeftOut.empty() && std::strlen(report.data()) == report.size() - 1) FLeftOut.back() = "……";
    return packed;
}

bool TGameDiskPacker::Pack(const std::string& destination, bool includeQrb, const std::string& work) {
    const std::string projectName = ProjectFolderName();
    if (projectName.empty()) throw Exception("No project is open.");
    const std::string archiveName = projectName + ".lzh";
    const std::string archive = work + "/" + archiveName;
    const std::string list = work + "/Response.lst";
    std::string listText;
    try {
        listText = PackListText(ProjectFolder(), includeQrb ? GetQrbPath() : std::string());
    } catch (const Exception& e) {
        // The reason is shown here because returning false tells Run only that packing was
        // interrupted.
        ShowErrorBox(e.what(), FWindow);
        return false;
    }
    WriteFileAtomic(list, listText.data(), listText.size(), TWriteMode::Scratch);
    if (!RunArchiver(archive, list, includeQrb)) return false;

    const bool floppy = IsFloppyDrive(destination);
    // Stays 0 when the target is no floppy drive, and Setup.ini then gets 0 as its DiskNumber.
    int volumes = 0;
    if (floppy) {
        volumes = SplitFile(archive, work, kFirstVolumeSize, kNextVolumeSize);
        ShowInfoBox(FormatCount(kFloppyCount, volumes), FWindow);
    }
    TIniFile setup(work + "/Setup.ini");
    setup.WriteString("Setup", "ProjectName", Utf8ToCp936(projectName));
    setup.WriteString("Setup", "GameTitle", ReadGameTitle(ProjectFolder()));
    setup.WriteInteger("Setup", "DiskNumber", volumes);

    const std::string exeDir = GetExeDir();
    // Sources and targets are paired by position, so an addition must go into both lists at the
    // same place.
    std::vector<std::string> sources = {work + "/Setup.ini", exeDir + "Setup.exe.dat", exeDir + "UNLHA32.DLL",
                                        exeDir + "UNLHA32.TXT"};
    std::vector<std::string> targets = {destination + "Setup.ini", destination + "Setup.exe",
                                        destination + "UNLHA32.DLL", destination + "UNLHA32.TXT"};
    if (!floppy) {
        sources.push_back(archive);
        targets.push_back(destination + archiveName);
        // Only a copy that copied every file makes a disk; an abort or a failure
        // (reported by the copier) interrupts.
        return FCopier(sources, targets) == TCopyOutcome::Done;
    }
    return CopyToFloppies(destination, work, archiveName, volumes, std::move(sources), std::move(targets));
}

bool TGameDiskPacker::CopyToFloppies(const std::string& destination, const std::string& work,
                                     const std::string& archiveName, int volumes, std::vector<std::string> sources,
                                     std::vector<std::string> targets) {
    for (int k = 1; k <= volumes; ++k) {
        const std::string prompt = FormatCount(kInsertFloppy, k);
        // The prompt returns until IsDriveEmpty accepts the drive; Cancel ends the whole copy, not
        // just this disk.
        do {
            if (ShowMessageBox(prompt, MB_OKCANCEL, FWindow) != IDOK) return false;
        } while (!IsDriveEmpty(destination));
        // The extension is replaced, so Game.lzh gives Game.001 for k = 1 and Game.012 for k = 12.
        // These must match the names SplitFile gives the parts in the work folder.
        const std::string volume = fs::path(archiveName).replace_extension(FormatCount(".%.3d", k)).string();
        // The first disk takes the setup files together with volume 1; later disks take just their
        // own volume.
        if (k >= 2) {
            sources.clear();
            targets.clear();
        }
        sources.push_back(work + "/" + volume);
        targets.push_back(destination + volume);
        if (FCopier(sources, targets) != TCopyOutcome::Done) return false;
    }
    return true;
}

} // namespace zev
