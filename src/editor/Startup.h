#pragma once
// The editor's start-up: decides whether this process may become the editor, then
// creates the windows in a fixed order and runs the message loop.
//
//  1. the archiver library is loaded beside the program (HelperUtilsStartup);
//  2. the application object and the Qt half of the platform;
//  3. probe 1 of the single instance: when another editor holds the lock it is
//     asked to come to the front and this process ends with status 0, silently;
//  4. the display test, 5. the package test, 6. the archiver test: the first that
//     fails shows its box (captioned with the product title, OK only, no icon, no
//     owner) and ends; nothing after it runs;
//  7. probe 2: the lock is taken, or the process ends silently;
//  8. the application title; 9. the splash;
// 10. the main window (it shows itself and opens the last project), the activation
//     channel, the data module and the hidden search window at the main window's
//     top-left corner plus (20, 20);
// 11. the message loop, until the main window closes;
// 12. the windows go in reverse order and the lock is released.
//
// Every part that reaches outside (display, package folder, archiver, windows,
// loop) can be replaced, so tests run the whole routine in process.
#include "editor/FindResult.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

namespace zev {

inline constexpr const char* kProductTitle = "ZEV 灵构 Lumo";
inline constexpr const char* kDisplayRefusal = "请以分辨率为 800 x 600 图像以上的高彩色度模式启动";
inline constexpr const char* kPackageRefusal = "找不到安装 ZEV 灵构 Lumo 的 QRB 资料，请重新安裝。";
inline constexpr const char* kArchiverRefusal = "找不到 Unlha32.dll";

// What the display test reads of the screen.
struct TDisplayDescription {
    int Planes = 1;
    int BitsPerPixel = 0;
    int Width = 0;
    int Height = 0;
};
// The primary screen: one plane of its depth, its size; all 0 without a screen.
TDisplayDescription PrimaryScreenDescription();
// Planes x bits per pixel at least 16, and the screen at least 800 x 600.
bool IsDisplayAccepted(const TDisplayDescription& display);

// The steps in the order they run, as OnStep reports them.
enum class TStartupStep {
    LoadArchiver,
    Application,
    Probe1,
    DisplayTest,
    PackageTest,
    ArchiverTest,
    Probe2,
    Title,
    Splash,
    MainWindow,
    DataModule,
    SearchWindow,
    MessageLoop,
    Release,
};

struct TStartupParts {
    std::function<void()> LoadArchiver;
    // Makes the application object and puts the platform's Qt half in force;
    // answers what keeps them alive. Tests, whose application object exists,
    // answer null.
    std::function<std::shared_ptr<void>(int& argc, char** argv)> MakeApplication;
    std::function<TDisplayDescription()> Display;
    std::function<std::string()> QrbPath;
    std::function<bool()> ArchiverLoaded;
    // The folder of the instance lock and of the activation channel.
    std::function<std::string()> RuntimeFolder;
    // Creates the main window, which shows itself.
    std::function<std::unique_ptr<QWidget>()> MainWindow;
    // Runs the message loop until the main window has closed; answers the status.
    std::function<int(QWidget& mainWindow)> MessageLoop;
    // Told of each step as it begins (tests follow the order).
    std::function<void(TStartupStep)> OnStep;
};

// The parts of the real program around the given main window factory:
// HelperUtilsStartup, TEditorApplication with TQtPlatform, the primary screen,
// GetQrbPath, UnlhaLibrary, InstanceRuntimeFolder and RunMessageLoop.
TStartupParts EditorStartupParts(std::function<std::unique_ptr<QWidget>()> mainWindow);

// The application object of the editor with the platform's Qt half in force.
std::shared_ptr<void> MakeEditorApplication(int& argc, char** argv);

// Runs the application's loop until the main window has closed (or is destroyed);
// answers the loop's status.
int RunMessageLoop(QWidget& mainWindow);

// The start-up; answers the process's exit status: 0 after a normal run and for
// a silent end (another editor runs), 1 after a refusal or a failure.
int RunEditorStartup(int& argc, char** argv, const TStartupParts& parts);

// The hidden search window made by the start-up; null outside the run.
TFormFindResult* FormFindResult();

} // namespace zev
