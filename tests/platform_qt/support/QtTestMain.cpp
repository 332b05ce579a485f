// Test main of the window tests: creates the application object with the classic look
// on the offscreen platform, or on the one QT_QPA_PLATFORM names (xcb in the run on a
// virtual X server), then runs the shared test main, which gives the run its private
// folders and runs every test.
#include "platform/qt/ClassicLook.h"
#include "support/TestSupport.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    zev::ApplyClassicLook(app);
    return zevtest::RunZevTests(argc, argv);
}
