/*
 * Tests two services of the user interface: running modal dialogs and showing help topics. A
 * dialog goes to an installed runner, here a script of prepared steps, or else runs its own event
 * loop. Help goes to a recorder when one is installed; otherwise the topic becomes a page in the
 * help folder, which is handed to an opener or to the desktop, and a message box reports failure.
 * Runner, help folder, opener, URL handler and title are shared by the whole process, so each test
 * has to put back what it changes.
 */
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "platform_qt/support/QtTestSupport.h"
#include "support/TestSupport.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

namespace zev {
namespace {

// Without a runner the dialog's own event loop runs.
TEST(RunModal, RunsTheDialogWhenNoRunnerIsInstalled) {
    QDialog dialog;
    // Queued before the blocking call and fired by the dialog's own loop; without it RunModal
    // would not return.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.done(5); });
    EXPECT_EQ(RunModal(dialog), 5);
}

// A scripted run may open another dialog, whose run takes the next step.
TEST(RunModal, ScriptPlaysNestedRunsInOrder) {
    zevtest::TModalScript script;
    QDialog outer;
    outer.setObjectName("Outer");
    auto* button = new QPushButton(QStringLiteral("..."), &outer);
    button->setObjectName("ButtonMore");
    int innerResult = -1;
    // Runs while the first step is still busy: click() calls this directly, so RunModal for the
    // inner dialog begins and ends before the first step goes on to accept the outer one.
    QObject::connect(button, &QPushButton::clicked, [&] {
        QDialog inner(&outer);
        innerResult = RunModal(inner);
    });
    // The outer run takes the first step and the inner run takes the second. The result 7
    // therefore reaches innerResult before the outer dialog is accepted.
    script
        .Then([](QDialog& d) {
            zevtest::Find<QPushButton>(d, "ButtonMore")->click();
            d.accept();
            return d.result();
        })
        .Then([](QDialog& d) {
            // The runner shows the dialog before it plays the step, so a step can rely on visible
            // widgets.
            EXPECT_TRUE(d.isVisible());
            d.done(7);
            return d.result();
        });
    EXPECT_EQ(RunModal(outer), QDialog::Accepted);
    EXPECT_EQ(innerResult, 7);
    // The log holds class names, so the object name "Outer" does not appear in it.
    EXPECT_EQ(script.Ran(), (std::vector<std::string>{"QDialog", "QDialog"}));
    EXPECT_EQ(script.Pending(), 0u);
}

TEST(RunModal, RunnerIsRemovedWithTheScript) {
    {
        zevtest::TModalScript script;
        script.Then([](QDialog&) { return 3; });
        QDialog d;
        EXPECT_EQ(RunModal(d), 3);
    }
    // The script and its runner are gone, so this dialog needs the queued call to end its own
    // loop; the result 4 comes from there.
    QDialog d;
    QTimer::singleShot(0, &d, [&d] { d.done(4); });
    EXPECT_EQ(RunModal(d), 4);
}

TEST(Help, RecorderTakesTheTopics) {
    zevtest::THelpRecorder help;
    // While the recorder lives it takes the topic numbers, so neither a page nor a box is opened.
    ShowHelp(13);
    ShowHelp(10810);
    EXPECT_EQ(help.Topics(), (std::vector<int>{13, 10810}));
}

// The real help: a missing page gives the information box; a present page is
// handed to the desktop (here to a test handler of file URLs).
class TUrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> Urls;
public Q_SLOTS:
    // setUrlHandler looks this method up by its name, "Open", at run time. It therefore has to
    // remain a slot that takes one QUrl, in a class with Q_OBJECT.
    void Open(const QUrl& url) { Urls.push_back(url); }
};

TEST(Help, MissingPageSaysNoHelpIsInstalled) {
    zevtest::TTempFolder folder;
    SetHelpFolder(QString::fromStdString(folder.Path().string()));
    SetApplicationTitle("ZevLumo");
    TMessageBoxResponder boxes;
    TUrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "Open");
    OpenHelpTopic(42);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, kNoHelpInstalledText);
    EXPECT_EQ(boxes.Shown()[0].Caption, "ZevLumo");
    EXPECT_EQ(boxes.Shown()[0].Flags, MB_OK | MB_ICONINFORMATION);
    // A missing page is noticed before the desktop is asked, so no URL arrives here.
    EXPECT_TRUE(catcher.Urls.isEmpty());

    // The page is looked for on each request: the same topic now opens without any restart. The
    // box count staying at 1 shows that no second message came.
    zevtest::WriteText(folder / "42.html", "<html></html>");
    ShowHelp(42);
    EXPECT_EQ(boxes.Shown().size(), 1u);
    ASSERT_EQ(catcher.Urls.size(), 1);
    EXPECT_EQ(catcher.Urls[0], QUrl::fromLocalFile(HelpPage(42)));
    EXPECT_TRUE(HelpPage(42).endsWith(QLatin1String("/42.html")));

    // The handler points to the local catcher, so it is removed before the catcher is destroyed.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // An empty folder name brings back the default, which the last check recognises by its ending.
    SetHelpFolder(QString());
    SetApplicationTitle("");
    EXPECT_TRUE(HelpFolder().endsWith(QLatin1String("/help")));
}

