#pragma once
// The editor's application object. Exceptions must not cross Qt's event loop, so
// every event is delivered through NotifyGuarded: an exception that leaves an event
// handler goes to HandleException (controls/NoxBase.h) like one that leaves a
// form's handler.
#include <QApplication>

#include <functional>

namespace zev {

class TEditorApplication : public QApplication {
public:
    TEditorApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};

// Delivers an event (Deliver answers whether it was handled); an exception that
// leaves it is handled over the active window and the event counts as not handled.
bool NotifyGuarded(const std::function<bool()>& deliver);

} // namespace zev
