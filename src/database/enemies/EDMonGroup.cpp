/*
 * Edits enemy troops: the chosen troop is painted as a battle scene whose members can be selected
 * and dragged, beside its terrain marks and tabbed battle event pages. AfterLoad fills the page
 * from a loaded troop, UpdateView refreshes scene, buttons and event page, and the handlers write
 * straight into the record before calling DataChanged. Member pictures sit in FSheets by member
 * index and Scene() takes the members' sizes from them, so pictures must be loaded before
 * positions are worked out or the board is drawn. Mouse input enters through eventFilter, where
 * FCaptured decides between a new press and a member already held.
 */
#include "database/enemies/EDMonGroup.h"

#include "database/core/BattleScene.h"
#include "database/core/TroopEvents.h"
#include "database/enemies/EDMonGroupBattleTest.h"
#include "database/enemies/EDMonGroupTrigger.h"
#include "events/PaletteRun.h"
#include "events/ScriptEdit.h"
#include "events/core/EventPageOps.h"
#include "events/core/ScriptClipboard.h"

#include "controls/BoardImage.h"
#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/FormBuilder.h"
#include "controls/MarkListBox.h"
#include "controls/MobileHint.h"
#include "controls/OpaquePaint.h"
#include "controls/Placement.h"
#include "controls/ScriptList.h"
#include "controls/SmartListBox.h"
#include "editor/SelPicture.h"
#include "platform/Clipboard.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Battle.h"
#include "ZEV_RT/ND_System.h"
#include "ZEV_RT/RuntimeData.h"

#include <QAction>
#include <QCursor>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <algorithm>
#include <cstdio>

