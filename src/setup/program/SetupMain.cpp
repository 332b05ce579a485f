// The installer program: reads "Setup.ini" beside itself and ends silently when
// it names no game (or a name that is not a plain folder name); only then is the
// application object made and the installation run.
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TestProbe.h"
#include "setup/Background.h"
#include "setup/SetupIni.h"

#include <QApplication>

int main(int argc, char** argv) {
    zev::setup::TSetupIni ini;
    if (!zev::setup::ReadSetupIni(zev::setup::SetupIniPath(zev::setup::InstallerProgram()), ini)) return 0;
    QApplication app(argc, argv);
    zev::TQtPlatform platform(app);
    const std::unique_ptr<zev::TTestProbe> probe = zev::TestProbeFromEnvironment();
    return zev::setup::RunSetup(ini);
}
