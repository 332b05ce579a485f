#pragma once
// Test play: the project's copy of the game runtime is started from the project
// folder with the words TestPlay, ShowTitle or HideTitle, FullScreen or Window,
// while the sound object is closed so that the runtime gets the sound device, and
// the editor waits in TFormProcessWait until it ends.
#include <string>
#include <vector>

class QWidget;

namespace zev {

// The runtime's command line as one string: a double quote, the project folder and
// "ZEV_RT.exe", the closing quote, then " TestPlay", " ShowTitle" or " HideTitle",
// " FullScreen" or " Window".
std::string TestPlayCommandLine(const std::string& projectFolder, bool showTitle, bool fullScreen);
// The words after the program: TestPlay, ShowTitle|HideTitle, FullScreen|Window.
std::vector<std::string> TestPlayArguments(bool showTitle, bool fullScreen);

inline constexpr const char* kTestPlayCaption = "测试游戏";
inline constexpr const char* kTestPlayStartFailed = "游戏程序制作失败，无法执行游戏测试。";

// What the runtime is started as: the program ProjectFolder + "ZEV_RT.exe" and
// Arguments, or, when $ZEV_RT_LAUNCHER is set, its words (split at blanks; double
// quotes keep blanks in a word) in front of them.
struct TRuntimeCommand {
    std::string Program;
    std::vector<std::string> Arguments;
};
TRuntimeCommand RuntimeCommand(const std::string& projectFolder, const std::vector<std::string>& arguments);

// The battle test's words after the program: BattleTest, HideTitle, FullScreen|Window,
// then the troop, the position, the formation and the terrain (the terrain only for
// position 0, by terrain; 0 otherwise).
std::vector<std::string> BattleTestArguments(int troop, int position, int formation, int terrain, bool fullScreen);
// The same as one string after the quoted program path.
std::string BattleTestCommandLine(const std::string& projectFolder, int troop, int position, int formation, int terrain,
                                  bool fullScreen);

// Starts the runtime (RuntimeCommand; working folder the project folder, the editor's
// environment, no shell) and waits in TFormProcessWait, centred on Owner and captioned
// Caption, until it ends. A failed start answers false and shows nothing.
bool StartRuntimeAndWait(QWidget& owner, const std::string& projectFolder, const std::vector<std::string>& arguments,
                         const std::string& caption);

// The test play after the save question and the action states: the now-playing
// music set to "(OFF)", the sound object closed, the runtime started (working
// folder the project folder, the editor's environment, no shell; a failed start
// shows kTestPlayStartFailed), the wait window (owner MainWindow, centred, caption
// kTestPlayCaption) until the runtime ends; then the sound object opened again with
// its wave device, also when a step raised. Answers whether the runtime ran.
bool RunTestPlay(QWidget& mainWindow, const std::string& projectFolder, bool showTitle, bool fullScreen);

} // namespace zev