// A page that is there but that the desktop cannot open (no browser) gives an error
// box naming the page; an opened page gives no box.
TEST(Help, APageTheDesktopCannotOpenIsNamedInAnErrorBox) {
    zevtest::TTempFolder folder;
    SetHelpFolder(QString::fromStdString(folder.Path().string()));
    // Topic 0 opens the index page, other topics the page with their number.
    zevtest::WriteText(folder / "index.html", "<html></html>");
    zevtest::WriteText(folder / "7.html", "<html></html>");
    SetApplicationTitle("ZevLumo");
    struct TCase {
        int Topic;
        bool Opens;
    };
    // Topic 7 comes twice, first failing and then opening, so the difference between box and no
    // box can only come from the opener's answer.
    for (const TCase c : {TCase{7, false}, TCase{0, false}, TCase{7, true}}) {
        SCOPED_TRACE(c.Topic);
        // A fresh responder in each round lets the count of boxes start at zero.
        TMessageBoxResponder boxes;
        QStringList asked;
        // The opener refers to variables of this round. The next round, or the reset after the
        // loop, replaces it before help is shown again.
        SetHelpPageOpener([&](const QString& page) {
            asked.push_back(page);
            return c.Opens;
        });
        ShowHelp(c.Topic);
        EXPECT_EQ(asked, QStringList{HelpPage(c.Topic)});
        if (c.Opens) {
            EXPECT_TRUE(boxes.Shown().empty());
        } else {
            ASSERT_EQ(boxes.Shown().size(), 1u);
            // The message is the fixed text, a line feed and the full path of the page.
            EXPECT_EQ(boxes.Shown()[0].Text, std::string(kCannotOpenHelpText) + "\n" + HelpPage(c.Topic).toStdString());
            EXPECT_EQ(boxes.Shown()[0].Caption, "ZevLumo");
            EXPECT_EQ(boxes.Shown()[0].Flags, MB_OK | MB_ICONERROR);
        }
    }
    // The default opener is back: the desktop (here a test handler) takes the page.
    SetHelpPageOpener({});
    TMessageBoxResponder boxes;
    TUrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "Open");
    ShowHelp(7);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    EXPECT_EQ(catcher.Urls, QList<QUrl>{QUrl::fromLocalFile(HelpPage(7))});
    EXPECT_TRUE(boxes.Shown().empty());
    SetHelpFolder(QString());
    SetApplicationTitle("");
}

} // namespace
} // namespace zev

#include "ModalAndHelp_test.moc"
#include "support/PlatformDoubles.h"
