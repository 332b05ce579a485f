/*
 * Edits one terrain record through a table of declared rows and keeps a live 320 x 240 preview of
 * its battle background with the placement grid on top. Most fields are bound to the record by
 * kRows alone; the code handles what a row can't, namely the shared limit on special battle rates,
 * the grid and the pickers. Mouse events on the preview pass through the event filter to FDrag,
 * which holds the grid during a drag, and StoreGrid copies it back to the record. The preview is
 * composed into Board first and only copied to the screen when the frame paints.
 */
#include "database/terrain/EDGround.h"

#include "controls/BoardImage.h"
#include "controls/DashBox.h"
#include "controls/FormBuilder.h"
#include "controls/ImageButton.h"
#include "controls/ImageListEx.h"
#include "controls/Placement.h"
#include "controls/ScrollFrame.h"
#include "controls/SmartListBox.h"
#include "editor/DataModule1.h"
#include "editor/SelPicture.h"
#include "editor/SelSound.h"
#include "events/pickers/SelAccessory.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Battle.h"
#include "ZEV_RT/ND_Ground.h"
#include "ZEV_RT/RuntimeData.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cstdlib>

namespace zev {

namespace {

using R = TNoxGroundItem;

// The order matters, as ClampSpecialRate gets the rates without names: they follow the rising
// suffixes 1, 2, 4, 8, which kRows pairs with sbFirstStrike1, sbFirstStrike2, sbPincer1 and
// sbPincer2.
std::array<int32_t, 4> Rates(const R& r) { return {r.SpecialRate1, r.SpecialRate2, r.SpecialRate4, r.SpecialRate8}; }

// A special kind's box (its bit of the set): ticked, the kind's rate is brought
// within what the other set kinds leave.
template <int32_t Kind, int32_t R::*Rate>
void SpecialTicked(TEntryListPage& page) {
    auto* r = static_cast<R*>(page.Current());
    // Unticking a box returns here and leaves its stored rate alone. Ticking it again starts from
    // that rate, which is then clamped because the other kinds may have grown meanwhile.
    if (!r || (r->SpecialBattles & Kind) == 0) return;
    r->*Rate = ClampSpecialRate(r->SpecialBattles, Rates(*r), Kind, r->*Rate);
}

// A special kind's rate: stored within what the other set kinds leave.
template <int32_t Kind>
int32_t SpecialRate(const TCatalogBaseItem& item, int32_t v) {
    // Used as the Filter of the rate dials. The dial's own range limits one rate by itself; this
    // step also takes the other ticked kinds into account. The new value is passed separately,
    // since the record still holds the old one.
    const auto& r = static_cast<const R&>(item);
    return ClampSpecialRate(r.SpecialBattles, Rates(r), Kind, v);
}

// The front far view in use: the background is the far view and its front layer is on.
constexpr TMemberKey kFrontLayer{.GetInt = [](const TCatalogBaseItem& item) -> int32_t {
    // Any nonzero FrontLayerOn is turned into 1, so rows can compare with When(&kFrontLayer, 1).
    // With BackdropKind 0 and FrontLayerOn 1 the result is 0: the tick is kept in the record, but
    // the front layer's controls stay disabled.
    const auto& r = static_cast<const R&>(item);
    return r.BackdropKind == 1 && r.FrontLayerOn != 0 ? 1 : 0;
}};
// The battle places actors by itself: only then do the pincer battles apply.
constexpr TMemberKey kAutoPlacement{
    .GetInt = [](const TCatalogBaseItem&) -> int32_t { return DBBattle().AutoPlacement == 1 ? 1 : 0; }};

// 0 stands for the background picture and 1 for the far view, as the Tags of RadioButton5 and
// RadioButton6 set it. The rows that depend on the choice test this same key.
constexpr TKey kBackdropKind = Member<&R::BackdropKind>();
// Four check boxes share this one field, each with its own bit as Tag, and the rates and percent
// labels test the same bits to enable themselves.
constexpr TKey kSpecialBattles = Member<&R::SpecialBattles>();

// The far views' controls follow the background's kind and their scroll boxes; the
// pincer battles follow the automatic placement, each rate its kind's bit. Check
// boxes disabled still show their tick.
// clang-format off
constexpr TPageFormRow kRows[] = {
    {TKind::SmartListBox, "DataList",       "",                   {  8,   8, 180, 420}},
    {TKind::Button,       "ButtonMax",      "",                   {  8, 432, 180,  24}},
    {TKind::GroupBox,     "GroupBox1",      "名称",               {196,   4, 180,  44}},
    {TKind::Edit,         "OverEdit1",      "",                   {  8,  18, 164,  20}, "GroupBox1", {.Bind = bind::TextEdit, .Value = Member<&TCatalogItem::Name>(), .Tag = 16, .Flags = efListLine}},
    {TKind::GroupBox,     "GroupBox2",      "伤害",               {196,  52,  72,  44}},
    {TKind::DialEdit,     "DialEdit1",      "-10..10",            {  8,  18,  56,  20}, "GroupBox2", {.Bind = bind::Dial, .Value = Member<&R::Damage>()}},
    {TKind::GroupBox,     "GroupBox3",      "敌方出现率",         {272,  52, 104,  44}},
    {TKind::DialEdit,     "DialEdit2",      "0..500,10",          {  8,  18,  64,  20}, "GroupBox3", {.Bind = bind::Dial, .Value = Member<&R::EncounterRate>()}},
    {TKind::Label,        "Label3",         "%",                  { 76,  21,  16,  14}, "GroupBox3"},
    {TKind::GroupBox,     "GroupBox4",      "交通工具",           {196, 100, 180,  98}},
    {TKind::CheckBox,     "CheckBox1",      "小型船可通行",       {  8,  18, 164,  18}, "GroupBox4", {.Bind = bind::Check, .Value = Member<&R::BoatPass>()}},
    {TKind::CheckBox,     "CheckBox2",      "大型船可通行",       {  8,  37, 164,  18}, "GroupBox4", {.Bind = bind::Check, .Value = Member<&R::ShipPass>()}},
    {TKind::CheckBox,     "CheckBox3",      "飞行船可通行",       {  8,  56, 164,  18}, "GroupBox4", {.Bind = bind::Check, .Value = Member<&R::AirshipPass>()}},
    {TKind::CheckBox,     "CheckBox4",      "飞行船可降落",       {  8,  75, 164,  18}, "GroupBox4", {.Bind = bind::Check, .Value = Member<&R::AirshipLand>()}},
    {TKind::GroupBox,     "GroupBox5",      "角色显示",           {196, 202, 180,  98}},
    {TKind::RadioButton,  "RadioButton1",   "正常显示",           {  8,  18, 164,  18}, "GroupBox5", {.Bind = bind::Radio, .Value = Member<&R::CharDisplay>(), .Tag = 0}},
    {TKind::RadioButton,  "RadioButton2",   "下半身半透明",       {  8,  37, 164,  18}, "GroupBox5", {.Bind = bind::Radio, .Value = Member<&R::CharDisplay>(), .Tag = 1}},
    {TKind::RadioButton,  "RadioButton3",   "下半身1/3半透明",    {  8,  56, 164,  18}, "GroupBox5", {.Bind = bind::Radio, .Value = Member<&R::CharDisplay>(), .Tag = 2}},
    {TKind::RadioButton,  "RadioButton4",   "全身半透明显示",     {  8,  75, 164,  18}, "GroupBox5", {.Bind = bind::Radio, .Value = Member<&R::CharDisplay>(), .Tag = 3}},
    {TKind::GroupBox,     "GroupBox6",      "步行音效",           {196, 304, 180,  66}},
    {TKind::DashBox,      "DashBox",        "",                   {  8,  18, 164,  22}, "GroupBox6", {.Handler = &Call<&TFormEDGround::DashBoxClick>}},
    {TKind::CheckBox,     "CheckBox18",     "只有受伤时使用",     {  8,  44, 164,  18}, "GroupBox6", {.Bind = bind::Check, .Value = Member<&R::StepSoundOnDamage>()}},
    {TKind::GroupBox,     "GroupBox7",      "位置",               {196, 374, 180,  62}},
    {TKind::RadioButton,  "RadioButton7",   "高中型模式",         {  8,  18, 164,  18}, "GroupBox7", {.Bind = bind::Radio, .Value = Member<&R::LayoutMode>(), .Tag = 1}},
    {TKind::RadioButton,  "RadioButton8",   "低下型模式",         {  8,  38, 164,  18}, "GroupBox7", {.Bind = bind::Radio, .Value = Member<&R::LayoutMode>(), .Tag = 2}},
    {TKind::ScrollFrame,  "ScrollFrame1",   "",                   {384,   8, 324, 244}, nullptr, {.Handler = &Call<&TFormEDGround::ScrollFrame1Paint>}},
    {TKind::Label,        "DummyPaintBox1", "",                   {384,   8,   0,   0}},
    {TKind::GroupBox,     "GroupBox8",      "战斗背景",           {384, 256, 408, 106}},
    {TKind::RadioButton,  "RadioButton5",   "背景",               {  8,  20,  56,  18}, "GroupBox8", {.Bind = bind::Radio, .Value = kBackdropKind, .Tag = 0}},
    {TKind::ImageButton,  "BitBtn1",        "设定...",            {  8,  42,  64,  24}, "GroupBox8", {.Enabled = When(kBackdropKind, 0), .Flags = efPlainEnable, .Handler = &Call<&TFormEDGround::BitBtn1Click>}},
    {TKind::RadioButton,  "RadioButton6",   "远景",               {  8,  76,  56,  18}, "GroupBox8", {.Bind = bind::Radio, .Value = kBackdropKind, .Tag = 1}},
    {TKind::GroupBox,     "GroupBox9",      "远景(后)",           { 80,  12, 158,  88}, "GroupBox8", {.Enabled = When(kBackdropKind, 1), .Flags = efPlainEnable}},
    {TKind::ImageButton,  "BitBtn2",        "设定...",            {  8,  16,  64,  22}, "GroupBox9", {.Enabled = When(kBackdropKind, 1), .Handler = &Call<&TFormEDGround::BitBtn2Click>}},
    {TKind::CheckBox,     "CheckBox9",      "水平回转",           {  8,  42,  84,  18}, "GroupBox9", {.Bind = bind::Check, .Value = Member<&R::BackScrollH>(), .Enabled = When(kBackdropKind, 1), .Flags = efPlainEnable}},
    {TKind::DialEdit,     "DialEdit3",      "-8..8",              { 96,  41,  54,  20}, "GroupBox9", {.Bind = bind::Dial, .Value = Member<&R::BackSpeedH>(), .Enabled = When(kBackdropKind, 1).AndNot(Member<&R::BackScrollH>(), 0)}},
    {TKind::CheckBox,     "CheckBox11",     "垂直回转",           {  8,  64,  84,  18}, "GroupBox9", {.Bind = bind::Check, .Value = Member<&R::BackScrollV>(), .Enabled = When(kBackdropKind, 1), .Flags = efPlainEnable}},
    {TKind::DialEdit,     "DialEdit6",      "-8..8",              { 96,  63,  54,  20}, "GroupBox9", {.Bind = bind::Dial, .Value = Member<&R::BackSpeedV>(), .Enabled = When(kBackdropKind, 1).AndNot(Member<&R::BackScrollV>(), 0)}},
    {TKind::GroupBox,     "GroupBox10",     "远景(前)",           {244,  12, 158,  88}, "GroupBox8", {.Enabled = When(kBackdropKind, 1), .Flags = efPlainEnable}},
    {TKind::CheckBox,     "CheckBox13",     "使用",               {  8,  18,  56,  18}, "GroupBox10", {.Bind = bind::Check, .Value = Member<&R::FrontLayerOn>(), .Enabled = When(kBackdropKind, 1), .Flags = efPlainEnable}},
    {TKind::Button,       "Button1",        "设定...",            { 72,  16,  64,  22}, "GroupBox10", {.Enabled = When(&kFrontLayer, 1), .Handler = &Call<&TFormEDGround::Button1Click>}},
    {TKind::CheckBox,     "CheckBox5",      "水平回转",           {  8,  42,  84,  18}, "GroupBox10", {.Bind = bind::Check, .Value = Member<&R::FrontScrollH>(), .Enabled = When(&kFrontLayer, 1), .Flags = efPlainEnable}},
    {TKind::DialEdit,     "DialEdit4",      "-8..8",              { 96,  41,  54,  20}, "GroupBox10", {.Bind = bind::Dial, .Value = Member<&R::FrontSpeedH>(), .Enabled = When(&kFrontLayer, 1).AndNot(Member<&R::FrontScrollH>(), 0)}},
    {TKind::CheckBox,     "CheckBox7",      "垂直回转",           {  8,  64,  84,  18}, "GroupBox10", {.Bind = bind::Check, .Value = Member<&R::FrontScrollV>(), .Enabled = When(&kFrontLayer, 1), .Flags = efPlainEnable}},
    {TKind::DialEdit,     "DialEdit5",      "-8..8",              { 96,  63,  54,  20}, "GroupBox10", {.Bind = bind::Dial, .Value = Member<&R::FrontSpeedV>(), .Enabled = When(&kFrontLayer, 1).AndNot(Member<&R::FrontScrollV>(), 0)}},
    {TKind::GroupBox,     "GroupBox11",     "先发攻击",           {384, 366, 202,  70}},
    {TKind::CheckBox,     "CheckBox15",     "(敌方←我方)",       {  8,  20, 108,  18}, "GroupBox11", {.Bind = bind::Check, .Value = kSpecialBattles, .Tag = sbFirstStrike1, .Handler = &SpecialTicked<sbFirstStrike1, &R::SpecialRate1>}},
    {TKind::DialEdit,     "DialEdit7",      "0..10000",           {120,  19,  56,  20}, "GroupBox11", {.Bind = bind::Dial, .Value = Member<&R::SpecialRate1>(), .Enabled = WhenBit(kSpecialBattles, sbFirstStrike1), .Filter = &SpecialRate<sbFirstStrike1>}},
    {TKind::Label,        "Label7",         "%",                  {180,  22,  14,  14}, "GroupBox11", {.Enabled = WhenBit(kSpecialBattles, sbFirstStrike1)}},
    {TKind::CheckBox,     "CheckBox16",     "(我方←敌方)",       {  8,  44, 108,  18}, "GroupBox11", {.Bind = bind::Check, .Value = kSpecialBattles, .Tag = sbFirstStrike2, .Handler = &SpecialTicked<sbFirstStrike2, &R::SpecialRate2>}},
    {TKind::DialEdit,     "DialEdit8",      "0..100",             {120,  43,  56,  20}, "GroupBox11", {.Bind = bind::Dial, .Value = Member<&R::SpecialRate2>(), .Enabled = WhenBit(kSpecialBattles, sbFirstStrike2), .Filter = &SpecialRate<sbFirstStrike2>}},
    {TKind::Label,        "Label8",         "%",                  {180,  46,  14,  14}, "GroupBox11", {.Enabled = WhenBit(kSpecialBattles, sbFirstStrike2)}},
    {TKind::GroupBox,     "GroupBox12",     "左右夹击",           {590, 366, 202,  70}},
    {TKind::CheckBox,     "CheckBox17",     "(敌方←我方)",       {  8,  20, 108,  18}, "GroupBox12", {.Bind = bind::Check, .Value = kSpecialBattles, .Tag = sbPincer1, .Enabled = When(&kAutoPlacement, 1), .Flags = efPlainEnable, .Handler = &SpecialTicked<sbPincer1, &R::SpecialRate4>}},
    {TKind::DialEdit,     "DialEdit9",      "0..100",             {120,  19,  56,  20}, "GroupBox12", {.Bind = bind::Dial, .Value = Member<&R::SpecialRate4>(), .Enabled = When(&kAutoPlacement, 1).AndBit(kSpecialBattles, sbPincer1), .Filter = &SpecialRate<sbPincer1>}},
    {TKind::Label,        "Label9",         "%",                  {180,  22,  14,  14}, "GroupBox12", {.Enabled = When(&kAutoPlacement, 1).AndBit(kSpecialBattles, sbPincer1)}},
    {TKind::CheckBox,     "CheckBox6",      "(我方←敌方)",       {  8,  44, 108,  18}, "GroupBox12", {.Bind = bind::Check, .Value = kSpecialBattles, .Tag = sbPincer2, .Enabled = When(&kAutoPlacement, 1), .Flags = efPlainEnable, .Handler = &SpecialTicked<sbPincer2, &R::SpecialRate8>}},
    {TKind::DialEdit,     "DialEdit10",     "0..100",             {120,  43,  56,  20}, "GroupBox12", {.Bind = bind::Dial, .Value = Member<&R::SpecialRate8>(), .Enabled = When(&kAutoPlacement, 1).AndBit(kSpecialBattles, sbPincer2), .Filter = &SpecialRate<sbPincer2>}},
    {TKind::Label,        "Label10",        "%",                  {180,  46,  14,  14}, "GroupBox12", {.Enabled = When(&kAutoPlacement, 1).AndBit(kSpecialBattles, sbPincer2)}},
};
// clang-format on

const TEntryListDecl kList{.Table = []() -> TCatalog& { return DBGround(); },
                           .Format = 579,
                           .Memory = &DataBaseMemory().Ground,
                           .Menu = {"复制", "粘贴", "删除", "剪切(&T)", "多重复制(&C)"},
                           .MaxCaption = "变更最大值",
                           .Head = {"地形", kPageWidth, kPageHeight},
                           .ListRow = RowNamed(kRows, "DataList"),
                           .MaxRow = RowNamed(kRows, "ButtonMax")};

// The size of Board and of both far view sheets. ScrollFrame1 is declared 324 x 244, four pixels
// more each way; the board is painted at (0, 0) of its viewport, so mouse positions there are
// board pixels without conversion.
constexpr int kPreviewWidth = 320, kPreviewHeight = 240;
constexpr uint16_t kWhite = 0xFFFF;
// 31 is the largest value of the five red bits in a 5-6-5 pixel.
constexpr uint16_t kRed = Rgb565(31, 0, 0);

// Coordinates come in as 64-bit values and are tested before the cast to int, so a far-off point
// is dropped and can't wrap round into the board.
void PutPixel(const TSurface16& s, int64_t x, int64_t y, uint16_t color) {
    if (x >= 0 && y >= 0 && x < s.Width && y < s.Height) s.ScanLine(int(y))[x] = color;
}

// A line of the grid, walked along its longer axis over the board only (a damaged
// grid may lie far outside it).
void DrawSegment(const TSurface16& s, const TGridSegment& g, uint16_t color) {
    // The ends are widened before subtracting, so the difference of two distant coordinates
    // doesn't overflow 32 bits.
    const int64_t dx = int64_t(g.X2) - g.X1, dy = int64_t(g.Y2) - g.Y1;
    // A segment of one point is drawn here; past this line the longer axis has a nonzero length,
    // and the divisions below rely on that.
    if (dx == 0 && dy == 0) return PutPixel(s, g.X1, g.Y1, color);
    // Stepping along the longer axis gives one pixel per step and leaves no gaps. For (10, 5) to
    // (14, 7), dx is 4 and dy is 2, so x = 10, 11, 12, 13, 14 gives y = 5, 5, 6, 6, 7, the
    // division dropping the fraction.
    if (std::llabs(dx) >= std::llabs(dy)) {
        // Only the range walked is clipped: x from -100 to 1000 becomes 0 to 319 on the preview.
        // The slope is still measured from X1, so clipping doesn't bend the line. A segment wholly
        // to one side gives from > to and draws nothing, and PutPixel drops points above or below
        // the board.
        const int64_t from = std::max<int64_t>(std::min<int64_t>(g.X1, g.X2), 0);
        const int64_t to = std::min<int64_t>(std::max<int64_t>(g.X1, g.X2), s.Width - 1);
        for (int64_t x = from; x <= to; ++x) PutPixel(s, x, g.Y1 + (x - g.X1) * dy / dx, color);
    } else {
        // The same walk with the axes exchanged, for steep lines. From (10, 0) to (12, 4), y = 0,
        // 1, 2, 3, 4 gives x = 10, 10, 11, 11, 12.
        const int64_t from = std::max<int64_t>(std::min<int64_t>(g.Y1, g.Y2), 0);
        const int64_t to = std::min<int64_t>(std::max<int64_t>(g.Y1, g.Y2), s.Height - 1);
        for (int64_t y = from; y <= to; ++y) PutPixel(s, g.X1 + (y - g.Y1) * dx / dy, y, color);
    }
}

// Fills the full width of the board. A row outside it is skipped before ScanLine is asked for its
// address.
void DrawRow(const TSurface16& s, int32_t y, uint16_t color) {
    if (y < 0 || y >= s.Height) return;
    std::fill(s.ScanLine(y), s.ScanLine(y) + s.Width, color);
}

// The sheet from its origin, as much of it as the board shows.
void DrawWhole(TCindralBoard& board, TCindralSheet& sheet) {
    // The smaller of the two sizes is used, without scaling: a 640 x 480 picture shows its top
    // left 320 x 240, and a smaller one leaves the rest of the board as it was. A sheet of zero
    // width or height is skipped.
    const int w = std::min(sheet.Width(), board.Width()), h = std::min(sheet.Height(), board.Height());
    if (w > 0 && h > 0) board.DrawSheet(0, 0, Bounds(0, 0, w, h), sheet);
}

} // namespace

// The base gets the list and the row table, and StoreControl then fetches by row name the controls
// that the code below needs as pointers. A row renamed in kRows must be renamed here too. Start
// stays last, after the pointers, glyphs, boards and event filter are in place.
TFormEDGround::TFormEDGround(QWidget* owner) : TEntryListPage(owner, kList, kRows) {
    StoreControl(RowNamed(kRows, "DashBox"), DashBox);
    StoreControl(RowNamed(kRows, "ScrollFrame1"), ScrollFrame1);
    StoreControl(RowNamed(kRows, "DummyPaintBox1"), DummyPaintBox1);
    StoreControl(RowNamed(kRows, "BitBtn1"), BitBtn1);
    StoreControl(RowNamed(kRows, "BitBtn2"), BitBtn2);
    StoreControl(RowNamed(kRows, "Button1"), Button1);
    // Both glyphs are 14 x 14 with their bottom-left colour transparent.
    Glyphs = std::make_unique<TImageListEx>(14, 14);
    // The order of the list fixes the image numbers used below: 0 for the background's glyph on
    // BitBtn1, 1 for the far view's on BitBtn2.
    for (const QImage& glyph : {BackdropListGlyph(), PanoramaListGlyph()})
        Glyphs->AddMasked(glyph, glyph.pixelColor(0, glyph.height() - 1));
    BitBtn1->SetImages(Glyphs.get());
    BitBtn1->SetImageIndex(0);
    BitBtn2->SetImages(Glyphs.get());
    BitBtn2->SetImageIndex(1);
    Backdrop.AutoSize = true;
    BackLayer.SetSize(kPreviewWidth, kPreviewHeight);
    FrontLayer.SetSize(kPreviewWidth, kPreviewHeight);
    // The front layer is drawn over the back one, so it has to let it show through.
    FrontLayer.Transparent = true;
    Board.SetSize(kPreviewWidth, kPreviewHeight);
    ScrollFrame1->HorzScrollBar().SetVisible(false);
    ScrollFrame1->VertScrollBar().SetVisible(false);
    ScrollFrame1->SetOpaque(true);
    // In a Qt scroll area the mouse events go to the viewport and not to the frame, so the filter
    // is installed there.
    ScrollFrame1->viewport()->installEventFilter(this);
    // A double click on the preview acts like BitBtn1, whatever background kind is set;
    // BitBtn1Click itself turns the call away when the far view is in use.
    connect(ScrollFrame1, &TScrollFrame::OnDblClick, this, [this] { Dispatch([this] { BitBtn1Click(); }); });
    Start();
}

// Defaulted here, where ImageListEx.h is included: destroying what Glyphs owns needs the complete
// type.
TFormEDGround::~TFormEDGround() = default;

// The cast holds because kList takes its records from DBGround. With no current record the null
// pointer passes through, and callers test for it.
TNoxGroundItem* TFormEDGround::Ground() const { return static_cast<TNoxGroundItem*>(Current()); }

// FDrag must get the record's grid before LoadSheets, which ends by drawing the preview from
// FDrag. In the other order the preview would show the previous record's grid.
void TFormEDGround::AfterLoad() {
    const TNoxGroundItem* r = Ground();
    FDrag.Load(r->LayoutA, r->LayoutB, r->LayoutC);
    LoadSheets();
}

// All three pictures are loaded whichever background kind is set, so DrawPreview can choose
// between them without touching files. The pickers call this after changing a name.
void TFormEDGround::LoadSheets() {
    const TNoxGroundItem* r = Ground();
    if (!r) return;
    auto load = [](TCindralSheet& sheet, const std::string& name, const char* folder) {
        // An empty name skips the folder search and passes on an empty path.
        sheet.LoadFromFileAt(name.empty() ? std::string() : LocateMaterialFile(name, folder, kPictureExtensions), {},
                             false);
    };
    load(Backdrop, r->BackdropName, "Backdrop");
    // Both far view layers come from the Frame folder; only the background picture comes from
    // Backdrop.
    load(BackLayer, r->BackLayerName, "Frame");
    load(FrontLayer, r->FrontLayerName, "Frame");
    DrawPreview();
}

void TFormEDGround::UpdateView() {
    TNoxGroundItem* r = Ground();
    if (!r) return;
    // The guard lives until the function returns, so the change to DashBox below is covered as
    // well.
    TUpdating updating(*this);
    // A preset holds the grid at its values until a drag clears it.
    if (r->LayoutMode == 1 || r->LayoutMode == 2) {
        // The preset is written to the record and to FDrag alike. If only the record got it, the
        // preview would still draw the old grid and the next drag would start from that and store
        // it. With LayoutMode 0 this block is skipped and the grid stays as dragged.
        const TBattleGrid preset = TNoxBattle::PresetGrid(r->LayoutMode);
        r->LayoutA = preset.Top;
        r->LayoutB = preset.Angle;
        r->LayoutC = preset.Slant;
        FDrag.Load(preset.Top, preset.Angle, preset.Slant);
        DrawPreview();
    }
    // The text is set only when it differs, which spares the control a needless change on each
    // refresh.
    const QString sound = FromCp936(r->StepSound.Name);
    if (DashBox->Text() != sound) DashBox->SetText(sound);
}

// Composes the preview from back to front: picture, inner rows, sides, then top and bottom. It
// reads the grid from FDrag and not from the record, so FDrag has to be up to date before the
// call. Without a record the board is just cleared.
void TFormEDGround::DrawPreview() {
    const TNoxGroundItem* r = Ground();
    Board.Clear();
    if (r) {
        if (r->BackdropKind != 0) {
            // The back layer goes first; drawn second, it would cover the front one.
            DrawWhole(Board, BackLayer);
            if (r->FrontLayerOn != 0) DrawWhole(Board, FrontLayer);
        } else {
            DrawWhole(Board, Backdrop);
        }
        const TSurface16 s = Board.Surface();
        const int32_t y0 = FDrag.Y0(), angle = FDrag.Angle();
        const TGridDrag::THeld held = FDrag.Held();
        // The two inner rows follow from the top and the angle and can't be held themselves, so
        // they stay white. The sides, top and bottom turn red while held.
        DrawRow(s, GridLine(y0, angle, 33), kWhite);
        DrawRow(s, GridLine(y0, angle, 66), kWhite);
        for (const TGridSegment& side : GridSideLines(y0, angle, FDrag.Slant()))
            DrawSegment(s, side, held == TGridDrag::hSlant ? kRed : kWhite);
        // Top and bottom are drawn after the sides, so their colour wins where the lines meet.
        DrawRow(s, y0, held == TGridDrag::hTop ? kRed : kWhite);
        DrawRow(s, FDrag.Y1(), held == TGridDrag::hBottom ? kRed : kWhite);
    }
    // This only asks for a repaint; the board reaches the screen later, through ScrollFrame1Paint.
    ScrollFrame1->viewport()->update();
}

// Copies the finished board and computes nothing, so repaints caused by the window system stay
// cheap. When the frame has no canvas, nothing is drawn.
void TFormEDGround::ScrollFrame1Paint() {
    if (QPainter* canvas = ScrollFrame1->Canvas()) canvas->drawImage(0, 0, BoardImage(Board));
}

// The reverse of FDrag.Load, with the same order of fields: A is the top, B the angle, C the
// slant. LayoutMode isn't touched, so a caller that leaves a preset has to clear it itself.
void TFormEDGround::StoreGrid() {
    TNoxGroundItem* r = Ground();
    if (!r) return;
    r->LayoutA = FDrag.Y0();
    r->LayoutB = FDrag.Angle();
    r->LayoutC = FDrag.Slant();
}

// Handles a press while no line is held. The middle button is ignored, and FDrag is told whether
// the left one was used. The record isn't changed yet; the redraw shows the line now held in red.
void TFormEDGround::ScrollFrame1MouseDown(int x, int y, Qt::MouseButton button) {
    if (!Ground() || button == Qt::MiddleButton) return;
    ScrollFrame1->setFocus();
    FDrag.Press(x, y, button == Qt::LeftButton);
    DrawPreview();
}

void TFormEDGround::DummyPaintBox1MouseMove(int x, int y, bool shift) {
    TNoxGroundItem* r = Ground();
    // When Move reports no change, the mode, the record and the preview stay as they are, and
    // DataChanged isn't called.
    if (!r || !FDrag.Move(x, y, shift)) return;
    // A dragged grid is no preset: the preset's radio goes out.
    r->LayoutMode = 0;
    // LayoutMode has to be 0 by now: ShowFields shows the record's values, and as long as the mode
    // is 1 or 2 UpdateView loads the preset over FDrag, which would throw the drag away.
    ShowFields();
    StoreGrid();
    DrawPreview();
    DataChanged();
}

// A right press during a drag calls it off. The moves have already written their grids to the
// record, so cancelling FDrag alone isn't enough and StoreGrid has to copy its grid back once
// more.
void TFormEDGround::DummyPaintBox1MouseDown(Qt::MouseButton button) {
    if (button != Qt::RightButton || !FDrag.Dragging()) return;
    FDrag.Cancel();
    StoreGrid();
    DrawPreview();
}

// Nothing is stored here, since each effective move has done so already. The redraw takes the red
// off the released line.
void TFormEDGround::DummyPaintBox1MouseUp() {
    FDrag.Release();
    DrawPreview();
}

// Turns raw viewport events into the page's mouse methods. Positions, buttons and modifiers are
// copied into the lambdas, so these don't depend on the event object.
bool TFormEDGround::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool mouseEvent =
        type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease;
    if (watched == ScrollFrame1->viewport() && mouseEvent) {
        // Only mouse events reach the cast.
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        switch (type) {
        case QEvent::MouseButtonPress: {
            const QPoint at = mouse->position().toPoint();
            const Qt::MouseButton button = mouse->button();
            // With a line already held, the press comes from a second button and can only cancel;
            // otherwise it may take hold of a line.
            if (FDrag.Held() != TGridDrag::hNone) Dispatch([this, button] { DummyPaintBox1MouseDown(button); });
            else Dispatch([this, at, button] { ScrollFrame1MouseDown(at.x(), at.y(), button); });
            break;
        }
        case QEvent::MouseMove: {
            // A move event carries no button of its own, so the set of pressed buttons is tested.
            // Moves without the left button don't reach FDrag.
            if (!(mouse->buttons() & Qt::LeftButton)) break;
            const QPoint at = mouse->position().toPoint();
            const bool shift = (mouse->modifiers() & Qt::ShiftModifier) != 0;
            Dispatch([this, at, shift] { DummyPaintBox1MouseMove(at.x(), at.y(), shift); });
            break;
        }
        case QEvent::MouseButtonRelease:
            // The drag ends when the left button goes up or when no button is left down. Releasing
            // the right button with the left still held matches neither, so the drag isn't ended
            // by it.
            if (mouse->button() == Qt::LeftButton || !mouse->buttons()) Dispatch([this] { DummyPaintBox1MouseUp(); });
            break;
        default: break;
        }
    }
    // Handled mouse events are passed on too; this filter doesn't swallow them, and the base class
    // decides the result.
    return TEntryListPage::eventFilter(watched, event);
}

