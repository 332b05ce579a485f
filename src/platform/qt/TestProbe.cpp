/*
 * Answers one-line text requests on a local socket with one line of JSON describing the widgets
 * now on the screen. TTestProbe reads the lines and Answer picks Windows, Find or Items by the
 * first word. Find and Items walk a slash-separated path of names from the top-level windows down,
 * using Named at each step. Everything runs in the event loop of the GUI thread, so a modal
 * dialog's own loop serves requests too, and widgets are read without locks.
 */
#include "platform/qt/TestProbe.h"

#include "platform/qt/QtText.h"
#include "platform/qt/ScrollBarPart.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QToolBar>
#include <QWidget>

namespace zev {

namespace {

// A key of the answers (ASCII).
QString K(const char* key) { return QString::fromLatin1(key); }

QJsonArray RectJson(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// The widget's area in screen coordinates, without a window's title bar and frame.
QRect GlobalRect(const QWidget& w) { return {w.mapToGlobal(QPoint(0, 0)), w.size()}; }

// The first matching class decides; a widget of another kind answers its window title, which is
// often empty.
QString TextOf(const QWidget& w) {
    if (auto* label = qobject_cast<const QLabel*>(&w)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(&w)) return button->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(&w)) return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(&w)) return combo->currentText();
    return w.windowTitle();
}

// Visible widgets named `name`: the top-level windows themselves (by name or title) and their descendants.
QList<QWidget*> Named(const QList<QWidget*>& roots, const QString& name, bool rootsToo) {
    // A widget can appear twice, for instance when one root lies inside another. The callers use
    // the first match that suits them, so repeats do no harm.
    QList<QWidget*> found;
    for (QWidget* root : roots) {
        if (!root->isVisible()) continue;
        if (rootsToo && (root->objectName() == name || root->windowTitle() == name)) found.append(root);
        for (QWidget* child : root->findChildren<QWidget*>(name))
            if (child->isVisible()) found.append(child);
    }
    return found;
}

// An action of that name shown in an open menu or on a visible tool bar.
QJsonObject ActionAt(const QList<QWidget*>& roots, const QString& name) {
    for (QWidget* root : roots) {
        // findChildren leaves out the root itself, which may be the open menu or the tool bar
        // sought, so it is put in front.
        QList<QWidget*> scope = root->findChildren<QWidget*>();
        scope.prepend(root);
        for (QWidget* w : scope) {
            if (!w->isVisible()) continue;
            for (QAction* action : w->actions()) {
                if (action->objectName() != name || !action->isVisible()) continue;
                QRect r;
                if (auto* menu = qobject_cast<QMenu*>(w)) {
                    // actionGeometry is relative to the menu, hence the mapping to the screen.
                    const QRect item = menu->actionGeometry(action);
                    r = QRect(menu->mapToGlobal(item.topLeft()), item.size());
                } else if (auto* bar = qobject_cast<QToolBar*>(w); bar && bar->widgetForAction(action)) {
                    r = GlobalRect(*bar->widgetForAction(action));
                } else {
                    continue; // a window's shortcut: nothing to click
                }
                return {{K("rect"), RectJson(r)},
                        {K("enabled"), action->isEnabled()},
                        {K("checked"), action->isChecked()},
                        {K("text"), action->text()}};
            }
        }
    }
    return {};
}

// A scroll bar's numbers and, on the screen, its thumb and arrows as its style lays
// them out (where a user sees and clicks them).
QJsonObject ScrollBarJson(const QScrollBar& bar) {
    // ScrollBarPart answers in the bar's coordinates; this moves the part to screen coordinates.
    const auto part = [&](QStyle::SubControl control) {
        const QRect r = ScrollBarPart(bar, control);
        return RectJson({bar.mapToGlobal(r.topLeft()), r.size()});
    };
    return {{K("rect"), RectJson(GlobalRect(bar))},
            {K("visible"), bar.isVisible()},
            {K("enabled"), bar.isEnabled()},
            {K("minimum"), bar.minimum()},
            {K("maximum"), bar.maximum()},
            {K("page"), bar.pageStep()},
            {K("value"), bar.value()},
            {K("groove"), part(QStyle::SC_ScrollBarGroove)},
            {K("thumb"), part(QStyle::SC_ScrollBarSlider)},
            {K("sub"), part(QStyle::SC_ScrollBarSubLine)},
            {K("add"), part(QStyle::SC_ScrollBarAddLine)}};
}

// Each name narrows the scope to the visible matches below the previous ones. For
// "Main/Panel/Save", windows named or titled Main come first, then every Panel inside them, then
// every Save inside those; the first Save is described. An empty object means nothing was found.
QJsonObject Find(const QString& path) {
    QList<QWidget*> scope = QApplication::topLevelWidgets();
    // Empty parts are dropped, so "Main//Save" equals "Main/Save".
    const QStringList names = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (int i = 0; i < names.size(); ++i) {
        // Only the first name may match a root itself; later names match descendants alone, or a
        // step could stay where it was.
        const QList<QWidget*> found = Named(scope, names[i], i == 0);
        // A menu or tool bar entry is an action and not a named widget, so the last name gets a
        // second search among actions. A missing earlier name ends the search.
        if (found.isEmpty()) return i + 1 == names.size() ? ActionAt(scope, names[i]) : QJsonObject{};
        scope = found;
    }
    if (scope.isEmpty()) return {};
    // An empty path skips the loop, and the first top-level widget is described, visible or not.
    const QWidget& w = *scope.front();
    QJsonObject answer{{K("rect"), RectJson(GlobalRect(w))},
                       {K("enabled"), w.isEnabled()},
                       {K("text"), TextOf(w)},
                       {K("class"), QString::fromLatin1(w.metaObject()->className())}};
    // The additions below are not exclusive: a scroll bar is also a slider and gets both "value"
    // and "bar".
    if (auto* slider = qobject_cast<const QAbstractSlider*>(&w)) answer[K("value")] = slider->value();
    if (auto* button = qobject_cast<const QAbstractButton*>(&w)) answer[K("checked")] = button->isChecked();
    if (auto* bar = qobject_cast<const QScrollBar*>(&w)) answer[K("bar")] = ScrollBarJson(*bar);
    if (auto* area = qobject_cast<const QAbstractScrollArea*>(&w)) {
        // Both bars are reported even when hidden; their "visible" key tells which are shown.
        answer[K("horizontal")] = ScrollBarJson(*area->horizontalScrollBar());
        answer[K("vertical")] = ScrollBarJson(*area->verticalScrollBar());
    }
    if (auto* bar = qobject_cast<const QTabBar*>(&w)) {
        QJsonArray tabs;
        for (int i = 0; i < bar->count(); ++i)
            tabs.append(QJsonObject{
                {K("text"), bar->tabText(i)},
                {K("rect"), RectJson({bar->mapToGlobal(bar->tabRect(i).topLeft()), bar->tabRect(i).size()})}});
        answer[K("tabs")] = tabs;
        // The index of the current tab, or -1 when the bar has no tabs.
        answer[K("value")] = bar->currentIndex();
    }
    // A widget that shows lines of text of its own drawing names them in a "lines" property.
    if (const QVariant lines = w.property("lines"); lines.canConvert<QStringList>())
        answer[K("lines")] = QJsonArray::fromStringList(lines.toStringList());
    return answer;
}

// Appends the rows under a parent depth first, each before its children and all in one flat list.
// Only column 0 is read.
void AddRows(const QAbstractItemView& view, const QModelIndex& parent, QJsonArray& rows) {
    const QAbstractItemModel* model = view.model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const QRect r = view.visualRect(index);
        rows.append(QJsonObject{{K("text"), index.data().toString()},
                                {K("rect"), RectJson({view.viewport()->mapToGlobal(r.topLeft()), r.size()})},
                                {K("selected"), view.selectionModel() && view.selectionModel()->isSelected(index)}});
        // A row without a rectangle is not laid out, so the descent stops there. In a tree with A
        // collapsed, holding B, which holds C: A is listed, B is listed with an empty rectangle,
        // and C is not reached.
        if (model->hasChildren(index) && !r.isEmpty()) AddRows(view, index, rows);
    }
}

