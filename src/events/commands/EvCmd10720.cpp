// Open a shop: its mode, its message set, whether trading and not trading have
// branches of their own, and the goods it sells. The goods are the dialog's own list
// (up to 100 added; a stored line with more keeps them): read from the line whatever
// its mode, written only while the shop buys, so a switch to "只有卖出" and back
// before OK keeps them.
#include "EvCmdDecl.h"
#include "EvCmdGroups.h"
#include "ZEV_RT/DataBaseObj.h"
#include "controls/EditorPaint.h"
#include "events/core/SceneCommandRules.h"
#include "platform/qt/QtText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

namespace zev {

namespace {

using namespace bind;

// These are indices into Values and the row order of kValues, so a new entry needs a row at the
// same place there; ValueCount stays last because it serves as the count.
enum { ShopMode, MessageSet, Branches, ValueCount };

constexpr TEvValue kValues[] = {
    {.Start = 0}, // ShopMode
    {.Start = 0}, // MessageSet
    {.Start = 0}, // Branches
};
// This catches a missing or extra row, but not two swapped ones: the order is kept by hand.
static_assert(std::size(kValues) == ValueCount);

// Both the tag of the third mode radio and the bound for having goods: modes 0 and 1 write them, 2
// and above do not.
constexpr int32_t kSellOnly = 2;
// Goods entry i is stored at parameter 4 + i, so three goods take p4 to p6 and the line has seven
// parameters.
constexpr int32_t kFirstGoodsParam = 4;

} // namespace

// Declared ahead of the control table because the table takes the addresses of the two button
// handlers; the constructor is defined after it because it needs kDecl and kControls. Goods and
// the rows of ListBox1 must stay in step, entry for entry.
class TFormEvCmd10720 final : public TFormEvCmdDecl {
    Q_OBJECT
public:
    explicit TFormEvCmd10720(QWidget* owner);

    // The constructor fills these pointers from the control table, and the methods below use them
    // without a null check.
    QComboBox* ComboBox1 = nullptr;
    QWidget* GroupBoxC = nullptr;
    QListWidget* ListBox1 = nullptr; // the goods
    QListWidget* ListBox2 = nullptr; // every item, in id order
    QAbstractButton* ButtonAdd = nullptr;
    QAbstractButton* ButtonDelete = nullptr;
    // The goods, item ids in list order.
    std::vector<int32_t> Goods;

