#pragma once
// The windows the screens tool pictures. Registering a window is one line in a
// file of this folder:
//   ZEV_SCREEN(TFormDataMaxChange, [](TSampleProject&) { return std::make_unique<TFormDataMaxChange>(); });
// The factory gets the sample project (open, its database installed) and answers
// the window ready to be shown; it is saved as <Class>.png.
#include "SampleProject.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace zevscreens {

struct TScreen {
    const char* ClassName;
    std::function<std::unique_ptr<QWidget>(TSampleProject&)> Make;
};

std::vector<TScreen>& Screens();

// The form as the only child of a plain window of the size, shown and laid out (for
// the forms the editor embeds as children).
std::unique_ptr<QWidget> EmbedForm(QWidget* form, int width, int height);

struct TScreenRegistrar {
    TScreenRegistrar(const char* className, std::function<std::unique_ptr<QWidget>(TSampleProject&)> make) {
        Screens().push_back({className, std::move(make)});
    }
};

} // namespace zevscreens

#define ZEV_SCREEN_JOIN2(a, b) a##b
#define ZEV_SCREEN_JOIN(a, b) ZEV_SCREEN_JOIN2(a, b)
#define ZEV_SCREEN(Class, ...)                                                                                         \
    static const zevscreens::TScreenRegistrar ZEV_SCREEN_JOIN(gScreen_, Class)(#Class, __VA_ARGS__)
