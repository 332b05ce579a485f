// The splash window and the about box, which shows the splash's picture.
#include "editor/AboutBox.h"

#include "editor/Splash.h"
#include "platform_qt/support/QtTestSupport.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace zev;
using namespace zevtest;

namespace {

// The splash of a run, registered while the object lives.
struct TTestSplash {
    TTestSplash() : Old(SetFormSplash(&Splash)) {}
    ~TTestSplash() { SetFormSplash(Old); }
    TFormSplash Splash;
    TFormSplash* Old;
};

QImage Pixels(const QLabel& label) { return label.pixmap().toImage().convertToFormat(QImage::Format_RGB32); }

} // namespace

TEST(Splash, IsABorderlessCentredWindowOnTopThatItsTimerHides) {
    TFormSplash splash;
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(splash.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(splash.size(), QSize(512, 256));
    EXPECT_EQ(splash.ImageSplash->geometry(), QRect(0, 0, 512, 256));
    EXPECT_EQ(Pixels(*splash.ImageSplash).size(), QSize(512, 256));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(splash.geometry().center(), screen.center());
    EXPECT_EQ(splash.Timer1->interval(), 2500);
    EXPECT_TRUE(splash.Timer1->isActive());

    splash.show();
    splash.Timer1Timer();
    EXPECT_FALSE(splash.isVisible());
    EXPECT_TRUE(splash.Timer1->isActive()); // the timer keeps running ...
    splash.Timer1Timer();                   // ... and a later tick changes nothing
    EXPECT_FALSE(splash.isVisible());
}

TEST(Splash, ThePicturesAreDrawnAndEmbedded) {
    const QImage splash = SplashPicture();
    ASSERT_EQ(splash.size(), QSize(512, 256));
    EXPECT_EQ(ProgramIcon().size(), QSize(32, 32));
    // A picture, not a blank: the sky above differs from the floor below.
    EXPECT_NE(splash.pixel(10, 10), splash.pixel(10, 250));
}

TEST(AboutBox, ShowsTheSplashPictureEveryTimeAlsoLongAfterTheSplashHid) {
    TTestSplash run;
    run.Splash.show();
    run.Splash.Timer1Timer(); // the splash has gone
    const QImage expected = Pixels(*run.Splash.ImageSplash);
    QWidget owner;
    owner.setGeometry(50, 40, 700, 500);
    owner.show();
    TModalScript script;
    for (int time = 0; time < 2; ++time)
        script.Then<TFormAboutBox>([&](TFormAboutBox& box) {
            EXPECT_EQ(box.windowTitle(), QStringLiteral("ZEV 灵构 Lumo"));
            EXPECT_EQ(box.size(), QSize(513, 298));
            EXPECT_EQ(Pixels(*box.ImageSplash), expected);
            EXPECT_EQ(box.ImageIcon->pixmap().size(), QSize(32, 32));
            EXPECT_EQ(box.Label1->text(), QStringLiteral("ZEV 灵构 Lumo V1.09a"));
            EXPECT_EQ(box.ButtonOk->text(), QStringLiteral("确定(&O)"));
            EXPECT_TRUE(box.ButtonOk->isDefault());
            // Centred on the owner (give or take the frame the window gets when shown).
            EXPECT_NEAR(box.geometry().center().x(), owner.geometry().center().x(), 4);
            EXPECT_NEAR(box.geometry().center().y(), owner.geometry().center().y(), 4);
            box.ButtonOk->click();
            return box.result();
        });
    ShowAboutBox(owner);
    ShowAboutBox(owner);
    EXPECT_EQ(script.Ran(), (std::vector<std::string>{"zev::TFormAboutBox", "zev::TFormAboutBox"}));
}

TEST(AboutBox, EscapeClosesWithOk) {
    TFormAboutBox box;
    TModalScript script;
    script.Then<TFormAboutBox>([](TFormAboutBox& b) {
        QTest::keyClick(&b, Qt::Key_Escape);
        return b.result();
    });
    EXPECT_EQ(box.ShowModal(), mrOk);
}
