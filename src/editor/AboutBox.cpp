/*
 * Builds the about dialog from a table of controls, then fills its two picture labels in code: the
 * icon from ProgramIcon and the large picture from the splash form. The table must be built first,
 * because it sets the label pointers that the later steps use.
 */
#include "editor/AboutBox.h"

#include "controls/FormBuilder.h"
#include "controls/Placement.h"
#include "editor/Splash.h"
#include "editor/Startup.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace zev {

TFormAboutBox::TFormAboutBox(QWidget* owner) : TFormNoxBase(owner) {
    using F = TFormAboutBox;
    // clang-format off
    BuildForm<F>(*this, {kProductTitle, 513, 298}, {
        // kind           name            caption                   left top  w    h    flags
        {TKind::Label,  Stored("ImageSplash", &F::ImageSplash), "",                         0,   0, 512, 256},
        {TKind::Panel,  "Panel1",       "",                         0, 257, 513,  41},
        {TKind::Label,  Stored("ImageIcon", &F::ImageIcon), "",                         8,   4,  32,  32, 0, nullptr, "Panel1"},
        {TKind::Label,  Stored("Label1", &F::Label1), "ZEV 灵构 Lumo V1.09a",     52,  14, 280,  14, 0, nullptr, "Panel1"},
        {TKind::Button, Stored("ButtonOk", &F::ButtonOk), "确定(&O)",                 428,   8,  75,  25, cfDefault | cfCancel | cfModalOk,
         nullptr, "Panel1"},
    });
    // clang-format on
    ImageIcon->setPixmap(QPixmap::fromImage(ProgramIcon()));
    FormCreate();
}

void TFormAboutBox::FormCreate() {
    // With no splash form, the label keeps its empty caption and the box still opens.
    if (const TFormSplash* splash = FormSplash()) ImageSplash->setPixmap(splash->ImageSplash->pixmap());
}

void ShowAboutBox(QWidget& owner) {
    // The box lives on the stack, so ShowModal has to finish before it is destroyed on return.
    TFormAboutBox box(&owner);
    CenterPickerOnOwner(box, owner);
    box.ShowModal();
}

} // namespace zev
