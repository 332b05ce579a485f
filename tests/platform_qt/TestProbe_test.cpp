// The test probe: a widget found by its path of object names answers its screen
// rectangle and text, an action answers where its menu item is, item views answer
// their rows, and what is hidden, missing or not understood answers no rectangle.
#include "platform/qt/TestProbe.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

using namespace zev;

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// Text that does not parse as a JSON object comes back as an empty object, so a lookup then gives
// undefined, which reads as an empty array, 0 or false instead of crashing the test.
QJsonObject Ask(const char* request) { return QJsonDocument::fromJson(TTestProbe::Answer(request)).object(); }

// Built as x, y, width, height, with the corner in global coordinates and the size of the widget
// without its window frame, so it compares directly with the "rect" array of an answer.
QJsonArray RectOf(const QWidget& w) {
    return {w.mapToGlobal(QPoint(0, 0)).x(), w.mapToGlobal(QPoint(0, 0)).y(), w.width(), w.height()};
}

} // namespace

TEST(TestProbe, FindsWidgetsActionsAndRowsByName) {
    QWidget window;
    window.setObjectName(S("Window"));
    window.setWindowTitle(S("Probe"));
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QWidget(&window);
    first->setObjectName(S("First"));
    auto* firstLabel = new QLabel(S("in first"), first);
    // Both labels carry the name "Label" under different parents, so only the path before the name
    // can tell them apart.
    firstLabel->setObjectName(S("Label"));
    auto* second = new QWidget(&window);
    second->setObjectName(S("Second"));
    auto* secondLabel = new QLabel(S("in second"), second);
    secondLabel->setObjectName(S("Label"));
    auto* hidden = new QPushButton(S("hidden"), &window);
    hidden->setObjectName(S("Hidden"));
    auto* tabs = new QTabBar(&window);
    tabs->setObjectName(S("Tabs"));
    tabs->addTab(S("1"));
    tabs->addTab(S("2"));
    // The second tab is made current because a missing "value" would read as 0; only an index
    // other than 0 proves that the answer holds it.
    tabs->setCurrentIndex(1);
    auto* list = new QListWidget(&window);
    list->setObjectName(S("List"));
    list->addItems(QStringList{S("one"), S("two")});
    list->setCurrentRow(1);
    for (QWidget* w :
         {first, second, static_cast<QWidget*>(hidden), static_cast<QWidget*>(tabs), static_cast<QWidget*>(list)})
        layout->addWidget(w);
    window.resize(300, 400);
    window.show();
    // An explicit hide keeps the button out of sight while its parent window stays visible, which
    // gives the case of an existing widget that must answer no rectangle.
    hidden->hide();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    struct Case {
        const char* request;
        const QWidget* widget; // null: no rectangle
        const char* text;
    };
    // The paths start below the window, at its object name or at its title, and all lead to a
    // widget. The last four rows cover a hidden widget, a missing last name, a missing first name
    // and an unknown verb.
    const Case cases[] = {
        {"find Second/Label", secondLabel, "in second"},
        {"find Window/First/Label", firstLabel, "in first"},
        {"find Window", &window, "Probe"},
        {"find Probe/First/Label", firstLabel, "in first"},
        {"find Hidden", nullptr, ""},
        {"find Second/Missing", nullptr, ""},
        {"find Missing/Label", nullptr, ""},
        {"frobnicate Window", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        const QJsonObject answer = Ask(c.request);
        // The text column of a row without a widget is not compared; such a row asks only that
        // "rect" is absent.
        if (!c.widget) {
            EXPECT_FALSE(answer.contains(S("rect")));
            continue;
        }
        EXPECT_EQ(answer[S("rect")].toArray(), RectOf(*c.widget));
        EXPECT_EQ(answer[S("text")].toString(), QString::fromUtf8(c.text));
    }

    // Lines a widget draws itself come from its "lines" property; other widgets name none.
    secondLabel->setProperty("lines", QStringList{S("◆Line one"), S("◆")});
    // The array stands in its own parentheses because the macro would otherwise split its
    // arguments at the comma inside the braces.
    EXPECT_EQ(Ask("find Second/Label")[S("lines")].toArray(), (QJsonArray{S("◆Line one"), S("◆")}));
    EXPECT_FALSE(Ask("find First/Label").contains(S("lines")));

    // A tab bar answers the text and rectangle of each tab and the current one.
    const QJsonObject bar = Ask("find Window/Tabs");
    EXPECT_EQ(bar[S("value")].toInt(), 1);
    // Stops the test here on a wrong count, since the code below reads the entry at index 1.
    ASSERT_EQ(bar[S("tabs")].toArray().size(), 2);
    const QRect tab2 = tabs->tabRect(1);
    // tabRect is relative to the bar, so its corner goes through the bar's own mapping before it
    // can match a screen rectangle.
    const QPoint tab2Corner = tabs->mapToGlobal(tab2.topLeft());
    const QJsonObject second1 = bar[S("tabs")].toArray()[1].toObject();
    EXPECT_EQ(second1[S("text")].toString(), S("2"));
    EXPECT_EQ(second1[S("rect")].toArray(), (QJsonArray{tab2Corner.x(), tab2Corner.y(), tab2.width(), tab2.height()}));

    const QJsonArray rows = Ask("items Window/List")[S("items")].toArray();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].toObject()[S("text")].toString(), S("two"));
    EXPECT_TRUE(rows[1].toObject()[S("selected")].toBool());
    EXPECT_FALSE(rows[0].toObject()[S("selected")].toBool());
    const QRect second0 = list->visualItemRect(list->item(1));
    // visualItemRect is in viewport coordinates. Mapping it through the list itself would be off
    // by whatever frame or margin lies around the viewport.
    const QPoint corner = list->viewport()->mapToGlobal(second0.topLeft());
    EXPECT_EQ(rows[1].toObject()[S("rect")].toArray(),
              (QJsonArray{corner.x(), corner.y(), second0.width(), second0.height()}));

    QMenu menu;
    QAction* action = menu.addAction(S("Go"));
    action->setObjectName(S("Action_Go"));
    EXPECT_FALSE(Ask("find Action_Go").contains(S("rect"))) << "a closed menu shows no item";
    // popup returns at once, while exec would wait for the menu to close and the test could not
    // ask about the open menu.
    menu.popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    const QRect item = menu.actionGeometry(action);
    const QPoint itemCorner = menu.mapToGlobal(item.topLeft());
    EXPECT_EQ(Ask("find Action_Go")[S("rect")].toArray(),
              (QJsonArray{itemCorner.x(), itemCorner.y(), item.width(), item.height()}));

    const QJsonArray windows = Ask("windows")[S("windows")].toArray();
    // The window is looked up by name, so the test depends neither on the order of the answer nor
    // on how many other windows it lists; the menu is still open at this point.
    const auto shown = std::find_if(windows.begin(), windows.end(),
                                    [](const QJsonValue& w) { return w.toObject()[S("name")] == S("Window"); });
    ASSERT_NE(shown, windows.end());
    EXPECT_EQ(shown->toObject()[S("title")].toString(), S("Probe"));
}

TEST(TestProbe, NothingListensWithoutTheVariable) {
    // Clears a value inherited from the environment of the run. The change holds for the whole
    // process, so later tests see the variable unset too.
    qunsetenv("ZEV_TEST_PROBE");
    EXPECT_EQ(TestProbeFromEnvironment(), nullptr);
}
