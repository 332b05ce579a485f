#pragma once
// The installer's main window: a frameless gradient over the whole primary
// screen. Once shown it binds the archiver library beside the installer, runs the
// options dialog and the install run, and closes, which ends the installer.
#include "ZEV_RT/HelperUtils.h"
#include "controls/FileOperation.h"
#include "controls/NoxBase.h"
#include "controls/OpaquePaint.h"
#include "platform/DynLibrary.h"
#include "setup/InstallForms.h"
#include "setup/SetupIni.h"

namespace zev::setup {

inline constexpr const char* kCannotLoadUnlha = "无法装载 UNLHA32.DLL 。";
inline constexpr const char* kBadUnlha = "UNLHA32.DLL 文件错误。";

class TFormBackground : public TFormNoxBase {
    Q_OBJECT
public:
    TFormBackground(const TSetupIni& ini, TFormFirstDialog& firstDialog);
    ~TFormBackground() override;

    std::string ProjectName;
    std::string GameTitle;
    int DiskNumber = 0;
    TOpaquePaintBox* OpaquePaintBox1 = nullptr;
    TFileOperation* FileOperation = nullptr;
    // Set only when the install run succeeded.
    bool Success = false;

    void OpaquePaintBox1Paint();
    // Runs once after the window is shown; closes the window in the end.
    void StartInstall();
    void RunInstall();
    // Closes the window without a message (any error that leaves StartInstall).
    void AppException();

private:
    TFormFirstDialog& FFirstDialog;
    TDynLibrary FLibrary;
    TUnlhaEntry FUnlha = nullptr;
};

// Everything after Setup.ini was read: the application title, the background and
// the options dialog, and a local event loop until the background closes.
// Answers the program's exit code.
int RunSetup(const TSetupIni& ini);

} // namespace zev::setup
