/*
 * Runs the battler animation page and the base classes of its sub-pages. The page checks its tab
 * captions against the sub-page list, lets TPageHost make the sub-page for the chosen tab, and
 * passes a sub-page's changes on to its own DataChanged. Two timers step two counters held by the
 * page; a step repaints the live sub-page, which picks its picture frame from one of them. Loading
 * a set completes its entries, restarts the counters and refills the sub-page. TFormEDCBASlots
 * maps eight visible slots onto a longer run of entries and leaves naming, picking and drawing to
 * its subclasses.
 */
#include "database/battlers/EDCBA.h"

#include "database/PageHost.h"
#include "database/battlers/EDCBAExtra.h"
#include "database/battlers/EDCBAStandard.h"
#include "database/battlers/EDCBAWeapon.h"
#include "database/core/BattlerPreviewRules.h"

#include "controls/BoardImage.h"
#include "controls/DialEdits.h"
#include "controls/FakeGroupBox.h"
#include "controls/FormBuilder.h"
#include "controls/OpaquePaint.h"
#include "controls/SmartListBox.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Animation2.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <exception>
#include <stdexcept>

namespace zev {

namespace {

using R = TNoxAnimation2Item;

// The sub-page area is aligned to the right with an 8 pixel margin and starts right under the tab
// bar, at 56 + 22 = 78.
constexpr int kTabTop = 56, kTabHeight = 22;
constexpr int kFoundationLeft = kPageWidth - 8 - kSubPageWidth;
constexpr int kFoundationTop = kTabTop + kTabHeight;

// A speed button stands for its value; every stored value but 8 and 14 shows "慢速". A
// click writes the speed and reselects the set, so the timer and previews restart.
constexpr TMemberKey kShownSpeed{.GetInt =
                                     [](const TCatalogBaseItem& r) {
                                         // Just the reading side folds values: a stored speed of
                                         // 11 reads as 20 and lights the first button, while the
                                         // record keeps 11 until a button is clicked.
                                         const int speed = static_cast<const R&>(r).Speed;
                                         return speed == 8 || speed == 14 ? speed : 20;
                                     },
                                 .SetInt = Member<&R::Speed>()->SetInt};

// The tab bar's captions are the sub-pages' (SubPages), one a line in their order.
// clang-format off
constexpr TPageFormRow kRows[] = {
    {TKind::SmartListBox, "DataList",     "",                   {  8,   8, 180, 420}},
    {TKind::Button,       "ButtonMax",    "",                   {  8, 432, 180,  24}},
    {TKind::GroupBox,     "GroupBox1",    "名称",               {196,   4, 220,  48}},
    {TKind::Edit,         "OverEdit1",    "",                   {  8,  20, 204,  20}, "GroupBox1", {.Bind = bind::TextEdit, .Value = Member<&TCatalogItem::Name>(), .Tag = 16, .Flags = efListLine}},
    {TKind::GroupBox,     "GroupBox2",    "角色动作速度",       {424,   4, 220,  48}},
    {TKind::RadioButton,  "RadioButton1", "慢速",               {  8,  20,  64,  18}, "GroupBox2", {.Bind = bind::Radio, .Value = &kShownSpeed, .Tag = 20, .Handler = &Call<&TEntryListPage::Reselect>}},
    {TKind::RadioButton,  "RadioButton2", "正常",               { 78,  20,  64,  18}, "GroupBox2", {.Bind = bind::Radio, .Value = &kShownSpeed, .Tag = 14, .Handler = &Call<&TEntryListPage::Reselect>}},
    {TKind::RadioButton,  "RadioButton3", "快速",               {148,  20,  64,  18}, "GroupBox2", {.Bind = bind::Radio, .Value = &kShownSpeed, .Tag = 8, .Handler = &Call<&TEntryListPage::Reselect>}},
    {TKind::TabBar,       "TabControl",   "武器\n基本\n扩张图", {kFoundationLeft, kTabTop, kSubPageWidth, kTabHeight}, nullptr, {.Handler = &Call<&TFormEDCBA::TabControlChange>}},
    {TKind::Panel,        "Foundation",   "",                   {kFoundationLeft, kFoundationTop, kSubPageWidth, kSubPageHeight}},
};
// clang-format on

const TEntryListDecl kList{.Table = []() -> TCatalog& { return DBAnimation2(); },
                           .Format = 588,
                           .Memory = &DataBaseMemory().Cba,
                           .Menu = {"复制(&C)", "粘贴(&P)", "删除(&L)", "剪切(&T)", "多重复制(&C)"},
                           .MaxCaption = "变更最大值",
                           .Head = {"角色动作", kPageWidth, kPageHeight},
                           .ListRow = RowNamed(kRows, "DataList"),
                           .MaxRow = RowNamed(kRows, "ButtonMax")};

// Built on the first call and shared afterwards. The order matters, since a tab's index picks the
// row with the same index.
const std::vector<TPageRow>& SubPages() {
    static const std::vector<TPageRow> rows = {
        {"武器", "TFormEDCBAWeapon", 1002, MakePage<TFormEDCBAWeapon>},
        {"基本", "TFormEDCBAStandard", 1002, MakePage<TFormEDCBAStandard>},
        {"扩张图", "TFormEDCBAExtra", 1002, MakePage<TFormEDCBAExtra>},
    };
    return rows;
}

} // namespace

TFormEDCBA::TFormEDCBA(QWidget* owner) : TEntryListPage(owner, kList, kRows) {
    StoreControl(RowNamed(kRows, "TabControl"), TabControl);
    StoreControl(RowNamed(kRows, "Foundation"), Foundation);
    // The tab bar's captions and the sub-pages are one list: a sub-page added, moved
    // or renamed without its tab fails here, when the page is made.
    QByteArray captions;
    // Each caption gets a line break and the last break is chopped off, which gives the same
    // one-per-line form as the tab row's caption.
    for (const auto& row : SubPages()) captions += QByteArray(row.Caption) + '\n';
    captions.chop(1);
    if (captions != QByteArray(kRows[RowNamed(kRows, "TabControl")].Caption))
        throw std::logic_error("the battler animation page's tabs differ from its sub-pages");
    // Tabs keep their natural width instead of stretching over the whole bar.
    TabControl->setExpanding(false);
    // The speed buttons carry the values they stand for.
    for (const int row :
         {RowNamed(kRows, "RadioButton1"), RowNamed(kRows, "RadioButton2"), RowNamed(kRows, "RadioButton3")})
        Control(row)->setProperty("Tag", kRows[row].Is.Tag);

    FHost = std::make_unique<TPageHost>(*this, *TabControl, *Foundation, SubPages());
    // The change handler is attached before PageShown fills the new sub-page, so the page is
    // already listening when the sub-page is first used.
    FHost->OnCreated = [this](TFormDataBaseBase& page) {
        page.OnDataChanged = [this](TFormDataBaseBase*) { DataChanged(); };
        page.PageShown();
    };

    Timer1 = new QTimer(this);
    Timer1->setInterval(200);
    // Both timers share TimerStep and differ in the counter they hand it by reference.
    connect(Timer1, &QTimer::timeout, this, [this] { Dispatch([this] { TimerStep(Counter1); }); });
    Timer2 = new QTimer(this);
    // A starting interval for the slow speed; AfterLoad replaces it with the loaded set's own.
    Timer2->setInterval(SpeedInterval(20));
    connect(Timer2, &QTimer::timeout, this, [this] { Dispatch([this] { TimerStep(Counter2); }); });
    Start();
    Timer1->start();
    Timer2->start();
}

// The tab is remembered only if the page was shown; otherwise the bar's initial index would
// overwrite the remembered one. The sub-pages are released here, while the page they point back to
// is still whole.
TFormEDCBA::~TFormEDCBA() {
    if (FStarted) DataBaseMemory().CbaTab = TabControl->currentIndex();
    FHost->ReleasePages();
}

// The cast relies on the list's table being DBAnimation2, as kList declares. Without a current
// entry the result is null, which callers have to test.
TNoxAnimation2Item* TFormEDCBA::Set() const { return static_cast<TNoxAnimation2Item*>(Current()); }

TFormDataBaseBase* TFormEDCBA::Page() const { return FHost->Page(); }

// Work is done on the first showing only; later calls return at once and keep the live sub-page
// and its tab.
void TFormEDCBA::FormShow() {
    if (FStarted) return;
    // The first showing makes the remembered sub-page.
    FStarted = true;
    // The remembered index may not fit the bar: with three tabs, 5 or -1 opens tab 0.
    const int tab = DataBaseMemory().CbaTab;
    {
        const TUpdating quiet(*this);
        TabControl->setCurrentIndex(tab >= 0 && tab < TabControl->count() ? tab : 0);
    }
    // Called directly because setCurrentIndex emits no signal when the index is already current,
    // as with tab 0, and the sub-page would then not be made.
    TabControlChange();
}

void TFormEDCBA::TabControlChange() { FHost->Change(); }

// Ids run from 1 while slots and list rows count from 0. Entries already present are kept: a set
// holding poses 1 to 20 gains 21 and up.
void TFormEDCBA::BeforeLoad() {
    // A set read with fewer poses or weapons gets the missing ids up to 32 (defaults),
    // written without DataChanged.
    TNoxAnimation2Item* set = Set();
    if (!set) return;
    for (int id = 1; id <= TNoxAnimation2Item::PoseCount; ++id) set->Poses.GetOrAdd(id);
    for (int id = 1; id <= TNoxAnimation2Item::WeaponCount; ++id) set->Weapons.GetOrAdd(id);
}

// The interval and counters are set before the sub-page is shown again, so its first drawing uses
// the new set's first frame. Before the first showing there is no sub-page and that step is
// skipped.
void TFormEDCBA::AfterLoad() {
    if (const TNoxAnimation2Item* set = Set()) Timer2->setInterval(SpeedInterval(set->Speed));
    Counter1 = 0;
    Counter2 = 0;
    if (TFormDataBaseBase* page = Page()) page->PageShown();
}

// The counter goes on even when no sub-page is live. It is not wrapped here; turning it into a
// frame is left to the drawing code.
void TFormEDCBA::TimerStep(int& counter) {
    ++counter;
    if (auto* page = dynamic_cast<TFormEDCBASubPage*>(Page())) page->Repaint();
}

// The sub-pages.

TFormEDCBASubPage::TFormEDCBASubPage(QWidget* owner)
    : TFormDataBaseBase(owner), FOwner(dynamic_cast<TFormEDCBA*>(owner)) {}

// A sub-page without an owning page has no set, so it takes the same path as an empty table.
TNoxAnimation2Item* TFormEDCBASubPage::Set() const { return FOwner ? FOwner->Set() : nullptr; }

// The probe runs inside the guard, so an exception it throws counts as a failure of that preview.
// Callers use the answer to decide whether the widget needs an update.
bool TFormEDCBASubPage::GuardedDraw(TPaintGuard& guard, const std::function<void()>& draw) {
    return guard.Draw([this, &draw] {
        if (PaintProbe) PaintProbe();
        draw();
    });
}

// The fill comes first and is done for a missing pose too, so the board does not keep the picture
// of the pose shown before.
void TFormEDCBASubPage::DrawPoseCell(TCindralBoard& board, TCindralSheet& strip, const TNoxBattleMyCharacterItem* pose,
                                     int poseIndex) const {
    constexpr int kCell = 48;
    board.Fill(strip.ColorTable[0]);
    // A kind other than the picture row draws the fill only.
    if (!pose || pose->PoseKind != 0 || !FOwner) return;
    const int counter = PoseAtSpeed(poseIndex) ? FOwner->Counter2 : FOwner->Counter1;
    // The source rectangle starts at y 0 and moves sideways only, so the strip has to hold the
    // wanted row at its top.
    board.DrawSheet(0, 0, Bounds(CellX(counter, kCellsHold), 0, kCell, kCell), strip);
}

// Describes the controls as rows, builds them in one go, then wires them. The Into targets are
// filled by BuildFormRows, so code that touches the widgets has to stay below that call.
TFormEDCBASlots::TFormEDCBASlots(QWidget* owner, const TShape& shape)
    : TFormEDCBASubPage(owner), FCell(shape.Cell), FRememberedTab(shape.RememberedTab) {
    // Groups stand four to a row, 148 pixels apart across and 164 down. Slot 5 has column 1 and
    // row 1, so it sits at x 4 + 148 = 152 and y 28 + 164 = 192.
    constexpr int kGroupWidth = 144, kGroupHeight = 100 + 64 - 8, kInnerTabHeight = 22;
    // The rows hold bare pointers into these strings. A deque does not move its elements when it
    // grows at the end, whereas a vector would, and short strings keep their text inside the
    // object. The deque has to outlive BuildFormRows.
    std::deque<std::string> names;
    const auto name = [&names](std::string text) { return names.emplace_back(std::move(text)).c_str(); };
    std::vector<TRowSpec> rows;
    rows.push_back({TKind::TabBar, "TabControl1", shape.Tabs, QRect(0, 0, 320, kInnerTabHeight), 0,
                    [this] { TabControl1Change(); }, nullptr, Into(TabControl1)});
    for (int k = 0; k < kSlots; ++k) {
        const size_t at = size_t(k);
        const int n = k + 1;
        const QRect group(4 + (k % 4) * (kGroupWidth + 4), kInnerTabHeight + 6 + (k / 4) * (kGroupHeight + 8),
                          kGroupWidth, kGroupHeight);
        const char* groupName = name("GroupBox" + std::to_string(n));
        rows.push_back({TKind::GroupBox, groupName, "", group, 0, {}, nullptr, Into(GroupBoxes[at])});
        rows.push_back({TKind::Edit,
                        name("OverEdit" + std::to_string(n)),
                        "",
                        QRect(8, 18, kGroupWidth - 16, 20),
                        0,
                        {},
                        groupName,
                        Into(OverEdits[at])});
        // The preview is centred across the group: a 48 pixel cell starts at x 48, a 64 pixel one
        // at x 40. The button below leaves room for a cell of up to 64.
        rows.push_back({TKind::PaintBox,
                        name("PaintBox" + std::to_string(n)),
                        "",
                        QRect((kGroupWidth - FCell) / 2, 44, FCell, FCell),
                        0,
                        {},
                        groupName,
                        Into(PaintBoxes[at])});
        rows.push_back({TKind::Button, name("Button" + std::to_string(n)), "设定",
                        QRect((kGroupWidth - 72) / 2, 44 + 64 + 10, 72, 24), 0, [this, k] { ButtonClick(k); },
                        groupName, Into(Buttons[at])});
    }
    BuildFormRows(*this, {"", kSubPageWidth, kSubPageHeight}, rows);
    TabControl1->setExpanding(false);
    // Without a place to remember the tab, or with an index outside the bar, the first tab is
    // opened.
    const int tab = FRememberedTab ? *FRememberedTab : 0;
    {
        const TUpdating quiet(*this);
        TabControl1->setCurrentIndex(tab >= 0 && tab < TabControl1->count() ? tab : 0);
    }
    for (int k = 0; k < kSlots; ++k) {
        const size_t at = size_t(k);
        OverEdits[at]->SetMaxLength(18);
        ConnectChange(*this, OverEdits[at], TKind::Edit, [this, k] { NameChange(k); });
        FBoards[at].SetSize(FCell, FCell);
        TOpaquePaintBox* box = PaintBoxes[at];
        box->installEventFilter(this);
        // Painting just copies the finished board. The drawing itself happens in RepaintSlot, so a
        // repaint by the window system does not run the guarded code.
        connect(box, &TOpaquePaintBox::OnPaint, this, [this, box, at] {
            if (QPainter* canvas = box->Canvas()) canvas->drawImage(0, 0, BoardImage(FBoards[at]));
        });
    }
}

// currentIndex is -1 when the bar has no current tab, hence the lower bound of 0. Slot 3 on tab 2
// is entry 8 * 2 + 3 = 19, captioned "20".
int TFormEDCBASlots::EntryOf(int slot) const { return kSlots * std::max(TabControl1->currentIndex(), 0) + slot; }

// Both this sub-page and its owner are marked as updating while the fields are filled, so
// NameChange does not take the new texts for edits. The previews are redrawn after the marks are
// lifted.
void TFormEDCBASlots::PageShown() {
    {
        const TUpdating updating(*this);
        std::unique_ptr<TUpdating> owner;
        if (Owner()) owner = std::make_unique<TUpdating>(*Owner());
        for (int k = 0; k < kSlots; ++k) {
            const size_t at = size_t(k);
            const int entry = EntryOf(k);
            GroupBoxes[at]->SetCaption(QStringLiteral("%1").arg(entry + 1, 2, 10, QLatin1Char('0')));
            // An entry the set lacks shows an empty name; NameChange and ButtonClick then ignore
            // its slot.
            OverEdits[at]->SetText(HasEntry(entry) ? FromCp936(NameOf(entry)) : QString());
            OverEdits[at]->setReadOnly(!NameEditable(entry));
            LoadSlot(k);
        }
    }
    Repaint();
}

void TFormEDCBASlots::Repaint() {
    for (int k = 0; k < kSlots; ++k) RepaintSlot(k);
}

void TFormEDCBASlots::RepaintSlot(int slot) {
    const size_t at = size_t(slot);
    if (GuardedDraw(FGuards[at], [this, slot, at] { DrawSlot(slot, FBoards[at]); })) PaintBoxes[at]->update();
}

// The tab is stored first, then the slots are filled again, since the same slot now stands for
// another entry.
void TFormEDCBASlots::TabControl1Change() {
    if (FRememberedTab) *FRememberedTab = TabControl1->currentIndex();
    PageShown();
}

// Stores the typed name in code page 936, the form the record keeps, and reports the change. Text
// set by PageShown stops at the Loading test.
void TFormEDCBASlots::NameChange(int slot) {
    const int entry = EntryOf(slot);
    if (Loading() || !HasEntry(entry) || !NameEditable(entry)) return;
    SetName(entry, ToCp936(OverEdits[size_t(slot)]->text()));
    DataChanged();
}

// Pick comes last in the test, so the picker opens only for a present entry outside loading. A
// cancelled picker leaves the record, the preview and the change state untouched.
void TFormEDCBASlots::ButtonClick(int slot) {
    const int entry = EntryOf(slot);
    if (Loading() || !HasEntry(entry) || !Pick(entry)) return;
    LoadSlot(slot);
    RepaintSlot(slot);
    DataChanged();
}

// Catches a left double click on a preview and runs the slot's button. Answering true stops the
// event there; other events go on to the base class.
bool TFormEDCBASlots::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int k = 0; k < kSlots; ++k)
            if (watched == PaintBoxes[size_t(k)]) {
                Dispatch([this, k] { ButtonClick(k); });
                return true;
            }
    }
    return TFormEDCBASubPage::eventFilter(watched, event);
}

} // namespace zev
