#pragma once
// The stand-in game runtime: the program a project's ZEV_RT.exe is a copy of, so
// that test play starts something real. It opens one 640 x 480 window that shows
// the words of its command line, its working folder and the game title of the
// folder's ZEV_RT.ini, and ends with status 0 on Esc, on closing the window or on
// a termination request. It plays no game.
#include <QStringList>
#include <QWidget>

namespace zev::standin {

inline constexpr int kWidth = 640, kHeight = 480;

// The title the runtime shows: GameTitle of Folder's ZEV_RT.ini, decoded from code
// page 936 ("Untitled" when the file or the key is missing).
QString GameTitleOf(const QString& folder);

// The lines of the window: each word on its own line, then the working folder and
// the title, each after its label.
QStringList ShownLines(const QStringList& words, const QString& folder, const QString& title);

class TStandInWindow : public QWidget {
public:
    explicit TStandInWindow(QStringList lines, QWidget* parent = nullptr);
    const QStringList& Lines() const { return FLines; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QStringList FLines;
};

// Makes SIGTERM quit the application's event loop normally (status 0). Call once,
// after the application object exists.
void QuitOnTermination();

} // namespace zev::standin