// Shared by the background and far view pickers: places the dialog at the common offset and
// returns true only for OK, so closing it in another way leaves the record as it was.
template <class TPicker>
static bool RunGroundPicker(QWidget& window, TPicker& picker) {
    PlaceDialogNearOwner(picker, window, kGroundPickerLeft, kGroundPickerTop);
    return picker.ShowModal() == mrOk;
}

void TFormEDGround::BitBtn1Click() {
    TNoxGroundItem* r = Ground();
    // The kind is tested here and not just by the button's Enabled rule, because a double click on
    // the preview also leads here.
    if (!r || r->BackdropKind != 0) return;
    TFormSelBackdrop picker(window());
    picker.PictureName = r->BackdropName;
    if (!RunGroundPicker(*window(), picker)) return;
    // The name is stored before LoadSheets, which reads it from the record to fetch the new
    // picture and redraw.
    r->BackdropName = picker.PictureName;
    LoadSheets();
    DataChanged();
}

// Picks the far view's back layer. The picker opens on the stored name, and that is replaced only
// after OK.
void TFormEDGround::BitBtn2Click() {
    TNoxGroundItem* r = Ground();
    if (!r) return;
    TFormSelAccessory picker(window());
    picker.FileName = r->BackLayerName;
    if (!RunGroundPicker(*window(), picker)) return;
    r->BackLayerName = picker.FileName;
    LoadSheets();
    DataChanged();
}

// The same steps for the front layer, stored in FrontLayerName.
void TFormEDGround::Button1Click() {
    TNoxGroundItem* r = Ground();
    if (!r) return;
    TFormSelAccessory picker(window());
    picker.FileName = r->FrontLayerName;
    if (!RunGroundPicker(*window(), picker)) return;
    r->FrontLayerName = picker.FileName;
    LoadSheets();
    DataChanged();
}

void TFormEDGround::DashBoxClick() {
    TNoxGroundItem* r = Ground();
    if (!r) return;
    // PickSound works on the record's StepSound and runs the lambda to set the title and position
    // of its dialog. DashBox isn't written here; UpdateView copies the sound's name to it.
    const bool picked = PickSound(*window(), r->StepSound, [this](TFormSelSound& picker) {
        picker.setWindowTitle(picker.windowTitle() + QStringLiteral(" - 步行音效"));
        PlaceDialogNearOwner(picker, *window(), kGroundPickerLeft, kGroundPickerTop);
    });
    if (!picked) return;
    DataChanged();
}

} // namespace zev