namespace zev {

namespace {

using R = TNoxMonGroupItem;

// Builds the list line from number, name and random mark: Id 7 named "Slime" with RandomAppear 1
// gives "0007:Slime(R)". Menu_RandomClick must redraw the line because the mark is part of it.
std::string TroopCaption(const TCatalogItem& item) {
    const auto& troop = static_cast<const R&>(item);
    char id[16];
    std::snprintf(id, sizeof id, "%.4d:", troop.Id);
    return id + troop.Name + (troop.RandomAppear == 1 ? "(R)" : "");
}

// What the member and page buttons' rules read: room for another member, members to
// clear or dress, room for another battle event page, a page to spare.
constexpr TMemberKey kMemberRoom{.GetInt = [](const TCatalogBaseItem& r) -> int32_t {
    // These rules answer 1 or 0 because the rows compare them with 1 through When. ButtonAddClick
    // checks the same limit again, since it is also reached by a double-click that passes the
    // button by.
    return static_cast<const R&>(r).Members.Count() < TFormEDMonGroup::kMaxMembers ? 1 : 0;
}};
constexpr TMemberKey kHasMembers{.GetInt = [](const TCatalogBaseItem& r) -> int32_t {
    return static_cast<const R&>(r).Members.Count() > 0 ? 1 : 0;
}};
constexpr TMemberKey kPageRoom{.GetInt = [](const TCatalogBaseItem& r) -> int32_t {
    // The second argument is the clipboard's state, which only Paste needs; false will do here
    // because just New is read. ShowPages passes the real state for the Paste button.
    return PageButtonState(static_cast<const R&>(r).Pages.Count(), false).New ? 1 : 0;
}};
constexpr TMemberKey kPageDeletable{.GetInt = [](const TCatalogBaseItem& r) -> int32_t {
    return PageButtonState(static_cast<const R&>(r).Pages.Count(), false).Delete ? 1 : 0;
}};

// The scene and its buttons, the enemies to add, the terrains and the battle events.
// The scene's mouse goes to DummyPaintBox1's handlers while a member is held.
// clang-format off
constexpr TPageFormRow kRows[] = {
    {TKind::SmartListBox, "DataList",             "",                   {  8,   8, 180, 420}},
    {TKind::Button,       "ButtonMax",            "",                   {  8, 432, 180,  24}},
    {TKind::GroupBox,     "GroupBox1",            "名称",               {196,   4, 176,  48}},
    {TKind::Edit,         "OverEdit1",            "",                   {  8,  20, 160,  20}, "GroupBox1", {.Bind = bind::TextEdit, .Value = Member<&TCatalogItem::Name>(), .Tag = 20, .Flags = efListLine}},
    {TKind::Button,       "ButtonAutoName",       "自动建立群体名称",   {378,  22, 142,  26}, nullptr, {.Handler = &Call<&TFormEDMonGroup::ButtonAutoNameClick>}},
    {TKind::PaintBox,     "MainArea",             "",                   {196,  56, 324, 244}, nullptr, {.Handler = &Call<&TFormEDMonGroup::MainAreaPaint>}},
    {TKind::PaintBox,     "DummyPaintBox1",       "",                   {196,  56,   0,   0}},
    {TKind::Button,       "ButtonChangeBackdrop", "更换背景",           {526,  56,  64,  26}, nullptr, {.Handler = &Call<&TFormEDMonGroup::ButtonChangeBackdropClick>}},
    {TKind::Button,       "ButtonAdd",            "<增加",              {526, 120,  64,  26}, nullptr, {.Enabled = When(&kMemberRoom, 1), .Flags = efPlainEnable, .Handler = &Call<&TFormEDMonGroup::ButtonAddClick>}},
    {TKind::Button,       "ButtonDelete",         "删除>",              {526, 150,  64,  26}, nullptr, {.Handler = &Call<&TFormEDMonGroup::ButtonDeleteClick>}},
    {TKind::Button,       "ButtonDeleteAll",      "清空",               {526, 180,  64,  26}, nullptr, {.Enabled = When(&kHasMembers, 1), .Flags = efPlainEnable, .Handler = &Call<&TFormEDMonGroup::ButtonDeleteAllClick>}},
    {TKind::Button,       "ButtonDress",          "整列",               {526, 210,  64,  26}, nullptr, {.Enabled = When(&kHasMembers, 1), .Flags = efPlainEnable, .Handler = &Call<&TFormEDMonGroup::ButtonDressClick>}},
    {TKind::Button,       "ButtonBattleTest",     "战斗测试",           {526, 274,  64,  26}, nullptr, {.Handler = &Call<&TFormEDMonGroup::ButtonBattleTestClick>}},
    {TKind::GroupBox,     "GroupBox2",            "队伍配置",           {596,   4, 196,  48}},
    {TKind::RadioButton,  "RadioButton9",         "手动",               {  8,  22,  84,  18}, "GroupBox2", {.Bind = bind::Radio, .Value = Member<&R::Arrangement>(), .Tag = 0}},
    {TKind::RadioButton,  "RadioButton10",        "自动",               {100,  22,  84,  18}, "GroupBox2", {.Bind = bind::Radio, .Value = Member<&R::Arrangement>(), .Tag = 1}},
    {TKind::ListBox,      "MonsterList",          "",                   {596,  56, 196, 120}},
    {TKind::GroupBox,     "GroupBox3",            "出现可能地形",       {596, 180, 196, 120}},
    {TKind::MarkListBox,  "MarkListBox1",         "",                   {  8,  18, 180,  94}, "GroupBox3"},
    {TKind::GroupBox,     "GroupBox4",            "战斗事件",           {196, 304, 596, 156}},
    {TKind::TabBar,       "TabControl1",          "",                   {  8,  16, 372,  24}, "GroupBox4", {.Handler = &Call<&TFormEDMonGroup::TabControl1Change>}},
    {TKind::Button,       "ButtonPageNew",        "建立",               {384,  16,  48,  24}, "GroupBox4", {.Enabled = When(&kPageRoom, 1), .Flags = efPlainEnable, .Handler = &Call<&TFormEDMonGroup::ButtonPageNewClick>}},
    {TKind::Button,       "ButtonPageCopy",       "复制",               {434,  16,  48,  24}, "GroupBox4", {.Handler = &Call<&TFormEDMonGroup::ButtonPageCopyClick>}},
    {TKind::Button,       "ButtonPagePaste",      "粘贴",               {484,  16,  48,  24}, "GroupBox4", {.Handler = &Call<&TFormEDMonGroup::ButtonPagePasteClick>}},
    {TKind::Button,       "ButtonPageDelete",     "删除",               {534,  16,  48,  24}, "GroupBox4", {.Enabled = When(&kPageDeletable, 1), .Flags = efPlainEnable, .Handler = &Call<&TFormEDMonGroup::ButtonPageDeleteClick>}},
    {TKind::Label,        "Label1",               "开始条件",           {  8,  47,  60,  16}, "GroupBox4"},
    {TKind::DashBox,      "DashBox1",             "",                   { 70,  44, 512,  20}, "GroupBox4", {.Handler = &Call<&TFormEDMonGroup::DashBox1Click>}},
    {TKind::ScriptList,   "ListBox1",             "",                   {  8,  68, 580,  82}, "GroupBox4", {.Handler = &Call<&TFormEDMonGroup::ListBox1DblClick>}},
};
// clang-format on

const TEntryListDecl kList{
    .Table = []() -> TCatalog& { return DBMonGroup(); },
    .Format = 578,
    .Memory = &DataBaseMemory().MonGroup,
    .Menu = {"复制(&C)", "粘贴(&P)", "删除(&L)", "剪下(&T)", "多重复制(&C)"},
    .MaxCaption = "变更最大值",
    .ListCaption = TroopCaption,
    .MenuItems = {{"Menu_Random", "随机出现(&R)", QKeySequence(Qt::CTRL | Qt::Key_R),
                   [](TEntryListPage& page) { static_cast<TFormEDMonGroup&>(page).Menu_RandomClick(); },
                   [](const TCatalogBaseItem& item) { return static_cast<const R&>(item).RandomAppear == 1; }}},
    .Head = {"敌方群体", kPageWidth, kPageHeight},
    .ListRow = RowNamed(kRows, "DataList"),
    .MaxRow = RowNamed(kRows, "ButtonMax"),
};

// A scene coordinate the board's clipping can take.
int Drawable(int64_t v) { return int(std::clamp<int64_t>(v, -100000, 100000)); }

// The preview terrain when it exists and shows frames instead of a backdrop.
const TNoxGroundItem* FrameTerrain() {
    // An id below 1 means that no terrain is chosen: ButtonChangeBackdropClick stores 0 when a
    // picture is picked directly. A null result makes LoadPictures fall back to the backdrop
    // picture.
    const int32_t id = DBSystem().TestBackdropTerrain;
    const TNoxGroundItem* terrain = id >= 1 ? DBGround().Find(id) : nullptr;
    return terrain && terrain->BackdropKind != 0 ? terrain : nullptr;
}

// Loads a named picture from a material folder into the sheet, or leaves the sheet cleared when
// the name leads to no file.
void LoadMaterial(TCindralSheet& sheet, const std::string& name, const char* folder) {
    // Only a file that exists is opened: a stored name never becomes a path unchecked.
    const std::string path = LocateMaterialFile(name, folder, kPictureExtensions);
    // Without the clearing, the sheet would go on showing the picture of the previous terrain or
    // backdrop.
    if (path.empty()) {
        sheet.Clear();
        return;
    }
    sheet.LoadFromFile(path, false);
}

// The highest value of each channel in a 5-6-5 pixel: 31 for five bits, 63 for six.
constexpr uint16_t kWhite565 = Rgb565(31, 63, 31);

// A one-pixel frame on the rectangle's edge (left, top, right, bottom inclusive),
// clipped to the board; each pixel becomes shade(pixel).
template <class Shade>
void FrameEdges(TCindralBoard& board, int64_t l, int64_t t, int64_t rr, int64_t b, Shade shade) {
    // Both coordinates are tested here because the loops below clamp only the one they run along.
    // The fixed edge can still lie off the board, as when a member hangs over the scene's border.
    auto put = [&](int64_t x, int64_t y) {
        if (x >= 0 && y >= 0 && x < board.Width() && y < board.Height()) {
            uint16_t& pixel = board.ScanLine(int(y))[x];
            pixel = shade(pixel);
        }
    };
    // Clamping the range before the loop keeps the work within the board's width, however far out
    // the rectangle lies.
    for (int64_t x = std::max<int64_t>(l, 0); x <= std::min<int64_t>(rr, board.Width() - 1); ++x) {
        put(x, t);
        put(x, b);
    }
    for (int64_t y = std::max<int64_t>(t, 0); y <= std::min<int64_t>(b, board.Height() - 1); ++y) {
        put(l, y);
        put(rr, y);
    }
}

// The selection: a one-pixel white frame around the rectangle.
void FrameRect(TCindralBoard& board, const TMemberRect& r) {
    // Right and Bottom are exclusive, so this frame lies just outside the picture: with Left 10
    // and Right 20 the picture fills columns 10 to 19 and the frame uses columns 9 and 20.
    FrameEdges(board, r.Left - 1, r.Top - 1, r.Right, r.Bottom, [](uint16_t) { return kWhite565; });
}

// A placeholder's outline: its edge pixels halfway between the scene and white.
void DimFrameRect(TCindralBoard& board, const TMemberRect& r) {
    // The outline lies on the rectangle's own edge pixels, so the selection frame around it stays
    // visible too. The mask 0xF7DE drops the lowest bit of each 5-6-5 channel, so that the shift
    // cannot carry a bit into the neighbouring channel; blending black 0x0000 once with white
    // gives 0x7BEF.
    FrameEdges(board, r.Left, r.Top, r.Right - 1, r.Bottom - 1,
               [](uint16_t p) { return uint16_t(((p & 0xF7DE) >> 1) + ((kWhite565 & 0xF7DE) >> 1)); });
}

} // namespace

// Binds the controls, sets up script editor, sheets and lists, and calls Start last. The overrides
// in this class use all of these, so they must exist before the base page begins to load and show
// records.
TFormEDMonGroup::TFormEDMonGroup(QWidget* owner) : TEntryListPage(owner, kList, kRows) {
    StoreControl(RowNamed(kRows, "OverEdit1"), OverEdit1);
    StoreControl(RowNamed(kRows, "ButtonAutoName"), ButtonAutoName);
    StoreControl(RowNamed(kRows, "MainArea"), MainArea);
    StoreControl(RowNamed(kRows, "DummyPaintBox1"), DummyPaintBox1);
    StoreControl(RowNamed(kRows, "ButtonChangeBackdrop"), ButtonChangeBackdrop);
    StoreControl(RowNamed(kRows, "ButtonAdd"), ButtonAdd);
    StoreControl(RowNamed(kRows, "ButtonDelete"), ButtonDelete);
    StoreControl(RowNamed(kRows, "ButtonDeleteAll"), ButtonDeleteAll);
    StoreControl(RowNamed(kRows, "ButtonDress"), ButtonDress);
    StoreControl(RowNamed(kRows, "ButtonBattleTest"), ButtonBattleTest);
    StoreControl(RowNamed(kRows, "RadioButton9"), RadioButton9);
    StoreControl(RowNamed(kRows, "RadioButton10"), RadioButton10);
    StoreControl(RowNamed(kRows, "MonsterList"), MonsterList);
    StoreControl(RowNamed(kRows, "MarkListBox1"), MarkListBox1);
    StoreControl(RowNamed(kRows, "TabControl1"), TabControl1);
    StoreControl(RowNamed(kRows, "ButtonPageNew"), ButtonPageNew);
    StoreControl(RowNamed(kRows, "ButtonPageCopy"), ButtonPageCopy);
    StoreControl(RowNamed(kRows, "ButtonPagePaste"), ButtonPagePaste);
    StoreControl(RowNamed(kRows, "ButtonPageDelete"), ButtonPageDelete);
    StoreControl(RowNamed(kRows, "DashBox1"), DashBox1);
    StoreControl(RowNamed(kRows, "ListBox1"), ListBox1);
    TabControl1->setExpanding(false);
    MainArea->setFocusPolicy(Qt::ClickFocus);
    // The scene has no mouse or key handlers of its own; presses, moves, releases and the Delete
    // key reach this class through eventFilter.
    MainArea->installEventFilter(this);
    MarkListBox1->SetMode(TMarkMode::mmCheck);
    // Qt delivers a list's mouse events to its viewport, so the filter has to sit there and not on
    // the list itself. The same holds for MonsterList below.
    MarkListBox1->viewport()->installEventFilter(this);
    connect(MarkListBox1, &TMarkListBox::OnClickMark, this, [this] { Dispatch([this] { MarkListBox1ClickMark(); }); });
    MonsterList->viewport()->installEventFilter(this);

    PopupMenu1 = new QMenu(MainArea);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Menu_Invisible = PopupMenu1->addAction(Utf8("中途出现(&N)"));
    Menu_Invisible->setObjectName(QStringLiteral("Menu_Invisible"));
    // The check mark is only a display: DummyPaintBox1MouseUp sets it from the member before the
    // menu opens, and Menu_InvisibleClick flips the stored value without reading the mark.
    Menu_Invisible->setCheckable(true);
    connect(Menu_Invisible, &QAction::triggered, this, [this] { Dispatch([this] { Menu_InvisibleClick(); }); });
    MobileHint1 = new TMobileHint(this);
    MobileHint1->setObjectName(QStringLiteral("MobileHint1"));

    // The script is edited as the other scripts are, with the battle palette at
    // (352, 64) or (352, 88), the battle events' paste filter and texts that name the
    // troop's members; every change and every database change is DataChanged.
    ScriptEdit = new TScriptEdit(*this, *ListBox1);
    ScriptEdit->PasteFilter = BattleEventPasteFilter();
    // The texts depend on Converter.Context.Troop, so the context must be set to the current troop
    // before the script is shown, as FormShow and ShowPages do.
    ScriptEdit->LineText = [this](const TNoxEventScriptLine& line) { return Converter.LineText(line); };
    ScriptEdit->SetModified = [this] { DataChanged(); };
    ScriptEdit->DatabaseChanged = [this] { DataChanged(); };
    // Troop() is asked when the palette opens, not when this is set up, so the palette works on
    // the troop shown at that moment.
    ScriptEdit->RunPalette = [this](bool edit, TNoxEventScriptList& lines, bool& dbChanged) {
        return RunBattlePalette({window(), 352, edit ? 88 : 64, {.Troop = Troop()}}, edit, lines, dbChanged);
    };

    // The battle window over the scene; a damaged system picture leaves it out.
    FWindow.Setup(DBBattle().WindowLayout, DBBattle().WindowSize == 1, DBBattle().Translucent != 0);
    FBoard.SetSize(kTroopSceneWidth, kTroopSceneHeight);
    for (auto& sheet : FSheets) {
        // Member pictures are drawn over the background and over each other, so their sheets must
        // be transparent.
        sheet.Transparent = true;
        sheet.AutoSize = true;
    }
    FBackdrop.AutoSize = true;
    FFrame1.SetSize(kTroopSceneWidth, kTroopSceneHeight);
    FFrame2.SetSize(kTroopSceneWidth, kTroopSceneHeight);
    // The front layer is drawn over FFrame1 and has to let it show through; FFrame1 lies at the
    // bottom and needs no transparency.
    FFrame2.Transparent = true;
    // Rows follow the catalogue's order, and ButtonAddClick turns a row into an enemy number as
    // row + 1. Sorting or filtering this list would add the wrong enemies.
    for (int i = 0; i < DBMonster().Count(); ++i) MonsterList->addItem(FromCp936(DBMonster().Items(i)->Name));
    MonsterList->setCurrentRow(0);
    // The same rule holds for terrains: row + 1 is used both as the terrain's number and as the
    // number of its flag in the troop.
    for (int i = 0; i < DBGround().Count(); ++i) MarkListBox1->addItem(FromCp936(DBGround().Items(i)->Name));
    Start();
}

TFormEDMonGroup::~TFormEDMonGroup() = default;

// Gathers what the placement functions need: troop, catalogues, preview terrain and picture sizes.
// It is built anew on each call, so a caller that has changed members or pictures must ask for it
// again.
TTroopScene TFormEDMonGroup::Scene() const {
    // Stands in when no troop is loaded; it is static so that it outlives the returned scene.
    static const TNoxMonGroupItem kNone;
    const TNoxMonGroupItem* troop = Troop();
    TTroopScene scene{troop ? *troop : kNone, DBMonster(), DBGround(), DBSystem().TestBackdropTerrain, {}};
    // Gives each member one size, taken from its loaded sheet. Members beyond kMaxMembers have no
    // sheet of their own and borrow the last one's size, which keeps the index within FSheets.
    for (int i = 0; i < scene.Count(); ++i) {
        const TCindralSheet& sheet = FSheets[size_t(std::min(i, kMaxMembers - 1))];
        scene.Sizes.push_back({sheet.Width(), sheet.Height()});
    }
    return scene;
}

void TFormEDMonGroup::AfterLoad() {
    TNoxMonGroupItem* troop = Troop();
    Converter.Context.Troop = troop;
    // List rows count from 0 and terrain flags from 1, so row 0 shows flag 1.
    for (int i = 0; i < MarkListBox1->count(); ++i) MarkListBox1->SetChecked(i, troop->GetTerrainFlag(i + 1) == 1);
    RebuildPageTabs(0);
    // The old index belonged to the previous troop. It is dropped before LoadPictures, which
    // repaints and would otherwise frame a member of the new one.
    SelectedMember = -1;
    LoadPictures();
}

void TFormEDMonGroup::FormShow() {
    // Set before ShowScript, because the line texts look up the troop's members through this
    // context.
    Converter.Context.Troop = Troop();
    ScriptEdit->ShowScript();
}

// Pages are numbered from 1 and tabs from 0, so tab 2 shows page 3. The result is null without a
// troop or when the tab has no page, and callers have to allow for that.
TNoxBattleEventPageItem* TFormEDMonGroup::CurrentPage() const {
    const TNoxMonGroupItem* troop = Troop();
    return troop ? troop->Pages.Find(TabControl1->currentIndex() + 1) : nullptr;
}

void TFormEDMonGroup::RebuildPageTabs(int select) {
    // QTabBar may move its current tab by itself while tabs are added or removed, so the page is
    // marked as updating until the right one is selected.
    const TUpdating updating(*this);
    const int tabs = Troop() ? PageTabCount(*Troop()) : 0;
    while (TabControl1->count() > tabs) TabControl1->removeTab(TabControl1->count() - 1);
    while (TabControl1->count() < tabs) TabControl1->addTab(QString::number(TabControl1->count() + 1));
    // Keeps the wish within the tabs that exist: asking for tab 3 when three tabs remain selects
    // tab 2, and with no tabs the value is -1.
    TabControl1->setCurrentIndex(std::min(select, tabs - 1));
}

// Brings the event page's buttons, trigger summary and script in line with the shown tab.
void TFormEDMonGroup::ShowPages() {
    const TNoxMonGroupItem* troop = Troop();
    const TPageButtons buttons =
        PageButtonState(troop ? troop->Pages.Count() : 0, Clipboard().Has(kBattlePageClipboardFormat));
    // New and Delete follow their rules; copying needs the shown tab's page and pasting
    // the clipboard's page as well.
    ButtonPageCopy->setEnabled(CurrentPage() != nullptr);
    // The clipboard can change outside the editor, so this state is only as fresh as the last
    // refresh; ButtonPagePasteClick therefore still handles a paste that fails.
    ButtonPagePaste->setEnabled(troop && buttons.Paste);
    TNoxBattleEventPageItem* page = CurrentPage();
    const QString summary = page && troop ? FromCp936(TriggerSummary(page->Trigger, *troop, DBMonster())) : QString();
    if (DashBox1->Text() != summary) DashBox1->SetText(summary);
    // The script is left alone while a member is dragged.
    if (FDragging) return;
    // The context comes first, since the script's lines are put into words with it.
    Converter.Context.Troop = Troop();
    // The editor receives a pointer into the page itself, or null without a page. It has to be set
    // again whenever tab, troop or pages change, or the editor would keep working on a script that
    // is no longer shown.
    ScriptEdit->SetScript(page ? &page->Script : nullptr);
    ScriptEdit->ShowScript();
}

void TFormEDMonGroup::TabControl1Change() {
    TabControl1->setFocus();
    UpdateView();
}

void TFormEDMonGroup::ButtonPageNewClick() {
    TNoxMonGroupItem* troop = Troop();
    if (!troop) return;
    const int tab = TabControl1->currentIndex();
    // The new page goes in behind the shown one and is then selected: from tab 1 the view moves to
    // tab 2. The tabs are rebuilt only when a page was really inserted.
    if (InsertNewPage(*troop, tab)) RebuildPageTabs(tab + 1);
    DataChanged();
}

void TFormEDMonGroup::ButtonPageCopyClick() {
    if (const TNoxMonGroupItem* troop = Troop()) CopyPage(*troop, TabControl1->currentIndex());
    // The copy may just have put a page on the clipboard, so the Paste button's state has to be
    // worked out again.
    UpdateView();
}

void TFormEDMonGroup::ButtonPagePasteClick() {
    TNoxMonGroupItem* troop = Troop();
    if (!troop) return;
    const int tab = TabControl1->currentIndex();
    // A block that does not read (the clipboard changed meanwhile) inserts nothing.
    if (!PastePage(*troop, tab)) {
        UpdateView();
        return;
    }
    // As with a new page, the pasted one follows the shown tab and becomes the current one.
    RebuildPageTabs(tab + 1);
    DataChanged();
}

void TFormEDMonGroup::ButtonPageDeleteClick() {
    TNoxMonGroupItem* troop = Troop();
    if (!troop) return;
    // DeletePage answers with the tab to show next. A negative answer means that nothing was
    // deleted, so the data is not marked as changed.
    const int show = DeletePage(*troop, TabControl1->currentIndex());
    if (show < 0) return;
    RebuildPageTabs(show);
    DataChanged();
}

void TFormEDMonGroup::DashBox1Click() {
    TNoxMonGroupItem* troop = Troop();
    TNoxBattleEventPageItem* page = CurrentPage();
    if (!troop || !page) return;
    TFormEDMonGroupBattleEventTrigger dialog(window());
    PlaceDialogNearOwner(dialog, *window(), 380, 160);
    // The dialog edits its own copy of the trigger, and only OK copies it back; a cancelled dialog
    // leaves the page's trigger as it was.
    dialog.Trigger.Assign(page->Trigger);
    dialog.Troop = troop;
    if (dialog.ShowModal() == mrOk) {
        page->Trigger.Assign(dialog.Trigger);
        DataChanged();
    }
    // Changes to the database made inside the dialog stay even when the trigger is cancelled, so
    // they are reported apart from the OK branch.
    if (dialog.DbChanged) DataChanged(); // names or counts of switches or variables changed
    UpdateView();
}

void TFormEDMonGroup::ListBox1DblClick() { ScriptEdit->ListDblClick(); }

void TFormEDMonGroup::UpdateView() {
    const TNoxMonGroupItem* troop = Troop();
    const int count = troop ? troop->Members.Count() : 0;
    Repaint();
    // Adding, clearing and dressing follow their rules; deleting needs the scene's
    // selected member.
    ButtonDelete->setEnabled(SelectedMember >= 0 && SelectedMember < count);
    ShowPages();
}

// Call this after the record has been altered, not before: the enabled rules read the member and
// page counts at this moment.
void TFormEDMonGroup::DataChanged() {
    // The page's own edits (members, pages) change what the rules read.
    ShowFields();
    TEntryListPage::DataChanged();
}

void TFormEDMonGroup::Menu_RandomClick() {
    TNoxMonGroupItem* troop = Troop();
    if (Updating || !troop) return;
    // Any value other than 1 counts as off and becomes 1; 1 becomes 0.
    troop->RandomAppear = troop->RandomAppear == 1 ? 0 : 1;
    // The list caption carries the "(R)" mark and would otherwise keep its old text.
    RedrawLine();
    DataChanged();
}

// Appends the enemy selected in MonsterList and selects it in the scene. The order matters: the
// old arrangement is checked first, then the member is added, its picture loaded and its place
// worked out from the picture's size.
void TFormEDMonGroup::ButtonAddClick() {
    TNoxMonGroupItem* troop = Troop();
    const int row = MonsterList->currentRow();
    // Without a listed enemy there is nothing to add.
    if (!troop || troop->Members.Count() >= kMaxMembers || row < 0) return;
    // Asked before the append, because the new member has no place yet and would spoil the answer.
    // The last argument false only checks; true moves the members.
    const bool allPlaced = ArrangeMembers(*troop, Scene(), false);
    TNoxMonGroupMonsterItem& member = troop->Members.Append();
    member.MonsterId = row + 1;
    SelectedMember = troop->Members.Count() - 1;
    // Scene() reads the size from the sheet, so without this load the automatic position would be
    // worked out from whatever the slot held before.
    LoadMemberPicture(SelectedMember);
    const TMemberPos pos = AutoMemberPosition(Scene(), SelectedMember);
    member.X = pos.X;
    member.Y = pos.Y;
    // If the others stood in their automatic places, they are lined up again to make room; members
    // placed by hand keep their positions.
    if (allPlaced) ArrangeMembers(*troop, Scene(), true);
    DataChanged();
}

void TFormEDMonGroup::ButtonDeleteClick() {
    TNoxMonGroupItem* troop = Troop();
    if (!troop || SelectedMember < 0 || SelectedMember >= troop->Members.Count()) return;
    const bool allPlaced = ArrangeMembers(*troop, Scene(), false);
    // RemoveAt takes the member's Id, while SelectedMember is an index, hence the lookup.
    troop->Members.RemoveAt(troop->Members.Items(SelectedMember)->Id);
    // The selection stays at the same index, now the following member, or moves to the new last
    // one. Deleting index 2 of three members selects index 1; deleting the only member gives -1,
    // no selection.
    SelectedMember = std::min(SelectedMember, troop->Members.Count() - 1);
    // All pictures are loaded again because the members behind the deleted one have moved down by
    // one index, and sheets are held by index. This must precede the arranging below, which needs
    // the sizes.
    LoadPictures();
    if (allPlaced) ArrangeMembers(*troop, Scene(), true);
    DataChanged();
}

void TFormEDMonGroup::ButtonDeleteAllClick() {
    TNoxMonGroupItem* troop = Troop();
    if (!troop) return;
    troop->Members.Clear();
    // Cleared before LoadPictures, whose repaint reads the selection.
    SelectedMember = -1;
    LoadPictures();
    DataChanged();
}

void TFormEDMonGroup::ButtonDressClick() {
    if (TNoxMonGroupItem* troop = Troop()) ArrangeMembers(*troop, Scene(), true);
    DataChanged();
}

void TFormEDMonGroup::Menu_InvisibleClick() {
    TNoxMonGroupItem* troop = Troop();
    if (!troop || SelectedMember < 0 || SelectedMember >= troop->Members.Count()) return;
    TNoxMonGroupMonsterItem& member = *troop->Members.Items(SelectedMember);
    // Any value other than 0 counts as set and becomes 0.
    member.Invisible = member.Invisible ? 0 : 1;
    DataChanged();
}

void TFormEDMonGroup::ButtonAutoNameClick() {
    // The name is put into the edit and not into the record; OverEdit1 is bound to the troop's
    // Name and carries it over like typed text.
    if (const TNoxMonGroupItem* troop = Troop()) OverEdit1->setText(FromCp936(AutoTroopName(*troop, DBMonster())));
}

void TFormEDMonGroup::MarkListBox1ClickMark() {
    TNoxMonGroupItem* troop = Troop();
    if (Updating || !troop) return;
    // The flags are sized to the terrain table before they are written, so a troop stored when
    // there were fewer terrains gets room for the added ones.
    troop->SetTerrainCount(DBGround().Count());
    // Writes the flags of all rows, not just the clicked one, so the record matches the list as a
    // whole.
    for (int i = 0; i < MarkListBox1->count(); ++i) troop->SetTerrainFlag(i + 1, MarkListBox1->GetChecked(i) ? 1 : 0);
    DataChanged();
}

// Makes the double-clicked terrain the scene's preview. The choice is kept in the system record,
// not in the troop, so it stays when another troop is shown.
void TFormEDMonGroup::MarkListBox1DblClick() {
    const int row = MarkListBox1->currentRow();
    const TNoxGroundItem* terrain = row >= 0 ? DBGround().Find(row + 1) : nullptr;
    if (!terrain) return;
    // The backdrop name is stored along with the terrain number: LoadPictures uses it when the
    // terrain shows a backdrop instead of frames.
    DBSystem().TestBackdrop = terrain->BackdropName;
    DBSystem().TestBackdropTerrain = terrain->Id;
    LoadPictures();
    DataChanged();
}

void TFormEDMonGroup::ButtonChangeBackdropClick() {
    TFormSelBackdrop picker(window());
    PlaceDialogNearOwner(picker, *window(), 212, 44);
    picker.PictureName = DBSystem().TestBackdrop;
    if (picker.ShowModal() != mrOk) return;
    DBSystem().TestBackdrop = picker.PictureName;
    // Zero detaches the preview from any terrain. With a frame terrain still set, LoadPictures
    // would load its frames and the picked backdrop would not appear.
    DBSystem().TestBackdropTerrain = 0;
    LoadPictures();
    DataChanged();
}

void TFormEDMonGroup::ButtonBattleTestClick() {
    const TNoxMonGroupItem* troop = Troop();
    if (!troop) return;
    TFormEDMonGroupBattleTest dialog(window());
    CenterOnOwnerWindow(dialog, window());
    dialog.Troop = troop->Id;
    // OK stored the settings in the system record.
    if (dialog.ShowModal() == mrOk) DataChanged();
}

void TFormEDMonGroup::LoadMemberPicture(int index) {
    // The index is tested against both the fixed number of sheets and the troop's members; outside
    // either, nothing is loaded.
    if (index < 0 || index >= kMaxMembers || !Troop() || index >= Troop()->Members.Count()) return;
    // A missing enemy, or a picture never read, is an empty placeholder that can
    // still be selected; the scene outlines it dimmed.
    FPlaceholders[size_t(index)] = !LoadMonsterSheet(FSheets[size_t(index)], Troop()->Members.Items(index)->MonsterId);
}

// Loads background and member pictures and repaints. It has to run after a change of troop or
// preview, or when member indexes shift; Repaint alone draws only what is already loaded.
void TFormEDMonGroup::LoadPictures() {
    const TNoxGroundItem* terrain = FrameTerrain();
    // These two flags are kept for Repaint, which must pick the same kind of background as was
    // loaded here. The sheets of the other kind may still hold an older picture.
    FFrames = terrain != nullptr;
    FFrontFrame = terrain && terrain->FrontLayerOn;
    if (terrain) {
        LoadMaterial(FFrame1, terrain->BackLayerName, "Frame");
        LoadMaterial(FFrame2, terrain->FrontLayerName, "Frame");
    } else {
        LoadMaterial(FBackdrop, DBSystem().TestBackdrop, "Backdrop");
    }
    // Slots beyond the count keep their old pictures, which does no harm because drawing goes by
    // the troop's members.
    const int count = Troop() ? std::min(Troop()->Members.Count(), kMaxMembers) : 0;
    for (int i = 0; i < count; ++i) LoadMemberPicture(i);
    Repaint();
}

// Composes the board from back to front: background, members, selection frame, battle window.
// Things drawn later cover the earlier ones, so the order of the steps is the order of depth.
void TFormEDMonGroup::Repaint() {
    FBoard.Clear();
    if (FFrames) {
        FBoard.DrawSheet(0, 0, FFrame1.GetBounds(), FFrame1);
        if (FFrontFrame) FBoard.DrawSheet(0, 0, FFrame2.GetBounds(), FFrame2);
    } else {
        FBoard.DrawSheet(0, 0, {0, 0, kTroopSceneWidth, kTroopSceneHeight}, FBackdrop);
    }
    if (Troop()) {
        const TTroopScene scene = Scene();
        // The sorted indexes give the drawing order, while sheets and placeholders are still
        // looked up by the member's own index.
        for (int i : SortTroopMembers(scene)) {
            // Members beyond the limit have no sheet to draw.
            if (i >= kMaxMembers) continue;
            TCindralSheet& sheet = FSheets[size_t(i)];
            const TMemberRect r = MemberRect(scene, i, true);
            // Opacity belongs to the sheet and is set anew before each draw, as it depends on the
            // member's present state.
            sheet.Opacity = MemberOpacity(scene, i);
            FBoard.DrawSheet(Drawable(r.Left), Drawable(r.Top), sheet.GetBounds(), sheet);
            if (FPlaceholders[size_t(i)]) DimFrameRect(FBoard, r);
        }
        // Drawn after the loop so that no member covers the frame; the index is checked because
        // the selection can be -1.
        if (SelectedMember >= 0 && SelectedMember < scene.Count())
            FrameRect(FBoard, MemberRect(scene, SelectedMember, true));
    }
    FWindow.DrawTo(FBoard);
    // This only asks for a repaint. The finished board reaches the screen later, in MainAreaPaint.
    MainArea->update();
}

void TFormEDMonGroup::MainAreaPaint() {
    QPainter* canvas = MainArea->Canvas();
    if (!canvas) return;
    // The 4-pixel strips right of and below the scene are the view's own.
    canvas->fillRect(QRect(kTroopSceneWidth, 0, MainArea->width() - kTroopSceneWidth, MainArea->height()), Qt::black);
    canvas->fillRect(QRect(0, kTroopSceneHeight, kTroopSceneWidth, MainArea->height() - kTroopSceneHeight), Qt::black);
    canvas->drawImage(0, 0, BoardImage(FBoard));
}

// Selects the member under the pointer and, if there is one, begins holding it. A press on empty
// ground clears the selection.
void TFormEDMonGroup::MainAreaMouseDown(Qt::MouseButton button, QPoint at, QPoint screen) {
    MobileHint1->HideHint();
    // When another widget has grabbed the mouse, the press belongs to it and is ignored.
    QWidget* grabber = QWidget::mouseGrabber();
    if (grabber && grabber != MainArea) return;
    MainArea->setFocus();
    if (button == Qt::MiddleButton || !Troop()) return;
    SelectedMember = MemberAt(Scene(), at.x(), at.y());
    FCaptured = false;
    if (SelectedMember >= 0) {
        const TNoxMonGroupMonsterItem& member = *Troop()->Members.Items(SelectedMember);
        // Records the member's stored position and the pointer as the start of the drag. The flag
        // marks a left press, which may move the member; a right press is held too, but only to
        // open the menu on release.
        FDrag.Press(SelectedMember, button == Qt::LeftButton, {member.X, member.Y}, {at.x(), at.y()});
        FCaptured = true;
        // The same point is kept in screen and in scene coordinates, so that the hint can be
        // placed from scene distances during the drag.
        FPressScreen = screen;
        FPressPointer = {at.x(), at.y()};
    }
    // Set just around the refresh: selecting a member updates the scene and the Delete button,
    // while ShowPages leaves the script list alone.
    FDragging = true;
    UpdateView();
    FDragging = false;
}

void TFormEDMonGroup::DummyPaintBox1MouseMove(QPoint at, bool shift) {
    TNoxMonGroupItem* troop = Troop();
    // Only a member held with the left button moves, and only in a troop arranged by hand:
    // Arrangement 0 is the manual radio button, 1 the automatic one.
    if (!FCaptured || !troop || !FDrag.Left() || troop->Arrangement != 0) return;
    // The Delete key still works while a member is held, so the remembered index may no longer
    // exist.
    if (FDrag.Member() < 0 || FDrag.Member() >= troop->Members.Count()) return;
    TNoxMonGroupMonsterItem& member = *troop->Members.Items(FDrag.Member());
    const bool changed = FDrag.Move(member, {at.x(), at.y()}, shift, false);
    const TMemberPos tracked = FDrag.Tracked();
    // The hint follows the tracked position: pressed at screen (500, 400) and scene (100, 80), a
    // tracked position of (110, 85) puts it at (510, 405).
    const QPoint hintAt = FPressScreen + QPoint(tracked.X - FPressPointer.X, tracked.Y - FPressPointer.Y);
    MobileHint1->ShowHint(hintAt,
                          FromCp936(MemberHint(Scene(), FDrag.Member())).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    if (changed) {
        // Each step that moves the member is reported as a change at once; the flag spares the
        // script list from being rebuilt at every step.
        FDragging = true;
        DataChanged();
        FDragging = false;
    }
}

// Handles a second button pressed while a member is held: the right one calls the drag off.
void TFormEDMonGroup::DummyPaintBox1MouseDown(Qt::MouseButton button) {
    TNoxMonGroupItem* troop = Troop();
    if (button != Qt::RightButton || !FCaptured || !troop) return;
    if (FDrag.Member() < 0 || FDrag.Member() >= troop->Members.Count()) return;
    if (!FDrag.Cancel(*troop->Members.Items(FDrag.Member()))) return;
    // With the hold ended, further moves are ignored and the coming release of the left button
    // only hides the hint.
    FCaptured = false;
    Repaint();
    MobileHint1->HideHint();
}

// Ends the hold. After a left drag nothing remains to be stored, since the moves have already
// written the position; after a right press the member's menu may open.
void TFormEDMonGroup::DummyPaintBox1MouseUp(Qt::MouseButton button, QPoint at) {
    MobileHint1->HideHint();
    if (!FCaptured) return;
    FCaptured = false;
    // Read before Release, which ends the drag that this answer belongs to.
    const bool left = FDrag.Left();
    FDrag.Release();
    TNoxMonGroupItem* troop = Troop();
    if (left || button != Qt::RightButton || !troop) return;
    if (SelectedMember < 0 || SelectedMember >= troop->Members.Count()) return;
    // Qt keeps sending mouse events to the pressed widget, so the release can come from outside
    // the scene.
    if (!MainArea->rect().contains(at)) return;
    // Within the picture's rectangle around the stored position.
    const TNoxMonGroupMonsterItem& member = *troop->Members.Items(SelectedMember);
    const TMemberSize size = Scene().SizeOf(SelectedMember);
    // The stored position is the picture's centre: X 100 with width 33 gives the columns 84 to
    // 116, as 33 / 2 is 16. The 64-bit sums keep extreme coordinates from overflowing.
    const int64_t left0 = int64_t{member.X} - size.Width / 2, top0 = int64_t{member.Y} - size.Height / 2;
    if (!TMemberRect{left0, top0, left0 + size.Width, top0 + size.Height}.Contains(at.x(), at.y())) return;
    Menu_Invisible->setChecked(member.Invisible == 1);
    // popup returns at once; the choice arrives later through the action's triggered signal, and
    // Menu_InvisibleClick checks the selection again.
    PopupMenu1->popup(QCursor::pos());
}

// Routes the scene's mouse and keys and the double-clicks of the two lists. Returning true stops
// Qt from handling the event further; what is not taken here goes on to the base page.
bool TFormEDMonGroup::eventFilter(QObject* watched, QEvent* event) {
    // While the page is updating, controls and record may not agree, so the scene's events are not
    // acted on here.
    if (watched == MainArea && !Updating) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* e = static_cast<QMouseEvent*>(event);
            const QPoint at = e->position().toPoint();
            // A press during a hold can only come from another button and goes to the held
            // member's handler; any other press starts a new selection.
            if (FCaptured) Dispatch([this, e] { DummyPaintBox1MouseDown(e->button()); });
            else Dispatch([this, e, at] { MainAreaMouseDown(e->button(), at, e->globalPosition().toPoint()); });
            return true;
        }
        case QEvent::MouseMove: {
            const auto* e = static_cast<QMouseEvent*>(event);
            // Moves without a held member do nothing but are still consumed.
            if (FCaptured)
                Dispatch([this, e] {
                    DummyPaintBox1MouseMove(e->position().toPoint(), e->modifiers().testFlag(Qt::ShiftModifier));
                });
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const auto* e = static_cast<QMouseEvent*>(event);
            Dispatch([this, e] { DummyPaintBox1MouseUp(e->button(), e->position().toPoint()); });
            return true;
        }
        case QEvent::KeyPress:
            // The key arrives only when the scene has the focus, which a click gives it.
            // ButtonDeleteClick does nothing without a selected member.
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
                Dispatch([this] { ButtonDeleteClick(); });
                return true;
            }
            break;
        default: break;
        }
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == MonsterList->viewport()) {
            // The first press of the double-click has already made the row current, and
            // ButtonAddClick reads that row.
            Dispatch([this] { ButtonAddClick(); });
            return true;
        }
        // Double-clicks in the mark column are left to the list, so quick clicks on a mark do not
        // change the preview terrain.
        if (watched == MarkListBox1->viewport() &&
            static_cast<QMouseEvent*>(event)->position().x() >= kMarkColumnWidth) {
            Dispatch([this] { MarkListBox1DblClick(); });
            return true;
        }
    }
    return TEntryListPage::eventFilter(watched, event);
}

} // namespace zev
