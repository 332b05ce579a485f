// The built editor started twice, as a user would: the second start hands over to
// the running editor and ends with status 0 without a box.
#include "ZEV_RT/RuntimeData.h"
#include "support/TestSupport.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

using namespace zev;
using namespace zevtest;
namespace fs = std::filesystem;

namespace {

QString Native(const fs::path& path) { return QString::fromStdString(path.string()); }

} // namespace

TEST(StartupProcess, ASecondEditorEndsWithStatusZeroAndNoBox) {
    TTempFolder sandbox;
    for (const char* sub : {"registry", "runtime", "tmp", "qrb"}) fs::create_directory(sandbox / sub);
    fs::permissions(sandbox / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    WriteText(sandbox / "answers", "");
    {
        // The package folder, in the editors' own registry store.
        TScopedEnv registry("ZEV_REGISTRY_DIR", (sandbox / "registry").string());
        SetQrbPath((sandbox / "qrb").string());
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ZEV_REGISTRY_DIR"), Native(sandbox / "registry"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Native(sandbox / "runtime"));
    env.insert(QStringLiteral("TMPDIR"), Native(sandbox / "tmp"));
    env.insert(QStringLiteral("ZEV_MESSAGEBOX_SCRIPT"), Native(sandbox / "answers"));
    env.insert(QStringLiteral("ZEV_MESSAGEBOX_LOG"), Native(sandbox / "boxes.log"));
    const QString program = QStringLiteral(ZEV_EDITOR_FOLDER "ZevLumo");

    QProcess first;
    first.setProcessEnvironment(env);
    first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    first.start(program, {});
    ASSERT_TRUE(first.waitForStarted());
    // Running: its activation channel listens.
    const fs::path channel = sandbox / "runtime" / "zevlumo" / "TFormNoxMain";
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(channel) || first.state() == QProcess::NotRunning; }, 60000));
    ASSERT_EQ(first.state(), QProcess::Running) << "the first editor ended with " << first.exitCode();

    QProcess second;
    second.setProcessEnvironment(env);
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    second.start(program, {});
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    first.terminate(); // a termination request ends the editor (the sound library keeps no signal for itself)
    EXPECT_TRUE(first.waitForFinished(60000));
    // Neither showed a box.
    EXPECT_FALSE(fs::exists(sandbox / "boxes.log") && !ReadText(sandbox / "boxes.log").empty())
        << ReadText(sandbox / "boxes.log");
}
