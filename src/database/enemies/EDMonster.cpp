/*
 * Puts the enemy page together from a table of rows, most of them bound to a field of the current
 * enemy, and handles in code what a row cannot express: the picture view, the two rank lists and
 * the action list. BeforeLoad corrects the record and AfterLoad points the lists and the picture
 * at it. The picture travels from LoadPicture into Picture, through DrawArea onto Board, and from
 * there to the screen in MonsterAreaPaint. Code that writes the record outside the row bindings
 * has to report the edit itself through DataChanged, as BitBtn1Click does.
 */
#include "database/enemies/EDMonster.h"

#include "database/BattlerParts.h"
#include "database/core/BattleScene.h"
#include "database/core/MonsterRules.h"
#include "database/enemies/EDMonsterAct.h"
#include "events/pickers/SelMonster.h"

#include "controls/BoardImage.h"
#include "controls/DialEdits.h"
#include "controls/EntryRowList.h"
#include "controls/FormBuilder.h"
#include "controls/MarkListBox.h"
#include "controls/OpaquePaint.h"
#include "controls/Placement.h"
#include "controls/SmartListBox.h"
#include "platform/qt/ClassicLook.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/DataBaseUtils.h"
#include "ZEV_RT/ND_Attrib.h"
#include "ZEV_RT/ND_Item.h"
#include "ZEV_RT/ND_Monster.h"
#include "ZEV_RT/ND_Status.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QStringList>

