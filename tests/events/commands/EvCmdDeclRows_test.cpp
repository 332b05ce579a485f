// A declared dialog's class reaches the controls of its table by row: the row of a
// name is found while compiling, and the control is stored into a field whose class
// is checked when the dialog is built.
#include "controls/DashBox.h"
#include "events/commands/EvCmdDecl.h"

#include <QCheckBox>

#include <gtest/gtest.h>

using namespace zev;

namespace {

using namespace bind;

enum { Flag, Variable, ValueCount };

constexpr TEvValue kValues[] = {{.Start = 0}, {.Start = 1}};

constexpr TEvControl kControls[] = {
    {TKind::TabControl, "TabControl1", "", {8, 8, 265, 110}},
    {TKind::CheckBox, "CheckBox1", "选项", {8, 6, 120, 18}, "TabControl1", {.Bind = Check, .Value = Flag}},
    {TKind::DashBox, "DashBox1", "", {8, 30, 225, 20}, "TabControl1", {.Bind = VariableBox, .Value = Variable}},
};
// The rows by name, as the compiler finds them (a name no row has does not compile).
static_assert(RowNamed(kControls, "TabControl1") == 0);
static_assert(RowNamed(kControls, "DashBox1") == 2);

constexpr TEvParam kParams[] = {{0, Variable}};

constexpr TEvCmdDecl kDecl{10150, {"行", 281, 159}, kValues, kControls, kParams, kParams};

TEST(EvCmdDeclRows, StoreControlKeepsTheRowsControlAndRefusesAFieldOfAnotherClass) {
    TFormEvCmdDecl dialog(nullptr, kDecl);
    const int dashRow = RowNamed(kControls, "DashBox1");

    TDashBox* dash = nullptr;
    dialog.StoreControl(dashRow, dash);
    ASSERT_NE(dash, nullptr);
    EXPECT_EQ(dash, dialog.Control(dashRow));
    EXPECT_EQ(dash->objectName(), QStringLiteral("DashBox1"));

    QCheckBox* check = nullptr;
    dialog.StoreControl(RowNamed(kControls, "CheckBox1"), check);
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->objectName(), QStringLiteral("CheckBox1"));

    // A field of another class than the row's control: refused, naming the row.
    QCheckBox* wrong = nullptr;
    try {
        dialog.StoreControl(dashRow, wrong);
        ADD_FAILURE() << "a dash box was stored into a check box field";
    } catch (const EInvalidCast& e) {
        EXPECT_NE(std::string(e.what()).find("DashBox1"), std::string::npos) << e.what();
    }
    EXPECT_EQ(wrong, nullptr);
}

} // namespace
