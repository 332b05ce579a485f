/*
 * Installs test handlers in place of the application's modal runner and help handler, and puts the
 * previous ones back on destruction. A modal run reaches the script's Run, which takes the front
 * step, shows the dialog, lets the step work it and hands the step's result back to the caller.
 * Another helper reads the painted pixels of a scroll bar to tell where its thumb is.
 */
#include "platform_qt/support/QtTestSupport.h"

#include "platform/qt/ClassicLook.h"

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace zevtest {

// The handler holds this, so the script must stay at its address while installed; the deleted copy
// operations keep to that. Nested scripts must end in reverse order, or the wrong runner is
// restored.
TModalScript::TModalScript() : FOld(zev::SetModalRunner([this](QDialog& d) { return Run(d); })) {}

TModalScript::~TModalScript() {
    zev::SetModalRunner(std::move(FOld));
    EXPECT_TRUE(FSteps.empty()) << FSteps.size() << " scripted modal run(s) never happened";
}

TModalScript& TModalScript::Then(TStep step) {
    FSteps.push_back(std::move(step));
    return *this;
}

int TModalScript::Run(QDialog& dialog) {
    // Recorded before the check for a step, so Ran also lists a run that no step expected.
    FRan.push_back(dialog.metaObject()->className());
    if (FSteps.empty()) {
        ADD_FAILURE() << "unexpected modal run of " << dialog.metaObject()->className();
        return QDialog::Rejected;
    }
    // The step leaves the queue before it is called. A step that opens another modal dialog comes
    // back into Run and must find the following step at the front.
    TStep step = std::move(FSteps.front());
    FSteps.pop_front();
    // Shown like a modal run shows it, so that focus and visibility rules hold.
    dialog.show();
    int result = step(dialog);
    dialog.hide();
    return result;
}

int TModalScript::WrongClass(QDialog& dialog, const char* expected) {
    ADD_FAILURE() << "modal run of " << dialog.metaObject()->className() << " where " << expected << " was expected";
    return QDialog::Rejected;
}

bool OnOffscreen() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

std::pair<int, int> SeenThumb(const QScrollBar& bar) {
    const QImage image = const_cast<QScrollBar&>(bar).grab().toImage();
    const QRect groove = ScrollBarPart(bar, QStyle::SC_ScrollBarGroove);
    const bool horizontal = bar.orientation() == Qt::Horizontal;
    const QColor face = zev::SysColor(zev::TSysColor::BtnFace), light = zev::SysColor(zev::TSysColor::BtnHighlight);
    // Across the middle of the bar, two neighbouring pixels of the track are one light
    // and one face; the thumb shows face (or its edge lines) on both.
    const int across = horizontal ? groove.center().y() : groove.center().x();
    auto pixel = [&](int along, int offset) {
        return QColor(horizontal ? image.pixel(along, across + offset) : image.pixel(across + offset, along));
    };
    std::pair<int, int> seen{-1, -1};
    const int first = horizontal ? groove.left() : groove.top(), last = horizontal ? groove.right() : groove.bottom();
    for (int along = first; along <= last; ++along) {
        const QColor a = pixel(along, 0), b = pixel(along, 1);
        // Both orders count as track because the checker alternates: light and face at one pixel
        // become face and light at the next.
        const bool track = (a == light && b == face) || (a == face && b == light);
        if (track) continue;
        if (seen.first < 0) seen.first = along;
        // Moves on with each pixel that is not track. If pixels 30 to 49 differ from the checker,
        // the result is {30, 49}.
        seen.second = along;
    }
    return seen;
}

THelpRecorder::THelpRecorder() : FOld(zev::SetHelpHandler([this](int topic) { FTopics.push_back(topic); })) {}

THelpRecorder::~THelpRecorder() { zev::SetHelpHandler(std::move(FOld)); }

} // namespace zevtest
