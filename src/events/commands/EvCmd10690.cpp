// Change a screen transition: which one (erasing or showing the screen when moving,
// at a battle's start or end) and its type, from the erase list for an erasing
// transition and from the show list for a showing one.
#include "EvCmdAppearance.h"

#include "platform/qt/QtText.h"

#include "ZEV_RT/ND_System.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace zev {

namespace {

using namespace bind;

enum { Transition, Type, ValueCount };

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 0},                // Transition
    {.Start = 0, .Kept = false}, // Type
};
static_assert(std::size(kValues) == ValueCount);

// The erase list is the system record's (EraseTransitionNames, filled when built);
// the show list is the command's own.
constexpr TEvControl kControls[] = {
    {TKind::GroupBox, "GroupBox1", "种类", {8, 8, 265, 46}},
    {TKind::ComboBox, "ComboBox1",
     "场所移动/消去\n场所移动/显示\n战斗开始/消去\n战斗开始/显示\n战斗结束/消去\n战斗结束/显示", {8, 18, 249, 20},
     "GroupBox1", {.Bind = WordCombo, .Value = Transition, .Handler = ChooseAppearanceTarget}},
    {TKind::GroupBox, "GroupBox2", "画面切换方式", {8, 60, 265, 46}, nullptr,
     {.Enabled = When(Transition, 0, 2, 4), .Flags = efHidden}},
    {TKind::ComboBox, "ComboBox2", "", {8, 18, 249, 20}, "GroupBox2", {.Bind = WordCombo, .Value = Type}},
    {TKind::GroupBox, "GroupBox3", "画面切换方式", {8, 60, 265, 46}, nullptr,
     {.Enabled = When(Transition, 1, 3, 5), .Flags = efHidden}},
    {TKind::ComboBox, "ComboBox3",
     "淡入画面\n全体随机\n从上随机显示\n从下随机显示\n随机\n上下线状显示\n左右线状显示\n由外到内\n由内到外\n"
     "向上卷动\n向下卷动\n向左卷动\n向右卷动\n上下分割\n左右分割\n上下左右分割\n马赛克\n光泽抱动\n瞬间显示\n不消去画面",
     {8, 18, 249, 20}, "GroupBox3", {.Bind = WordCombo, .Value = Type}},
};

constexpr TEvParam kParams[] = {{0, Transition}, {1, Type}};

constexpr TEvCmdDecl kDecl{10690, {"变更画面切换方式", 281, 147, "确定(&O)"}, kValues, kControls, kParams, kParams};
// clang-format on

} // namespace

class TFormEvCmd10690 final : public TFormEvCmdAppearance {
    Q_OBJECT
public:
    explicit TFormEvCmd10690(QWidget* owner) : TFormEvCmdAppearance(owner, kDecl) {
        StoreControl(RowNamed(kControls, "ComboBox2"), ComboBox2);
        StoreControl(RowNamed(kControls, "ComboBox3"), ComboBox3);
        const QSignalBlocker quiet(ComboBox2);
        for (const char* name : EraseTransitionNames()) ComboBox2->addItem(Utf8(name));
        ComboBox2->setMaxVisibleItems(7);
        ComboBox3->setMaxVisibleItems(7);
    }

    QComboBox* ComboBox2 = nullptr; // erase
    QComboBox* ComboBox3 = nullptr; // show

protected:
    bool LoadTarget() override {
        const uint8_t* type = TransitionSlot(DBSystem(), Values[Transition]);
        if (!type) return false;
        Values[Type] = *type;
        return true;
    }
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd10690(QWidget* owner) { return std::make_unique<TFormEvCmd10690>(owner); }

} // namespace zev

#include "EvCmd10690.moc"
