/*
 * Drives an installation from one full-screen window. RunSetup builds the options dialog and the
 * background, shows the background and queues StartInstall for a local event loop. StartInstall
 * binds the archiver's entry point, lets RunInstall show the dialog and do the run, and then
 * closes the window, whose finished signal ends the loop. FUnlha points into FLibrary, so the run
 * must end before the library is closed.
 */
#include "setup/Background.h"

#include "ZEV_RT/HelperUtils.h"
#include "controls/FormBuilder.h"
#include "platform/Application.h"
#include "platform/qt/WindowPlace.h"
#include "setup/InstallRun.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace zev::setup {

TFormBackground::TFormBackground(const TSetupIni& ini, TFormFirstDialog& firstDialog)
    : ProjectName(ini.ProjectName), GameTitle(ini.GameTitle), DiskNumber(ini.DiskNumber), FFirstDialog(firstDialog) {
    using F = TFormBackground;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    BuildForm<F>(*this, {"", screen.width(), screen.height()},
                 {
                     {TKind::PaintBox, Stored("OpaquePaintBox1", &F::OpaquePaintBox1), "", 0, 0, screen.width(),
                      screen.height(), cfAlignClient, &F::OpaquePaintBox1Paint},
                 });
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setGeometry(0, 0, screen.width(), screen.height());
    OpaquePaintBox1->SetOpaque(true);
    FileOperation = new TFileOperation(this);
    SetMainForm(this);
}

TFormBackground::~TFormBackground() {
    // Clears the registration only while it is still this window's, so a form registered later
    // stays.
    if (MainForm() == this) SetMainForm(nullptr);
}

void TFormBackground::OpaquePaintBox1Paint() {
    QPainter& canvas = *OpaquePaintBox1->Canvas();
    const int h = height();
    const int w = width();
    QPen pen;
    pen.setWidth(h / 64 + 2);
    pen.setCapStyle(Qt::FlatCap);
    for (int i = 0; i < 64; ++i) {
        pen.setColor(QColor(4 * i, 4 * i, 128 + 2 * i));
        canvas.setPen(pen);
        // Dividing by 63 puts the last band on the bottom edge. With h = 1080 the steps are about
        // 17 pixels and the pen is 1080 / 64 + 2 = 18 wide, so neighbouring bands overlap and
        // leave no gap.
        const int y = i * h / 63;
        canvas.drawLine(0, y, w, y);
    }
}

void TFormBackground::StartInstall() {
    try {
        if (!ProjectName.empty() && !GameTitle.empty()) {
            if (!FLibrary.Open(GetExeDir() + "UNLHA32.DLL")) {
                ShowErrorBox(kCannotLoadUnlha);
            } else if (!(FUnlha = reinterpret_cast<TUnlhaEntry>(FLibrary.Symbol("Unlha")))) {
                ShowErrorBox(kBadUnlha);
                FLibrary.Close();
            } else {
                try {
                    RunInstall();
                } catch (...) {
                    // The library is released on the error path too, before the outer handler
                    // closes the window.
                    FLibrary.Close();
                    throw;
                }
                FLibrary.Close();
            }
        }
        close();
    } catch (...) {
        AppException();
    }
}

void TFormBackground::RunInstall() {
    FFirstDialog.ProjectName = ProjectName;
    FFirstDialog.GameTitle = GameTitle;
    if (FFirstDialog.ShowModal() != mrOk) return;
    repaint();
    TSetupIni ini{ProjectName, GameTitle, DiskNumber};
    auto copier = [this](const std::string& source, const std::string& folder) {
        FileOperation->Options = foNoConfirmation;
        FileOperation->SetSource(source);
        FileOperation->SetDestination(folder);
        FileOperation->Copy();
        return FileOperation->LastResult().Outcome;
    };
    TInstallRun run(ini, FUnlha, this, copier);
    Success = run.Run({FFirstDialog.InstallRoot, FFirstDialog.AddShortcut, FFirstDialog.PrepareUninstall});
}

void TFormBackground::AppException() { close(); }

int RunSetup(const TSetupIni& ini) {
    SetApplicationTitle("安装程序");
    TFormFirstDialog firstDialog;
    TFormBackground background(ini, firstDialog);
    QEventLoop loop;
    QObject::connect(&background, &QDialog::finished, &loop, &QEventLoop::quit);
    background.show();
    // The zero timer fires only once the loop runs. Called directly, StartInstall could close the
    // window before exec(), and a quit sent to a loop that has not started is lost.
    QTimer::singleShot(0, &background, [&background] { background.StartInstall(); });
    loop.exec();
    return 0;
}

} // namespace zev::setup
