#pragma once
// The splash window of the start-up: a borderless window on top of the others,
// centred on the screen, whose client area of 512 x 256 pixels is the splash
// picture. Its timer ticks every 2500 ms and closes it; closing only hides it.
// The object lives for the whole run (FormSplash) and keeps its picture for the
// about box.
#include <QImage>
#include <QWidget>

class QLabel;
class QTimer;

namespace zev {

inline constexpr int kSplashWidth = 512;
inline constexpr int kSplashHeight = 256;
inline constexpr int kSplashMilliseconds = 2500;

class TFormSplash : public QWidget {
    Q_OBJECT
public:
    explicit TFormSplash(QWidget* parent = nullptr);

    QLabel* ImageSplash = nullptr;
    QTimer* Timer1 = nullptr;

    // Closes (hides) the splash; the timer keeps running, and closing a hidden
    // splash again changes nothing.
    void Timer1Timer();
};

// The splash of the run; null when none was made.
TFormSplash* FormSplash();
// Registers the splash of the run (null when it goes) and answers the one before.
TFormSplash* SetFormSplash(TFormSplash* splash);

// The splash picture and the program icon (32 x 32), drawn by our art library and
// embedded with the editor's pictures.
QImage SplashPicture();
QImage ProgramIcon();

} // namespace zev
