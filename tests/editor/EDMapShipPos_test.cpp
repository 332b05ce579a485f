// The vehicle dialog: the small ship at the start, the vehicle set by OK only, and a
// double click on a choice acting as OK.
#include "editor/MapShipPos.h"

#include "platform_qt/support/QtTestSupport.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace zev;
using zevtest::TModalScript;

// One form is shown twice, and the script answers each ShowModal with its next step. The first
// step checks button 3 but cancels, so Vehicle must stay 1; the second checks button 2 and
// confirms, giving 2.
TEST(MapShipPos, TheSmallShipIsChosenAtTheStartAndOkSetsTheVehicle) {
    TFormMapShipPos form;
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("设定交通工具初期位置"));
    TModalScript script;
    script
        .Then<TFormMapShipPos>([](TFormMapShipPos& d) {
            EXPECT_TRUE(d.RadioButton1->isChecked());
            EXPECT_EQ(d.RadioButton2->text(), QString::fromUtf8("大型船"));
            d.RadioButton3->setChecked(true);
            zevtest::Find<QPushButton>(d, "ButtonCancel")->click();
            return d.result();
        })
        .Then<TFormMapShipPos>([](TFormMapShipPos& d) {
            d.RadioButton2->setChecked(true);
            zevtest::Find<QPushButton>(d, "ButtonOk")->click();
            return d.result();
        });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(form.Vehicle, 1);
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(form.Vehicle, 2);
}

// The step neither checks button 3 by hand nor clicks OK, so both mrOk and the value 3 have to
// come from the double click alone. QPoint(5, 5) is counted from the radio button's own corner.
TEST(MapShipPos, ADoubleClickOnAChoiceActsAsOk) {
    TFormMapShipPos form;
    TModalScript script;
    script.Then<TFormMapShipPos>([](TFormMapShipPos& d) {
        QTest::mouseDClick(d.RadioButton3, Qt::LeftButton, {}, QPoint(5, 5));
        return d.result();
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(form.Vehicle, 3);
}
