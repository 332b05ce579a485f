#pragma once
// Events of one kind raised anywhere in a form: the hook watches the application's
// events of that kind and hands those whose receiver is the form or one of its
// widgets (also widgets made later) to a handler, once per delivery. A rule that
// concerns every control of a form is such a hook, an object of its own, so that
// the form's eventFilter sees only the objects it was installed on.
#include <QEvent>
#include <QObject>

#include <functional>

class QWidget;

namespace zev {

class TFormEventHook : public QObject {
public:
    // Answers true when the event is dealt with: it goes no further.
    using THandler = std::function<bool(QWidget& receiver, QEvent& event)>;
    // Watches from construction to destruction; the form outlives the hook.
    TFormEventHook(QWidget& form, QEvent::Type type, THandler handler);
    ~TFormEventHook() override;
    TFormEventHook(const TFormEventHook&) = delete;
    TFormEventHook& operator=(const TFormEventHook&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& FForm;
    QEvent::Type FType;
    THandler FHandler;
};

} // namespace zev
