// Erase and show the screen: one list of transitions each, both on the shared
// remembered transition. The list's first entry stands for -1, the transition set
// for teleports; entry k for k - 1.
#include "EvCmdDecl.h"
#include "EvCmdGroups.h"
#include "LastUsed.h"

#include <QComboBox>

namespace zev {

namespace {

using namespace bind;

enum { Transition, ValueCount };

// Both declarations use this table, so a transition chosen in one dialog is the next starting
// choice in the other.
constexpr TEvValue kValues[] = {{.Start = -1, .Shared = &LastScreenTransition}};
static_assert(std::size(kValues) == ValueCount);

constexpr int kClientWidth = 265, kClientHeight = 113;

// Three rows: the one from TabFrame, the group and the combo box. The dialogs differ only in the
// group's caption and the words, so both get the same row order and names.
constexpr std::array<TEvControl, 3> TransitionRows(const char* group, const char* words) {
    return Concat(TabFrame(kClientWidth, kClientHeight),
                  std::to_array<TEvControl>({
                      {TKind::GroupBox, "GroupBox1", group, {8, 4, 233, 52}, "TabControl1"},
                      {TKind::ComboBox,
                       "ComboBox1",
                       words,
                       {12, 20, 209, 20},
                       "GroupBox1",
                       {.Bind = WordCombo, .Value = Transition, .Tag = -1}},
                  }));
}

// The position in the list decides the stored number: "场所的移动" is entry 0 and gives -1, "淡出画面" is
// entry 1 and gives 0, and the last of the 21 entries gives 19. Inserting or moving a word would
// change the meaning of lines already written.
constexpr auto kEraseControls =
    TransitionRows("画面的消去方式", "场所的移动\n淡出画面\n全体随机显示\n从上随机显示\n从下随机显示\n"
                                     "随机线状关闭\n上下线状关闭\n左右线状关闭\n由外到内\n由内到外\n"
                                     "向上卷动\n向下卷动\n向左卷动\n向右卷动\n上下分割\n左右分割\n"
                                     "上下左右分割\n拉近画面\n马赛克\n光泽卷动\n瞬间消去");
// Must stay as long as the erase list, since a remembered number is used as an entry of either
// one.
constexpr auto kShowControls =
    TransitionRows("画面的显示方式", "移动场的设定\n淡入画面\n全体随机显示\n从上随机显示\n从下随机显示\n"
                                     "随机线状展开\n上下线状展开\n左右线状展开\n由外到内\n由内到外\n"
                                     "从下卷动\n从上卷动\n从左卷动\n从右卷动\n上下结合\n左右结合\n"
                                     "上下左右结合\n拉远画面\n马赛克\n光泽卷动\n瞬间显示");

constexpr TEvParam kParams[] = {{0, Transition}};

constexpr TEvCmdDecl kEraseDecl{
    11010, {"消去画面", kClientWidth, kClientHeight, "确定(&O)"}, kValues, kEraseControls, kParams, kParams};
constexpr TEvCmdDecl kShowDecl{
    11020, {"显示画面", kClientWidth, kClientHeight, "确定(&O)"}, kValues, kShowControls, kParams, kParams};

constexpr int kComboRow = RowNamed(kEraseControls, "ComboBox1");
// One row index serves both dialogs, which holds only while the combo box has the same place in
// both tables.
static_assert(kComboRow == RowNamed(kShowControls, "ComboBox1"));

// The lists show seven entries when dropped down.
void ShowSevenEntries(TFormEvCmdDecl& dialog) {
    QComboBox* combo = nullptr;
    // Fetches the combo box by its row, so the dialog's controls must exist already; the
    // constructors call this after the base class has been constructed.
    dialog.StoreControl(kComboRow, combo);
    combo->setMaxVisibleItems(7);
}

} // namespace

class TFormEvCmd11010 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd11010(QWidget* owner) : TFormEvCmdDecl(owner, kEraseDecl) { ShowSevenEntries(*this); }
};

class TFormEvCmd11020 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd11020(QWidget* owner) : TFormEvCmdDecl(owner, kShowDecl) { ShowSevenEntries(*this); }
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd11010(QWidget* owner) { return std::make_unique<TFormEvCmd11010>(owner); }
std::unique_ptr<TFormEvCmdBase> NewEvCmd11020(QWidget* owner) { return std::make_unique<TFormEvCmd11020>(owner); }

} // namespace zev

#include "EvCmdScreenTransition.moc"
