#include "platform_qt/support/QtTestSupport.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace zevtest {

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
    FRan.push_back(dialog.metaObject()->className());
    if (FSteps.empty()) {
        ADD_FAILURE() << "unexpected modal run of " << dialog.metaObject()->className();
        return QDialog::Rejected;
    }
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

THelpRecorder::THelpRecorder() : FOld(zev::SetHelpHandler([this](int topic) { FTopics.push_back(topic); })) {}

THelpRecorder::~THelpRecorder() { zev::SetHelpHandler(std::move(FOld)); }

} // namespace zevtest
