#pragma once
// A channel for tests that drive the program from outside with real input events:
// when $ZEV_TEST_PROBE names a path, the program listens on a local socket there and
// answers each request line with one line of JSON, so a driver takes its coordinates
// from the widgets instead of from a screen of a given size. Nothing listens when the
// variable is unset.
//   windows        the visible top-level windows: name, class, title, rect, modal, maximized,
//                  active
//   find A/B/C     the first visible widget named C inside one named B inside one named A
//                  (object names; A may also be a window's title, C an action's in an
//                  open menu or on a tool button): rect in screen coordinates, enabled,
//                  text, and value or checked state; a tab bar also its tabs (text, rect), a
//                  widget with a "lines" property the lines it shows
//   items A/B      the rows of an item view (trees flattened, expanded rows only): text,
//                  rect, selected
#include <QObject>

#include <memory>

class QLocalServer;

namespace zev {

class TTestProbe : public QObject {
public:
    explicit TTestProbe(const QString& path);
    ~TTestProbe() override;
    TTestProbe(const TTestProbe&) = delete;
    TTestProbe& operator=(const TTestProbe&) = delete;

    // The answer to one request line (without its line end).
    static QByteArray Answer(const QByteArray& request);

private:
    std::unique_ptr<QLocalServer> FServer;
};

// The probe of $ZEV_TEST_PROBE, or null when the variable is not set.
std::unique_ptr<TTestProbe> TestProbeFromEnvironment();

} // namespace zev
