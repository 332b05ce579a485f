// The stand-in game runtime that new projects copy as ZEV_RT.exe: its window made
// in-process, and the built program started as test play starts it.
#include "support/TestSupport.h"

#include "standin_rt/StandInWindow.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <filesystem>

using namespace zev;
using namespace zevtest;
namespace fs = std::filesystem;

namespace {

// "未命名" in code page 936, as the editor writes a new project's title.
const char* const kIni = "[ZEV_RT]\r\nGameTitle=\xCE\xB4\xC3\xFC\xC3\xFB\r\n";

QString Q(const fs::path& p) { return QString::fromStdString(p.string()); }

} // namespace

TEST(StandInRuntime, WindowShowsWordsFolderAndDecodedTitleAndEscEndsIt) {
    TTempFolder f;
    WriteText(f / "ZEV_RT.ini", kIni);
    const QStringList words{QStringLiteral("TestPlay"), QStringLiteral("ShowTitle"), QStringLiteral("Window")};
    const QString title = standin::GameTitleOf(Q(f.Path()));
    EXPECT_EQ(title, QString::fromUtf8("未命名"));

    standin::TStandInWindow window(standin::ShownLines(words, Q(f.Path()), title));
    EXPECT_EQ(window.Lines(),
              (QStringList{QStringLiteral("TestPlay"), QStringLiteral("ShowTitle"), QStringLiteral("Window"),
                           QString::fromUtf8("工作文件夹：") + Q(f.Path()), QString::fromUtf8("游戏标题：未命名")}));
    window.show();
    EXPECT_EQ(window.size(), QSize(640, 480));
    // Text is painted: white pixels on the black window.
    const QImage shot = window.grab().toImage();
    int lit = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 320; ++x) lit += qGray(shot.pixel(x, y)) > 128;
    EXPECT_GT(lit, 50);

    QTest::keyClick(&window, Qt::Key_A);
    EXPECT_TRUE(window.isVisible());
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST(StandInRuntime, TitleIsUntitledWithoutIniFile) {
    TTempFolder f;
    EXPECT_EQ(standin::GameTitleOf(Q(f.Path())), QStringLiteral("Untitled"));
}

#ifdef ZEV_EDITOR_FOLDER
// The program of the editor folder, started in a project folder as test play does:
// it reports its lines once its window is up, and a termination request ends it
// normally with status 0.
TEST(StandInRuntime, BuiltProgramShowsItsStartAndEndsWithStatusZeroOnTermination) {
    const fs::path program = fs::path(ZEV_EDITOR_FOLDER) / "ZEV_RT.exe.dat";
    ASSERT_TRUE(fs::exists(program));
    EXPECT_NE(ModeOf(program) & 0111, 0u);
    TTempFolder f;
    WriteText(f / "ZEV_RT.ini", kIni);

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(Q(f.Path()));
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(Q(program), {QStringLiteral("TestPlay"), QStringLiteral("HideTitle"), QStringLiteral("FullScreen")});
    ASSERT_TRUE(process.waitForStarted(10000));

    QByteArray out;
    while (out.count('\n') < 5 && process.waitForReadyRead(10000)) out += process.readAllStandardOutput();
    const QString expected = QStringLiteral("TestPlay\nHideTitle\nFullScreen\n") + QString::fromUtf8("工作文件夹：") +
                             Q(fs::canonical(f.Path())) + QString::fromUtf8("\n游戏标题：未命名\n");
    EXPECT_EQ(QString::fromUtf8(out), expected);

    process.terminate(); // SIGTERM
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}
#endif
