/*
 * Builds the argument words for a test play or a battle test and runs the project's runtime
 * program with them. The word builders serve both the one-string command lines and RuntimeCommand,
 * which may put launcher words in front. StartRuntimeAndWait turns the result into a child process
 * and holds the caller in a modal window; RunTestPlay makes that call between closing and
 * reopening the sound.
 */
#include "editor/TestPlay.h"

#include "ZEV_RT/HelperUtils.h"
#include "controls/Placement.h"
#include "editor/NowPlaying.h"
#include "editor/ProcessWait.h"
#include "editor/ProjectManager.h"
#include "platform/Environment.h"
#include "platform/qt/QtText.h"
#include "sound/Sonavel.h"

#include <QProcess>
#include <QWidget>

namespace zev {

namespace {

// The sound object is opened again with its wave device when test play ends, in
// every way it can end after the object was closed.
class TSoundReopen {
public:
    TSoundReopen() = default;
    ~TSoundReopen() {
        SoundSystemOpen();
        SoundOpenWaveDevice();
    }
    TSoundReopen(const TSoundReopen&) = delete;
    TSoundReopen& operator=(const TSoundReopen&) = delete;
};

QStringList ToQStrings(const std::vector<std::string>& words) {
    QStringList list;
    for (const std::string& word : words) list << Utf8(word);
    return list;
}

} // namespace

std::vector<std::string> TestPlayArguments(bool showTitle, bool fullScreen) {
    return {"TestPlay", showTitle ? "ShowTitle" : "HideTitle", fullScreen ? "FullScreen" : "Window"};
}

std::string TestPlayCommandLine(const std::string& projectFolder, bool showTitle, bool fullScreen) {
    // No separator is added, so projectFolder must already end in one, or the folder name runs
    // into the program name.
    std::string line = "\"" + projectFolder + "ZEV_RT.exe\"";
    for (const std::string& word : TestPlayArguments(showTitle, fullScreen)) line += " " + word;
    return line;
}

// Troop 7, position 0, formation 1, terrain 3 ends in the words 7 0 1 3; with position 2 the same
// call ends in 7 2 1 0.
std::vector<std::string> BattleTestArguments(int troop, int position, int formation, int terrain, bool fullScreen) {
    return {"BattleTest",
            "HideTitle",
            fullScreen ? "FullScreen" : "Window",
            std::to_string(troop),
            std::to_string(position),
            std::to_string(formation),
            std::to_string(position == 0 ? terrain : 0)};
}

std::string BattleTestCommandLine(const std::string& projectFolder, int troop, int position, int formation, int terrain,
                                  bool fullScreen) {
    std::string line = "\"" + projectFolder + "ZEV_RT.exe\"";
    for (const std::string& word : BattleTestArguments(troop, position, formation, terrain, fullScreen))
        line += " " + word;
    return line;
}

TRuntimeCommand RuntimeCommand(const std::string& projectFolder, const std::vector<std::string>& arguments) {
    TRuntimeCommand command;
    const std::string runtime = projectFolder + "ZEV_RT.exe";
    // With the launcher text "run -x", Program becomes run, and Arguments hold -x, the runtime's
    // path and then the game's words.
    const QStringList launcher = QProcess::splitCommand(Utf8(EnvOr("ZEV_RT_LAUNCHER")));
    if (launcher.isEmpty()) {
        command.Program = runtime;
    } else {
        command.Program = launcher.front().toStdString();
        for (qsizetype i = 1; i < launcher.size(); ++i) command.Arguments.push_back(launcher[i].toStdString());
        command.Arguments.push_back(runtime);
    }
    command.Arguments.insert(command.Arguments.end(), arguments.begin(), arguments.end());
    return command;
}

bool StartRuntimeAndWait(QWidget& owner, const std::string& projectFolder, const std::vector<std::string>& arguments,
                         const std::string& caption) {
    const TRuntimeCommand command = RuntimeCommand(projectFolder, arguments);
    // Declared before the wait window, which is given its address, so it is destroyed after that
    // window.
    QProcess process;
    process.setProgram(Utf8(command.Program));
    process.setArguments(ToQStrings(command.Arguments));
    process.setWorkingDirectory(Utf8(projectFolder));
    process.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    // Waits without a time limit; on false the process never started and no wait window is made.
    if (!process.waitForStarted(-1)) return false;

    TFormProcessWait wait(&owner);
    wait.setWindowTitle(Utf8(caption));
    CenterOnOwnerWindow(wait, &owner);
    wait.Process = &process;
    wait.ShowModal();
    // True means only that the runtime started; its exit code is not looked at.
    return true;
}

bool RunTestPlay(QWidget& mainWindow, const std::string& projectFolder, bool showTitle, bool fullScreen) {
    NowPlayingMusic().Name = "(OFF)";
    SoundSystemClose();
    // Built after the close, so its destructor reopens the sound on each way out below: success,
    // an exception, or a failed start once the error box has returned.
    const TSoundReopen reopen;
    if (!StartRuntimeAndWait(mainWindow, projectFolder, TestPlayArguments(showTitle, fullScreen), kTestPlayCaption)) {
        ShowErrorBox(kTestPlayStartFailed, &mainWindow);
        return false;
    }
    return true;
}

} // namespace zev
