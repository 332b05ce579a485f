#pragma once
// What the screen effect dialogs share beyond the declarative base: the captions
// of a row shown as sunken, centred static texts.
#include <QFrame>
#include <QLabel>

#include <initializer_list>

namespace zev {

inline void ShowAsStaticTexts(std::initializer_list<QLabel*> labels) {
    for (QLabel* label : labels) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
    }
}

} // namespace zev