namespace zev {

namespace {

using R = TNoxMonsterItem;

// The cap handed to the action list as MaxEntries in the constructor.
constexpr int kMaxActions = 500;
// On the scale where DrawArea uses 255 for a solid picture, so 160 shows the enemy at about 63
// percent.
constexpr int kTranslucentOpacity = 160;

// Whether the enemy drops an item: its chance means nothing without one.
constexpr TMemberKey kDrops{
    .GetInt = [](const TCatalogBaseItem& r) -> int32_t { return static_cast<const R&>(r).DropItem > 0 ? 1 : 0; }};

// A repaint is enough here: MonsterAreaPaint calls DrawArea, which reads Translucent again and
// sets the opacity, so the sheet need not be reloaded. The cast holds because kRows is used by
// this page alone.
void TranslucentChanged(TEntryListPage& page) { static_cast<TFormEDMonster&>(page).MonsterArea->update(); }

// The drop item's combo lists "(无)" (id 0), then the items. The drop chance follows
// the drop item and the critical rate its check box; both still show their values
// while disabled.
// clang-format off
constexpr TPageFormRow kRows[] = {
    {TKind::SmartListBox, "DataList",     "",                   {  8,   8, 180, 420}},
    {TKind::Button,       "ButtonMax",    "",                   {  8, 432, 180,  24}},
    {TKind::GroupBox,     "GroupBox1",    "名称",               {196,   4, 160,  48}},
    {TKind::Edit,         "OverEdit1",    "",                   {  8,  20, 144,  20}, "GroupBox1", {.Bind = bind::TextEdit, .Value = Member<&TCatalogItem::Name>(), .Tag = 20, .Flags = efListLine}},
    {TKind::GroupBox,     "GroupBox2",    "敌方角色图片",       {196,  56, 160, 176}},
    {TKind::PaintBox,     "MonsterArea",  "",                   {  8,  18, 144, 120}, "GroupBox2", {.Handler = &Call<&TFormEDMonster::MonsterAreaPaint>}},
    {TKind::Button,       "BitBtn1",      "设定",               {  8, 144, 144,  24}, "GroupBox2", {.Handler = &Call<&TFormEDMonster::BitBtn1Click>}},
    {TKind::GroupBox,     "GroupBox3",    "选项",               {196, 236, 160,  84}},
    {TKind::CheckBox,     "CheckBox2",    "一般攻击经常失误",   {  8,  18, 148,  18}, "GroupBox3", {.Bind = bind::Check, .Value = Member<&R::MissOften>()}},
    {TKind::CheckBox,     "CheckBox3",    "半透明",             {  8,  38, 148,  18}, "GroupBox3", {.Bind = bind::Check, .Value = Member<&R::Translucent>(), .Handler = &TranslucentChanged}},
    {TKind::CheckBox,     "CheckBox4",    "空中飞",             {  8,  58, 148,  18}, "GroupBox3", {.Bind = bind::Check, .Value = Member<&R::Flying>()}},
    {TKind::GroupBox,     "GroupBox4",    "必杀机率",           {196, 324, 160,  48}},
    {TKind::CheckBox,     "CheckBox1",    "",                   {  8,  21,  18,  18}, "GroupBox4", {.Bind = bind::Check, .Value = Member<&R::CanCritical>()}},
    {TKind::DialEdit,     "DialEdit10",   "1..100",             { 28,  20,  60,  20}, "GroupBox4", {.Bind = bind::Dial, .Value = Member<&R::CriticalRate>(), .Enabled = WhenNot(Member<&R::CanCritical>(), 0), .Flags = efKeptEnable}},
    {TKind::Label,        "Label11",      "回中1回",            { 92,  23,  60,  14}, "GroupBox4", {.Enabled = WhenNot(Member<&R::CanCritical>(), 0), .Flags = efPlainEnable}},
    {TKind::GroupBox,     "GroupBox5",    "最大HP值",           {364,   4, 104,  44}},
    {TKind::DialEdit,     "DialEdit1",    "1..99999",           {  8,  18,  88,  20}, "GroupBox5", {.Bind = bind::Dial, .Value = Member<&R::MaxHp>()}},
    {TKind::GroupBox,     "GroupBox6",    "最大MP值",           {472,   4, 104,  44}},
    {TKind::DialEdit,     "DialEdit2",    "0..9999",            {  8,  18,  88,  20}, "GroupBox6", {.Bind = bind::Dial, .Value = Member<&R::MaxMp>()}},
    {TKind::GroupBox,     "GroupBox7",    "攻击力",             {580,   4, 104,  44}},
    {TKind::DialEdit,     "DialEdit3",    "1..999",             {  8,  18,  88,  20}, "GroupBox7", {.Bind = bind::Dial, .Value = Member<&R::Attack>()}},
    {TKind::GroupBox,     "GroupBox8",    "防御力",             {688,   4, 104,  44}},
    {TKind::DialEdit,     "DialEdit4",    "1..999",             {  8,  18,  88,  20}, "GroupBox8", {.Bind = bind::Dial, .Value = Member<&R::Defense>()}},
    {TKind::GroupBox,     "GroupBox9",    "精神力",             {364,  52, 104,  44}},
    {TKind::DialEdit,     "DialEdit5",    "1..999",             {  8,  18,  88,  20}, "GroupBox9", {.Bind = bind::Dial, .Value = Member<&R::Spirit>()}},
    {TKind::GroupBox,     "GroupBox10",   "敏捷力",             {472,  52, 104,  44}},
    {TKind::DialEdit,     "DialEdit6",    "1..999",             {  8,  18,  88,  20}, "GroupBox10", {.Bind = bind::Dial, .Value = Member<&R::Agility>()}},
    {TKind::GroupBox,     "GroupBox11",   "经验值",             {580,  52, 104,  44}},
    {TKind::DialEdit,     "DialEdit7",    "0..9999999",         {  8,  18,  88,  20}, "GroupBox11", {.Bind = bind::Dial, .Value = Member<&R::Exp>()}},
    {TKind::GroupBox,     "GroupBox12",   "金钱",               {688,  52, 104,  44}},
    {TKind::DialEdit,     "DialEdit8",    "0..999999",          {  8,  18,  88,  20}, "GroupBox12", {.Bind = bind::Dial, .Value = Member<&R::Gold>()}},
    {TKind::GroupBox,     "GroupBox13",   "物品",               {364, 100, 428,  48}},
    {TKind::ComboBox,     "ComboBox1",    "",                   {  8,  18, 160,  20}, "GroupBox13", {.Bind = bind::IdCombo, .Value = Member<&R::DropItem>(), .Tag = 0, .Rows = &ItemOrNoneRows}},
    {TKind::Label,        "Label9",       "道具出现机率",       {176,  21,  84,  14}, "GroupBox13", {.Enabled = When(&kDrops, 1), .Flags = efPlainEnable}},
    {TKind::DialEdit,     "DialEdit9",    "0..100",             {262,  18,  80,  20}, "GroupBox13", {.Bind = bind::Dial, .Value = Member<&R::DropChance>(), .Enabled = When(&kDrops, 1), .Flags = efKeptEnable}},
    {TKind::Label,        "Label10",      "%",                  {346,  21,  16,  14}, "GroupBox13", {.Enabled = When(&kDrops, 1), .Flags = efPlainEnable}},
    {TKind::GroupBox,     "GroupBox14",   "状态有效度",         {364, 152, 212, 148}},
    {TKind::MarkListBox,  "MarkListBox1", "",                   {  8,  16, 196, 124}, "GroupBox14"},
    {TKind::GroupBox,     "GroupBox15",   "属性有效度",         {580, 152, 212, 148}},
    {TKind::MarkListBox,  "MarkListBox2", "",                   {  8,  16, 196, 124}, "GroupBox15"},
    {TKind::GroupBox,     "GroupBox16",   "行动模式",           {364, 304, 428, 156}},
    {TKind::RowList,      "ListView1",    "行动内容:164\n行动条件:172\n优先度:53",{  8,  16, 412, 132}, "GroupBox16"},
};
// clang-format on

const TEntryListDecl kList{.Table = []() -> TCatalog& { return DBMonster(); },
                           .Format = 577,
                           .Memory = &DataBaseMemory().Monster,
                           .Menu = {"复制", "粘贴", "清除", "剪切", "多重复制(&C)"},
                           .MaxCaption = "变更最大值",
                           .Head = {"敌方角色", kPageWidth, kPageHeight},
                           .ListRow = RowNamed(kRows, "DataList"),
                           .MaxRow = RowNamed(kRows, "ButtonMax")};

} // namespace

// The pointer members have nullptr initialisers that run after the base constructor, so the
// controls can only be stored from this body on. Each is looked up by its row name, and a row
// renamed in kRows must be renamed here as well.
TFormEDMonster::TFormEDMonster(QWidget* owner) : TEntryListPage(owner, kList, kRows) {
    StoreControl(RowNamed(kRows, "MonsterArea"), MonsterArea);
    StoreControl(RowNamed(kRows, "DialEdit10"), DialEdit10);
    StoreControl(RowNamed(kRows, "Label11"), Label11);
    StoreControl(RowNamed(kRows, "ComboBox1"), ComboBox1);
    StoreControl(RowNamed(kRows, "Label9"), Label9);
    StoreControl(RowNamed(kRows, "DialEdit9"), DialEdit9);
    StoreControl(RowNamed(kRows, "Label10"), Label10);
    StoreControl(RowNamed(kRows, "MarkListBox1"), MarkListBox1);
    StoreControl(RowNamed(kRows, "MarkListBox2"), MarkListBox2);
    StoreControl(RowNamed(kRows, "ListView1"), ListView1);

    // The rank lists get a function instead of a record pointer because the current enemy changes
    // with the selection; a pointer taken now would go stale.
    SetUpRankLists(*this, *MarkListBox1, *MarkListBox2, [this] { return Monster(); });
    // Sends the paint box's events through eventFilter, which turns a double click into a press of
    // the picture button.
    MonsterArea->installEventFilter(this);

    ListView1->MaxEntries = kMaxActions;
    ListView1->ClipboardFormat = 569;
    // Gives the texts of one action, meant for the columns declared in the ListView1 row: content,
    // condition and priority. ActionRowTexts answers them in code page 936, so each is converted
    // before Qt shows it.
    ListView1->RowTexts = [](const TCatalogBaseItem& entry) {
        QStringList texts;
        for (const std::string& text : ActionRowTexts(static_cast<const TNoxMonsterActItem&>(entry)))
            texts << FromCp936(text);
        return texts;
    };
    // Inside the lambda EditRow is this page's method, not the list's callback of the same name.
    // Its answer tells the list which row to show, or -1 for no change.
    ListView1->EditRow = [this](int row) { return EditRow(row); };
    ListView1->Changed = [this] { DataChanged(); };
    const TRowMenuItem menu[] = {
        {"Menu_ActItemEdit",
         "编辑模式",
         {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
         TRowCommand::Edit},
        {"Menu_ActItemCut", "删除", {QKeySequence(Qt::CTRL | Qt::Key_X)}, TRowCommand::Cut},
        {"Menu_ActItemCopy", "复制", {QKeySequence(Qt::CTRL | Qt::Key_C)}, TRowCommand::Copy},
        {"Menu_ActItemDelete", "清空", {QKeySequence(Qt::Key_Delete)}, TRowCommand::Delete},
        {"Menu_ActItemPaste", "粘贴", {QKeySequence(Qt::CTRL | Qt::Key_V)}, TRowCommand::Paste},
    };
    ListView1->SetMenu(menu);
    // Comes last, once the controls are stored and the callbacks set, because AfterLoad uses
    // MarkListBox1, MarkListBox2, ListView1 and MonsterArea without checking them.
    Start();
}

TFormEDMonster::~TFormEDMonster() = default;

// Can be null when no enemy is current, which is why BeforeLoad, BitBtn1Click, LoadPicture,
// DrawArea and EditRow test the result. The cast relies on kList naming DBMonster as the page's
// table.
TNoxMonsterItem* TFormEDMonster::Monster() const { return static_cast<TNoxMonsterItem*>(Current()); }

// Ids run from 1 and the highest valid one equals Count, hence the strict comparison: with 50
// items, id 50 stays and 51 becomes 0. Zero is the "(无)" line of the combo and also turns kDrops
// off, so the chance edit and its labels are disabled while DropChance keeps its value.
void TFormEDMonster::BeforeLoad() {
    // An item id beyond the item table becomes none (written without DataChanged).
    if (TNoxMonsterItem* r = Monster(); r && r->DropItem > DBItem().Count()) r->DropItem = 0;
}

// Uses the record without a null test, so it must run only while an enemy is current.
void TFormEDMonster::AfterLoad() {
    TNoxMonsterItem* r = Monster();
    ShowRanks(*r, MarkListBox1, MarkListBox2);
    // The list works directly on the enemy's own actions, with no copy to write back. The pointer
    // has to be renewed for each enemy before Fill, or the list would go on showing and editing
    // the previous one's actions.
    ListView1->Entries = &r->Actions;
    ListView1->Fill();
    LoadPicture();
}

// Runs from the button and from a double click on the picture. The picker works on its own copies
// of the name and hue, so leaving it without OK changes nothing in the record.
void TFormEDMonster::BitBtn1Click() {
    TNoxMonsterItem* r = Monster();
    if (!r) return;
    TFormSelMonster picker(window());
    PlaceDialogNearOwner(picker, *window(), 296, 44);
    picker.FileName = r->PictureName;
    picker.Hue = r->Hue;
    if (picker.ShowModal() != mrOk) return;
    r->PictureName = picker.FileName;
    r->Hue = picker.Hue;
    // The name and hue are already in the record at this point, which LoadPicture needs because it
    // passes on only the enemy's id.
    LoadPicture();
    DataChanged();
}

// Loads the sheet by the enemy's id, or by id 0 when there is no current enemy. Call it after any
// change of PictureName or Hue; a change of Translucent needs only a repaint.
void TFormEDMonster::LoadPicture() {
    const TNoxMonsterItem* r = Monster();
    LoadMonsterSheet(Picture, r ? r->Id : 0);
    Picture.Transparent = true;
    // Brings Board up to date at once, without waiting for the paint event that update() requests.
    DrawArea();
    MonsterArea->update();
}

void TFormEDMonster::DrawArea() {
    const TNoxMonsterItem* r = Monster();
    // The size is taken afresh on every draw so that Board follows the paint box, and is held to
    // at least 1 by 1 so that a box with no extent still gives a usable board.
    Board.SetSize(std::max(MonsterArea->width(), 1), std::max(MonsterArea->height(), 1));
    Board.Fill(Picture.ColorTable[0]);
    // Set on every draw, since the check box can change Translucent while the same sheet stays
    // loaded.
    Picture.Opacity = r && r->Translucent ? kTranslucentOpacity : 255;
    // Centres the sheet by halving the spare space. In a 144 by 120 view a 96 by 80 sheet lands at
    // (24, 20), while one 160 high gets a top of -20, so the middle of an oversized sheet stays in
    // view.
    Board.DrawSheet((Board.Width() - Picture.Width()) / 2, (Board.Height() - Picture.Height()) / 2, Picture.GetBounds(),
                    Picture);
}

// Redraws Board on each paint instead of reusing the last one, which is how a new size or a
// toggled translucency reaches the screen. Without a canvas there is nothing to paint on and Board
// is left as it was.
void TFormEDMonster::MonsterAreaPaint() {
    QPainter* canvas = MonsterArea->Canvas();
    if (!canvas) return;
    DrawArea();
    canvas->drawImage(0, 0, BoardImage(Board));
}

// Only the double click on the picture is consumed; everything else goes to the base class, which
// may filter events of its own.
bool TFormEDMonster::eventFilter(QObject* watched, QEvent* event) {
    if (watched == MonsterArea && event->type() == QEvent::MouseButtonDblClick) {
        Dispatch([this] { BitBtn1Click(); });
        return true;
    }
    return TEntryListPage::eventFilter(watched, event);
}

// These four only forward, so the menu, the keys and a double click share the list's own handling
// of entries and clipboard.
void TFormEDMonster::Menu_ActItemEditClick() { ListView1->EditClick(); }
void TFormEDMonster::Menu_ActItemCutClick() { ListView1->CutClick(); }
void TFormEDMonster::Menu_ActItemPasteClick() { ListView1->PasteClick(); }
void TFormEDMonster::ListView1DblClick() { ListView1->EditClick(); }

// Edits a copy in the dialog and writes to the enemy only after OK. A row with an entry is loaded
// into the dialog first; on the empty row the dialog keeps the remembered action it was
// constructed with. An accepted edit is reported by the returned row alone, without a call to
// DataChanged here.
int TFormEDMonster::EditRow(int row) {
    TNoxMonsterItem* r = Monster();
    if (!r) return -1;
    TNoxMonsterAct& actions = r->Actions;
    const bool existing = ListView1->HasEntry(row);
    TFormEDMonsterAct dialog(window());
    PlaceDialogNearOwner(dialog, *window(), 260, 96);
    if (existing) dialog.Action.Assign(*actions.Items(row));
    const bool ok = dialog.ShowModal() == mrOk;
    if (dialog.DbChanged) DataChanged(); // switch names or counts changed, whatever the result
    if (!ok) return -1;
    // The new entry is appended only now, after OK, so a cancelled dialog leaves no blank action
    // behind.
    TNoxMonsterActItem& action = existing ? *actions.Items(row) : actions.Append();
    // The entry's own id is saved around Assign, because the dialog's action carries an id from
    // elsewhere. An entry with id 3 still has id 3 afterwards, whatever was copied in.
    const int32_t id = action.Id;
    action.Assign(dialog.Action);
    action.Id = id;
    // Looking the entry up gives the right row in both cases, the edited one or the one just
    // appended.
    return int(actions.IndexOf(&action));
}

} // namespace zev
