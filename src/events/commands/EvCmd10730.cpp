// Open an inn: its message set, the price of a stay, and whether staying and not
// staying have branches of their own (their bodies survive a re-edit).
#include "EvCmdDecl.h"
#include "EvCmdGroups.h"
#include "events/core/SceneCommandRules.h"
#include "platform/qt/QtText.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace zev {

namespace {

using namespace bind;

enum { MessageSet, Price, Branches, ValueCount };

constexpr TEvValue kValues[] = {
    {.Start = 0}, // MessageSet
    {.Start = 0}, // Price
    {.Start = 0}, // Branches
};
static_assert(std::size(kValues) == ValueCount);

// clang-format off
constexpr auto kOwnRows = std::to_array<TEvControl>({
    {TKind::GroupBox, "GroupBox1", "旅馆信息模式", {8, 6, 337, 46}, "TabControl1"},
    {TKind::ComboBox, "ComboBox1", "", {10, 16, 317, 20}, "GroupBox1", {.Bind = WordCombo, .Value = MessageSet}},
    {TKind::GroupBox, "GroupBox2", "住宿费用", {8, 56, 150, 46}, "TabControl1"},
    {TKind::DialEdit, "DialEdit1", "0..999999", {10, 16, 100, 20}, "GroupBox2", {.Bind = Dial, .Value = Price}},
    {TKind::CheckBox, "CheckBox1", "住宿是否有独立分岐", {16, 110, 200, 18}, "TabControl1",
     {.Bind = Check, .Value = Branches}},
});
// clang-format on

constexpr int kClientWidth = 369, kClientHeight = 185;
constexpr auto kControls = Concat(TabFrame(kClientWidth, kClientHeight), kOwnRows);

constexpr TEvParam kReading[] = {{0, MessageSet}, {1, Price}, {2, Branches}};
// A branch option other than 0 or 1 is written as 1, so its branches stay.
constexpr TEvParam kWriting[] = {{0, MessageSet}, {1, Price}, {2, Branches, {}, Bool}};

constexpr TEvCmdDecl kDecl{
    10730, {"设定旅馆", kClientWidth, kClientHeight, "确定(&O)", "帮助(H)"}, kValues, kControls, kReading, kWriting};

} // namespace

class TFormEvCmd10730 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd10730(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {
        StoreControl(RowNamed(kControls, "ComboBox1"), ComboBox1);
    }

    QComboBox* ComboBox1 = nullptr;

protected:
    // The message sets read the terms as they are now.
    void AfterLoad() override {
        QStringList sets;
        for (const std::string& row : InnMessageRows()) sets << FromCp936(row);
        const QSignalBlocker quiet(ComboBox1);
        ComboBox1->clear();
        ComboBox1->addItems(sets);
    }
};

std::unique_ptr<TFormEvCmdBase> NewEvCmd10730(QWidget* owner) { return std::make_unique<TFormEvCmd10730>(owner); }

} // namespace zev

#include "EvCmd10730.moc"