    // AddGoods gets row numbers of ListBox2 and extends Goods; only the new tail is then shown.
    // With five goods before and two added, entries 5 and 6 become new rows. This relies on
    // additions going to the end.
    void ButtonAddClick() {
        std::vector<int> selected;
        for (const QModelIndex& index : ListBox2->selectionModel()->selectedRows()) selected.push_back(index.row());
        const size_t before = Goods.size();
        if (AddGoods(Goods, selected) == 0) return;
        QListWidgetItem* last = nullptr;
        for (size_t i = before; i < Goods.size(); ++i) {
            last = new QListWidgetItem(FromCp936(GoodsLine(Goods[i])));
            ListBox1->addItem(last);
        }
        // The current entry, not a selected one.
        ListBox1->setCurrentItem(last, QItemSelectionModel::NoUpdate);
        // Adding rows changes neither selection, so no selection signal asks for this refresh;
        // ButtonAdd needs it to go grey once Goods reaches kMaxGoods.
        UpdateControls();
    }
    // Rows of ListBox1 are indices into Goods, so the selection says which entries go even when
    // the same item is listed twice.
    void ButtonDeleteClick() {
        std::vector<int> selected;
        for (const QModelIndex& index : ListBox1->selectionModel()->selectedRows()) selected.push_back(index.row());
        RemoveGoods(Goods, selected);
        FillGoods();
        // FillGoods silences ListBox1, so the loss of its selection is not reported and
        // ButtonDelete would stay enabled.
        UpdateControls();
    }

protected:
    // Goods must be read before FillGoods shows them. No script or an empty one gives an empty
    // list, and so does a line of four parameters or fewer; a line of seven gives p4, p5 and p6.
    void AfterLoad() override {
        Goods.clear();
        if (Script && Script->Count() > 0) {
            const TNoxEventScriptLine& line = Script->Lines(0);
            if (line.ParamCount() > kFirstGoodsParam)
                for (int32_t i = kFirstGoodsParam; i < line.ParamCount(); ++i) Goods.push_back(line.GetParam(i));
        }
        // ListBox2 is refilled without a signal blocker; the list handlers do nothing while
        // Updating is set, so the refill starts no refresh halfway.
        TUpdating updating(*this);
        FillGoods();
        QStringList items;
        const TNoxItem& table = DBItem();
        // Row k must be table entry k, as ButtonAddClick hands over bare row numbers; sorting or
        // filtering here would add the wrong items.
        for (long k = 0; k < table.Count(); ++k) items << FromCp936(table[k].Name);
        ListBox2->clear();
        ListBox2->addItems(items);
        QStringList sets;
        for (const std::string& row : ShopMessageRows()) sets << FromCp936(row);
        // Clearing and refilling a combo box moves its current index, which must not pass for a
        // user's choice of MessageSet.
        const QSignalBlocker quiet(ComboBox1);
        ComboBox1->clear();
        ComboBox1->addItems(sets);
    }
    // Adding needs a buying mode, a selection in ListBox2 and fewer than kMaxGoods entries. A
    // stored line already over that limit can still be shortened, since deleting does not look at
    // the count.
    void AfterUpdate() override {
        const bool buying = Values[ShopMode] < kSellOnly;
        QWidget* const goods[] = {GroupBoxC, ListBox1, ListBox2};
        EnableControls(buying, goods);
        ButtonAdd->setEnabled(buying && ListBox2->selectionModel()->hasSelection() && Goods.size() < size_t(kMaxGoods));
        ButtonDelete->setEnabled(buying && ListBox1->selectionModel()->hasSelection());
    }
    // The count is set first, so it fits the present list and goods from a longer one drop off:
    // two goods give six parameters, with the ids in p4 and p5.
    void AfterWrite(TNoxEventScriptLine& line) override {
        if (Values[ShopMode] >= kSellOnly) return;
        line.SetParamCount(kFirstGoodsParam + int32_t(Goods.size()));
        for (size_t i = 0; i < Goods.size(); ++i) line.SetParam(kFirstGoodsParam + int32_t(i), Goods[i]);
    }

private:
    // Rebuilds every row from Goods, which drops the selection without a signal; a caller whose
    // buttons depend on it must refresh them itself.
    void FillGoods() {
        QStringList lines;
        for (int32_t id : Goods) lines << FromCp936(GoodsLine(id));
        const QSignalBlocker quiet(ListBox1);
        ListBox1->clear();
        ListBox1->addItems(lines);
    }
    void ListBoxClick() {
        if (!Updating) UpdateControls();
    }
    // A double click arrives whether or not the button is enabled, so the button's state is tested
    // to apply the same conditions as a click on it.
    void ListBox1DblClick() {
        if (!Updating && ButtonDelete->isEnabled()) ButtonDeleteClick();
    }
    void ListBox2DblClick() {
        if (!Updating && ButtonAdd->isEnabled()) ButtonAddClick();
    }
};

namespace {

// clang-format off
constexpr auto kOwnRows = std::to_array<TEvControl>({
    {TKind::GroupBox, "GroupBoxA", "商店模式", {8, 6, 368, 46}, "TabControl1"},
    {TKind::RadioButton, "RadioButtonA1", "一般", {10, 18, 90, 18}, "GroupBoxA",
     {.Bind = Radio, .Value = ShopMode, .Flags = efRefresh}},
    {TKind::RadioButton, "RadioButtonA2", "只有买入", {120, 18, 100, 18}, "GroupBoxA",
     {.Bind = Radio, .Value = ShopMode, .Tag = 1, .Flags = efRefresh}},
    {TKind::RadioButton, "RadioButtonA3", "只有卖出", {240, 18, 100, 18}, "GroupBoxA",
     {.Bind = Radio, .Value = ShopMode, .Tag = kSellOnly, .Flags = efRefresh}},
    {TKind::GroupBox, "GroupBoxB", "商店信息模式", {8, 56, 368, 46}, "TabControl1"},
    {TKind::ComboBox, "ComboBox1", "", {10, 16, 348, 20}, "GroupBoxB", {.Bind = WordCombo, .Value = MessageSet}},
    {TKind::CheckBox, "CheckBox1", "是否有独立分岐", {16, 108, 200, 18}, "TabControl1", {.Bind = Check, .Value = Branches}},
    {TKind::GroupBox, "GroupBoxC", "商店买卖道具", {8, 132, 368, 196}, "TabControl1"},
    {TKind::ListBox, "ListBox1", "", {8, 18, 180, 170}, "GroupBoxC"},
    {TKind::Button, "ButtonAdd", "<加入", {194, 60, 56, 25}, "GroupBoxC", {.Handler = &Call<&TFormEvCmd10720::ButtonAddClick>}},
    {TKind::Button, "ButtonDelete", "删除>", {194, 92, 56, 25}, "GroupBoxC", {.Handler = &Call<&TFormEvCmd10720::ButtonDeleteClick>}},
    {TKind::ListBox, "ListBox2", "", {256, 18, 104, 170}, "GroupBoxC"},
});
// clang-format on

constexpr int kClientWidth = 400, kClientHeight = 383;
// RowNamed must search this joined table, not kOwnRows: the frame's rows come first and shift the
// numbers.
constexpr auto kControls = Concat(TabFrame(kClientWidth, kClientHeight), kOwnRows);

// p3 is always 0; the goods follow from p4 (AfterWrite).
constexpr TEvParam kReading[] = {{0, ShopMode}, {1, MessageSet}, {2, Branches}};
// A branch option other than 0 or 1 is written as 1, so its branches stay.
constexpr TEvParam kWriting[] = {{0, ShopMode}, {1, MessageSet}, {2, Branches, {}, Bool}};

constexpr TEvCmdDecl kDecl{10720,   {"设定商店", kClientWidth, kClientHeight, "确定(&O)"}, kValues, kControls, kReading,
                           kWriting};

} // namespace

TFormEvCmd10720::TFormEvCmd10720(QWidget* owner) : TFormEvCmdDecl(owner, kDecl) {
    StoreControl(RowNamed(kControls, "ComboBox1"), ComboBox1);
    StoreControl(RowNamed(kControls, "GroupBoxC"), GroupBoxC);
    StoreControl(RowNamed(kControls, "ListBox1"), ListBox1);
    StoreControl(RowNamed(kControls, "ListBox2"), ListBox2);
    StoreControl(RowNamed(kControls, "ButtonAdd"), ButtonAdd);
    StoreControl(RowNamed(kControls, "ButtonDelete"), ButtonDelete);
    // Extended selection lets one click on a button add or delete several rows, which is why both
    // handlers collect a list.
    for (QListWidget* list : {ListBox1, ListBox2}) {
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->setUniformItemSizes(true); // one line each: no measuring of 5,000 entries
    }
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this] { ListBoxClick(); });
    connect(ListBox2, &QListWidget::itemSelectionChanged, this, [this] { ListBoxClick(); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });
    connect(ListBox2, &QListWidget::itemDoubleClicked, this, [this] { ListBox2DblClick(); });
}

std::unique_ptr<TFormEvCmdBase> NewEvCmd10720(QWidget* owner) { return std::make_unique<TFormEvCmd10720>(owner); }

} // namespace zev

#include "EvCmd10720.moc"
