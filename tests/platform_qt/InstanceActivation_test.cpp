// The activation channel of the running editor: a request reaches the listening
// editor, nobody listening is no error, a socket file left by a dead editor does
// not stop the next one, and activation restores a minimised window.
#include "platform/qt/InstanceActivation.h"

#include "support/TestSupport.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>

using namespace zev;
using namespace zevtest;
namespace fs = std::filesystem;

TEST(InstanceActivation, ARequestReachesTheListeningEditor) {
    TTempFolder folder;
    int requests = 0;
    TActivationServer server(folder.Dir(), [&] { ++requests; });
    EXPECT_EQ(server.FullServerName().toStdString(), folder.Dir() + "TFormNoxMain");
    ASSERT_TRUE(RequestActivation(folder.Dir()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return requests == 1; }));
    ASSERT_TRUE(RequestActivation(folder.Dir()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return requests == 2; }));
}

TEST(InstanceActivation, NobodyListeningIsNoError) {
    TTempFolder folder;
    EXPECT_FALSE(RequestActivation(folder.Dir()));
    {
        TActivationServer server(folder.Dir(), [] {});
    }
    EXPECT_FALSE(RequestActivation(folder.Dir())); // the editor that listened has ended
}

TEST(InstanceActivation, ASocketLeftByADeadEditorIsReplaced) {
    TTempFolder folder;
    WriteText(folder / "TFormNoxMain", "left over");
    bool asked = false;
    TActivationServer server(folder.Dir(), [&] { asked = true; });
    ASSERT_TRUE(RequestActivation(folder.Dir()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return asked; }));
}

TEST(InstanceActivation, ActivationRestoresAMinimisedWindow) {
    QWidget window;
    window.resize(300, 200);
    window.showMinimized();
    ASSERT_TRUE(window.isMinimized());
    ActivateWindow(window);
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());
}