// Walks the path as Find does but without the search among actions, then lists the first match
// that is an item view with a model. No such view gives an empty object, while a view without rows
// gives an empty "items" array.
QJsonObject Items(const QString& path) {
    QList<QWidget*> scope = QApplication::topLevelWidgets();
    const QStringList names = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (int i = 0; i < names.size() && !scope.isEmpty(); ++i) scope = Named(scope, names[i], i == 0);
    for (QWidget* w : scope)
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
            QJsonArray rows;
            // Starts at the view's root index, so a view showing one branch of its model lists
            // that branch only.
            AddRows(*view, view->rootIndex(), rows);
            return {{K("items"), rows}};
        }
    return {};
}

QJsonObject Windows() {
    QJsonArray windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        // The rectangle here includes the window frame, unlike the one Find gives: under a title
        // bar 30 pixels high, Find's y is at least 30 greater. "modal" is true just for the active
        // modal window, so a dialog beneath another one reports false.
        windows.append(QJsonObject{{K("name"), w->objectName()},
                                   {K("class"), QString::fromLatin1(w->metaObject()->className())},
                                   {K("title"), w->windowTitle()},
                                   {K("rect"), RectJson(w->frameGeometry())},
                                   {K("modal"), w == QApplication::activeModalWidget()},
                                   {K("maximized"), w->isMaximized()},
                                   {K("active"), w == QApplication::activeWindow()}});
    }
    return {{K("windows"), windows}};
}

} // namespace

TTestProbe::TTestProbe(const QString& path) : FServer(std::make_unique<QLocalServer>()) {
    // A socket file left by an earlier run would make listen fail on Unix.
    QLocalServer::removeServer(path);
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    // A failed listen raises nothing; the object then exists but receives no connections.
    if (!FServer->listen(path)) return;
    connect(FServer.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = FServer->nextPendingConnection()) {
            // The socket is the context of its own connections, so they end with it.
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, socket, [socket] {
                // One signal may bring half a line or several lines; an unfinished line stays
                // buffered until its newline arrives.
                while (socket->canReadLine()) {
                    // Compact JSON contains no raw newline, since line breaks in texts are
                    // escaped, so the appended one marks the end of the answer.
                    socket->write(Answer(socket->readLine().trimmed()) + '\n');
                    socket->flush();
                }
            });
        }
    });
}

// Defined where QLocalServer is a complete type, which unique_ptr needs in order to delete it.
TTestProbe::~TTestProbe() = default;

QByteArray TTestProbe::Answer(const QByteArray& request) {
    const QString text = Utf8(std::string_view(request.constData(), size_t(request.size())));
    const QString verb = text.section(QLatin1Char(' '), 0, 0);
    // Everything after the first space, so names may hold spaces: "find Main/Save As" gives the
    // verb "find" and the argument "Main/Save As".
    const QString argument = text.section(QLatin1Char(' '), 1);
    QJsonObject answer;
    if (verb == QLatin1String("windows")) answer = Windows();
    else if (verb == QLatin1String("find")) answer = Find(argument);
    else if (verb == QLatin1String("items")) answer = Items(argument);
    else answer = {{K("error"), QStringLiteral("unknown request")}};
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

std::unique_ptr<TTestProbe> TestProbeFromEnvironment() {
    const QByteArray path = qgetenv("ZEV_TEST_PROBE");
    // An unset variable and an empty one both mean no probe.
    if (path.isEmpty()) return nullptr;
    return std::make_unique<TTestProbe>(QString::fromLocal8Bit(path));
}

} // namespace zev
