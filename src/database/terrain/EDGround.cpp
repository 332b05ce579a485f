#include "database/terrain/EDGround.h"

#include "controls/BoardImage.h"
#include "controls/DashBox.h"
#include "controls/EditorPaint.h"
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

#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cstdlib>

namespace zev {

namespace {

using R = TNoxGroundItem;

const TEntryListDecl kList{[]() -> TCatalog& { return DBGround(); },
                           579,
                           &DataBaseMemory().Ground,
                           {"复制", "粘贴", "删除", "剪切(&T)", "多重复制(&C)"},
                           "变更最大值"};

std::array<int32_t, 4> Rates(const R& r) { return {r.SpecialRate1, r.SpecialRate2, r.SpecialRate4, r.SpecialRate8}; }

// The key of a special kind's rate.
const TMemberKey* RateKey(int32_t kind) {
    switch (kind) {
    case 1: return Member<&R::SpecialRate1>();
    case 2: return Member<&R::SpecialRate2>();
    case 4: return Member<&R::SpecialRate4>();
    default: return Member<&R::SpecialRate8>();
    }
}

// A special kind's box: its bit; ticked, the kind's rate is brought within what the
// other set kinds leave.
TFieldBinding SpecialBox(const char* component, int32_t kind) {
    TFieldBinding b = pagebind::Bit<&R::SpecialBattles>(component, kind);
    b.After = [kind](TEntryListPage& page) {
        auto* r = static_cast<R*>(page.Current());
        if (!r || (r->SpecialBattles & kind) == 0) return;
        const TMemberKey& rate = *RateKey(kind);
        rate.SetInt(*r, ClampSpecialRate(r->SpecialBattles, Rates(*r), kind, rate.GetInt(*r)));
    };
    return b;
}

// A special kind's rate: stored within what the other set kinds leave.
TFieldBinding SpecialRate(const char* component, int32_t kind) {
    TFieldBinding b = pagebind::KeyBinding(component, RateKey(kind), {TBindKind::Dial});
    b.Filter = [kind](const TCatalogItem& item, int32_t v) {
        const auto& r = static_cast<const R&>(item);
        return ClampSpecialRate(r.SpecialBattles, Rates(r), kind, v);
    };
    return b;
}

std::vector<TFieldBinding> Bindings() {
    return {pagebind::Name("OverEdit1", 16),
            pagebind::Dial<&R::Damage>("DialEdit1"),
            pagebind::Dial<&R::EncounterRate>("DialEdit2"),
            pagebind::Check<&R::BoatPass>("CheckBox1"),
            pagebind::Check<&R::ShipPass>("CheckBox2"),
            pagebind::Check<&R::AirshipPass>("CheckBox3"),
            pagebind::Check<&R::AirshipLand>("CheckBox4"),
            pagebind::Radio<&R::CharDisplay>("RadioButton1", 0),
            pagebind::Radio<&R::CharDisplay>("RadioButton2", 1),
            pagebind::Radio<&R::CharDisplay>("RadioButton3", 2),
            pagebind::Radio<&R::CharDisplay>("RadioButton4", 3),
            pagebind::Check<&R::StepSoundOnDamage>("CheckBox18"),
            pagebind::Radio<&R::BackdropKind>("RadioButton5", 0),
            pagebind::Radio<&R::BackdropKind>("RadioButton6", 1),
            pagebind::Check<&R::BackScrollH>("CheckBox9"),
            pagebind::Check<&R::BackScrollV>("CheckBox11"),
            pagebind::Dial<&R::BackSpeedH>("DialEdit3"),
            pagebind::Dial<&R::BackSpeedV>("DialEdit6"),
            pagebind::Check<&R::FrontLayerOn>("CheckBox13"),
            pagebind::Check<&R::FrontScrollH>("CheckBox5"),
            pagebind::Check<&R::FrontScrollV>("CheckBox7"),
            pagebind::Dial<&R::FrontSpeedH>("DialEdit4"),
            pagebind::Dial<&R::FrontSpeedV>("DialEdit5"),
            SpecialBox("CheckBox15", sbFirstStrike1),
            SpecialBox("CheckBox16", sbFirstStrike2),
            SpecialBox("CheckBox17", sbPincer1),
            SpecialBox("CheckBox6", sbPincer2),
            SpecialRate("DialEdit7", 1),
            SpecialRate("DialEdit8", 2),
            SpecialRate("DialEdit9", 4),
            SpecialRate("DialEdit10", 8),
            pagebind::Radio<&R::LayoutMode>("RadioButton7", 1),
            pagebind::Radio<&R::LayoutMode>("RadioButton8", 2)};
}

constexpr int kPreviewWidth = 320, kPreviewHeight = 240;
constexpr uint16_t kWhite = 0xFFFF;
constexpr uint16_t kRed = Rgb565(31, 0, 0);

void PutPixel(const TSurface16& s, int64_t x, int64_t y, uint16_t color) {
    if (x >= 0 && y >= 0 && x < s.Width && y < s.Height) s.ScanLine(int(y))[x] = color;
}

// A line of the grid, walked along its longer axis over the board only (a damaged
// grid may lie far outside it).
void DrawSegment(const TSurface16& s, const TGridSegment& g, uint16_t color) {
    const int64_t dx = int64_t(g.X2) - g.X1, dy = int64_t(g.Y2) - g.Y1;
    if (dx == 0 && dy == 0) return PutPixel(s, g.X1, g.Y1, color);
    if (std::llabs(dx) >= std::llabs(dy)) {
        const int64_t from = std::max<int64_t>(std::min<int64_t>(g.X1, g.X2), 0);
        const int64_t to = std::min<int64_t>(std::max<int64_t>(g.X1, g.X2), s.Width - 1);
        for (int64_t x = from; x <= to; ++x) PutPixel(s, x, g.Y1 + (x - g.X1) * dy / dx, color);
    } else {
        const int64_t from = std::max<int64_t>(std::min<int64_t>(g.Y1, g.Y2), 0);
        const int64_t to = std::min<int64_t>(std::max<int64_t>(g.Y1, g.Y2), s.Height - 1);
        for (int64_t y = from; y <= to; ++y) PutPixel(s, g.X1 + (y - g.Y1) * dx / dy, y, color);
    }
}

void DrawRow(const TSurface16& s, int32_t y, uint16_t color) {
    if (y < 0 || y >= s.Height) return;
    std::fill(s.ScanLine(y), s.ScanLine(y) + s.Width, color);
}

// The sheet from its origin, as much of it as the board shows.
void DrawWhole(TCindralBoard& board, TCindralSheet& sheet) {
    const int w = std::min(sheet.Width(), board.Width()), h = std::min(sheet.Height(), board.Height());
    if (w > 0 && h > 0) board.DrawSheet(0, 0, Bounds(0, 0, w, h), sheet);
}

} // namespace

TFormEDGround::TFormEDGround(QWidget* owner) : TEntryListPage(owner, kList, Bindings()) {
    using F = TFormEDGround;
    // clang-format off
    BuildForm<F>(*this, {"地形", kPageWidth, kPageHeight}, {
        // kind               name                                caption          left top  w    h
        {TKind::SmartListBox, Stored("DataList", &F::DataList),   "",                8,   8, 180, 420},
        {TKind::Button,       "ButtonMax",                        "",                8, 432, 180,  24},
        {TKind::GroupBox,     "GroupBox1",   "名称",            196,   4, 180,  44},
        {TKind::Edit,         "OverEdit1",   "",                  8,  18, 164,  20, 0, nullptr, "GroupBox1"},
        {TKind::GroupBox,     "GroupBox2",   "伤害",            196,  52,  72,  44},
        {TKind::DialEdit,     "DialEdit1",   "-10..10",           8,  18,  56,  20, 0, nullptr, "GroupBox2"},
        {TKind::GroupBox,     "GroupBox3",   "敌方出现率",      272,  52, 104,  44},
        {TKind::DialEdit,     "DialEdit2",   "0..500,10",         8,  18,  64,  20, 0, nullptr, "GroupBox3"},
        {TKind::Label,        "Label3",      "%",                76,  21,  16,  14, 0, nullptr, "GroupBox3"},
        {TKind::GroupBox,     "GroupBox4",   "交通工具",        196, 100, 180,  98},
        {TKind::CheckBox,     "CheckBox1",   "小型船可通行",      8,  18, 164,  18, 0, nullptr, "GroupBox4"},
        {TKind::CheckBox,     "CheckBox2",   "大型船可通行",      8,  37, 164,  18, 0, nullptr, "GroupBox4"},
        {TKind::CheckBox,     "CheckBox3",   "飞行船可通行",      8,  56, 164,  18, 0, nullptr, "GroupBox4"},
        {TKind::CheckBox,     "CheckBox4",   "飞行船可降落",      8,  75, 164,  18, 0, nullptr, "GroupBox4"},
        {TKind::GroupBox,     "GroupBox5",   "角色显示",        196, 202, 180,  98},
        {TKind::RadioButton,  "RadioButton1", "正常显示",         8,  18, 164,  18, 0, nullptr, "GroupBox5"},
        {TKind::RadioButton,  "RadioButton2", "下半身半透明",     8,  37, 164,  18, 0, nullptr, "GroupBox5"},
        {TKind::RadioButton,  "RadioButton3", "下半身1/3半透明",  8,  56, 164,  18, 0, nullptr, "GroupBox5"},
        {TKind::RadioButton,  "RadioButton4", "全身半透明显示",   8,  75, 164,  18, 0, nullptr, "GroupBox5"},
        {TKind::GroupBox,     "GroupBox6",   "步行音效",        196, 304, 180,  66},
        {TKind::DashBox,      Stored("DashBox", &F::DashBox), "", 8,  18, 164,  22, 0, &F::DashBoxClick, "GroupBox6"},
        {TKind::CheckBox,     "CheckBox18",  "只有受伤时使用",    8,  44, 164,  18, 0, nullptr, "GroupBox6"},
        {TKind::GroupBox,     "GroupBox7",   "位置",            196, 374, 180,  62},
        {TKind::RadioButton,  "RadioButton7", "高中型模式",       8,  18, 164,  18, 0, nullptr, "GroupBox7"},
        {TKind::RadioButton,  "RadioButton8", "低下型模式",       8,  38, 164,  18, 0, nullptr, "GroupBox7"},
        {TKind::ScrollFrame,  Stored("ScrollFrame1", &F::ScrollFrame1), "", 384, 8, 324, 244, 0, &F::ScrollFrame1Paint},
        {TKind::Label,        Stored("DummyPaintBox1", &F::DummyPaintBox1), "", 384, 8, 0, 0},
        {TKind::GroupBox,     "GroupBox8",   "战斗背景",        384, 256, 408, 106},
        {TKind::RadioButton,  "RadioButton5", "背景",             8,  20,  56,  18, 0, nullptr, "GroupBox8"},
        {TKind::ImageButton,  Stored("BitBtn1", &F::BitBtn1), "设定...", 8, 42, 64, 24, 0, &F::BitBtn1Click, "GroupBox8"},
        {TKind::RadioButton,  "RadioButton6", "远景",             8,  76,  56,  18, 0, nullptr, "GroupBox8"},
        {TKind::GroupBox,     Stored("GroupBox9", &F::GroupBox9),   "远景(后)",         80,  12, 158,  88, 0, nullptr, "GroupBox8"},
        {TKind::ImageButton,  Stored("BitBtn2", &F::BitBtn2), "设定...", 8, 16, 64, 22, 0, &F::BitBtn2Click, "GroupBox9"},
        {TKind::CheckBox,     Stored("CheckBox9", &F::CheckBox9),   "水平回转",          8,  42,  84,  18, 0, nullptr, "GroupBox9"},
        {TKind::DialEdit,     Stored("DialEdit3", &F::DialEdit3),   "-8..8",            96,  41,  54,  20, 0, nullptr, "GroupBox9"},
        {TKind::CheckBox,     Stored("CheckBox11", &F::CheckBox11),  "垂直回转",          8,  64,  84,  18, 0, nullptr, "GroupBox9"},
        {TKind::DialEdit,     Stored("DialEdit6", &F::DialEdit6),   "-8..8",            96,  63,  54,  20, 0, nullptr, "GroupBox9"},
        {TKind::GroupBox,     Stored("GroupBox10", &F::GroupBox10),  "远景(前)",        244,  12, 158,  88, 0, nullptr, "GroupBox8"},
        {TKind::CheckBox,     Stored("CheckBox13", &F::CheckBox13),  "使用",              8,  18,  56,  18, 0, nullptr, "GroupBox10"},
        {TKind::Button,       Stored("Button1", &F::Button1), "设定...", 72, 16, 64, 22, 0, &F::Button1Click, "GroupBox10"},
        {TKind::CheckBox,     Stored("CheckBox5", &F::CheckBox5),   "水平回转",          8,  42,  84,  18, 0, nullptr, "GroupBox10"},
        {TKind::DialEdit,     Stored("DialEdit4", &F::DialEdit4),   "-8..8",            96,  41,  54,  20, 0, nullptr, "GroupBox10"},
        {TKind::CheckBox,     Stored("CheckBox7", &F::CheckBox7),   "垂直回转",          8,  64,  84,  18, 0, nullptr, "GroupBox10"},
        {TKind::DialEdit,     Stored("DialEdit5", &F::DialEdit5),   "-8..8",            96,  63,  54,  20, 0, nullptr, "GroupBox10"},
        {TKind::GroupBox,     "GroupBox11",  "先发攻击",        384, 366, 202,  70},
        {TKind::CheckBox,     "CheckBox15",  "(敌方←我方)",      8,  20, 108,  18, 0, nullptr, "GroupBox11"},
        {TKind::DialEdit,     Stored("DialEdit7", &F::DialEdit7),   "0..10000",        120,  19,  56,  20, 0, nullptr, "GroupBox11"},
        {TKind::Label,        Stored("Label7", &F::Label7),      "%",               180,  22,  14,  14, 0, nullptr, "GroupBox11"},
        {TKind::CheckBox,     "CheckBox16",  "(我方←敌方)",      8,  44, 108,  18, 0, nullptr, "GroupBox11"},
        {TKind::DialEdit,     Stored("DialEdit8", &F::DialEdit8),   "0..100",          120,  43,  56,  20, 0, nullptr, "GroupBox11"},
        {TKind::Label,        Stored("Label8", &F::Label8),      "%",               180,  46,  14,  14, 0, nullptr, "GroupBox11"},
        {TKind::GroupBox,     "GroupBox12",  "左右夹击",        590, 366, 202,  70},
        {TKind::CheckBox,     Stored("CheckBox17", &F::CheckBox17),  "(敌方←我方)",      8,  20, 108,  18, 0, nullptr, "GroupBox12"},
        {TKind::DialEdit,     Stored("DialEdit9", &F::DialEdit9),   "0..100",          120,  19,  56,  20, 0, nullptr, "GroupBox12"},
        {TKind::Label,        Stored("Label9", &F::Label9),      "%",               180,  22,  14,  14, 0, nullptr, "GroupBox12"},
        {TKind::CheckBox,     Stored("CheckBox6", &F::CheckBox6),   "(我方←敌方)",      8,  44, 108,  18, 0, nullptr, "GroupBox12"},
        {TKind::DialEdit,     Stored("DialEdit10", &F::DialEdit10),  "0..100",          120,  43,  56,  20, 0, nullptr, "GroupBox12"},
        {TKind::Label,        Stored("Label10", &F::Label10),     "%",               180,  46,  14,  14, 0, nullptr, "GroupBox12"},
    });
    // clang-format on
    // Both glyphs are 14 x 14 with their bottom-left colour transparent.
    Glyphs = std::make_unique<TImageListEx>(14, 14);
    for (const QImage& glyph : {BackdropListGlyph(), PanoramaListGlyph()})
        Glyphs->AddMasked(glyph, glyph.pixelColor(0, glyph.height() - 1));
    BitBtn1->SetImages(Glyphs.get());
    BitBtn1->SetImageIndex(0);
    BitBtn2->SetImages(Glyphs.get());
    BitBtn2->SetImageIndex(1);
    Backdrop.AutoSize = true;
    BackLayer.SetSize(kPreviewWidth, kPreviewHeight);
    FrontLayer.SetSize(kPreviewWidth, kPreviewHeight);
    FrontLayer.Transparent = true;
    Board.SetSize(kPreviewWidth, kPreviewHeight);
    ScrollFrame1->HorzScrollBar().SetVisible(false);
    ScrollFrame1->VertScrollBar().SetVisible(false);
    ScrollFrame1->SetOpaque(true);
    ScrollFrame1->viewport()->installEventFilter(this);
    connect(ScrollFrame1, &TScrollFrame::OnDblClick, this, [this] { Dispatch([this] { BitBtn1Click(); }); });
    Start();
}

TFormEDGround::~TFormEDGround() = default;

TNoxGroundItem* TFormEDGround::Ground() const { return static_cast<TNoxGroundItem*>(Current()); }

void TFormEDGround::AfterLoad() {
    const TNoxGroundItem* r = Ground();
    FDrag.Load(r->LayoutA, r->LayoutB, r->LayoutC);
    LoadSheets();
}

void TFormEDGround::LoadSheets() {
    const TNoxGroundItem* r = Ground();
    if (!r) return;
    auto load = [](TCindralSheet& sheet, const std::string& name, const char* folder) {
        sheet.LoadFromFileAt(name.empty() ? std::string() : LocateMaterialFile(name, folder, kPictureExtensions), {},
                             false);
    };
    load(Backdrop, r->BackdropName, "Backdrop");
    load(BackLayer, r->BackLayerName, "Frame");
    load(FrontLayer, r->FrontLayerName, "Frame");
    DrawPreview();
}

void TFormEDGround::UpdateView() {
    TNoxGroundItem* r = Ground();
    if (!r) return;
    TUpdating updating(*this);
    // A preset holds the grid at its values until a drag clears it.
    if (r->LayoutMode == 1 || r->LayoutMode == 2) {
        const TBattleGrid preset = TNoxBattle::PresetGrid(r->LayoutMode);
        r->LayoutA = preset.Top;
        r->LayoutB = preset.Angle;
        r->LayoutC = preset.Slant;
        FDrag.Load(preset.Top, preset.Angle, preset.Slant);
        DrawPreview();
    }
    ShowFields();
    const bool far = r->BackdropKind == 1;
    const bool front = far && r->FrontLayerOn != 0;
    BitBtn1->setEnabled(r->BackdropKind == 0);
    GroupBox9->setEnabled(far);
    EnableControls(far, {BitBtn2, CheckBox9, CheckBox11});
    EnableControls(far && r->BackScrollH != 0, {DialEdit3});
    EnableControls(far && r->BackScrollV != 0, {DialEdit6});
    GroupBox10->setEnabled(far);
    EnableControls(far, {CheckBox13});
    EnableControls(front, {Button1, CheckBox5, CheckBox7});
    EnableControls(front && r->FrontScrollH != 0, {DialEdit4});
    EnableControls(front && r->FrontScrollV != 0, {DialEdit5});
    const int32_t bits = r->SpecialBattles;
    const bool automatic = DBBattle().AutoPlacement == 1;
    EnableControls(automatic, {CheckBox17, CheckBox6});
    EnableControls((bits & sbFirstStrike1) != 0, {DialEdit7, Label7});
    EnableControls((bits & sbFirstStrike2) != 0, {DialEdit8, Label8});
    EnableControls(automatic && (bits & sbPincer1) != 0, {DialEdit9, Label9});
    EnableControls(automatic && (bits & sbPincer2) != 0, {DialEdit10, Label10});
    const QString sound = FromCp936(r->StepSound.Name);
    if (DashBox->Text() != sound) DashBox->SetText(sound);
}

void TFormEDGround::DrawPreview() {
    const TNoxGroundItem* r = Ground();
    Board.Clear();
    if (r) {
        if (r->BackdropKind != 0) {
            DrawWhole(Board, BackLayer);
            if (r->FrontLayerOn != 0) DrawWhole(Board, FrontLayer);
        } else {
            DrawWhole(Board, Backdrop);
        }
        const TSurface16 s = Board.Surface();
        const int32_t y0 = FDrag.Y0(), angle = FDrag.Angle();
        const TGridDrag::THeld held = FDrag.Held();
        DrawRow(s, GridLine(y0, angle, 33), kWhite);
        DrawRow(s, GridLine(y0, angle, 66), kWhite);
        for (const TGridSegment& side : GridSideLines(y0, angle, FDrag.Slant()))
            DrawSegment(s, side, held == TGridDrag::hSlant ? kRed : kWhite);
        DrawRow(s, y0, held == TGridDrag::hTop ? kRed : kWhite);
        DrawRow(s, FDrag.Y1(), held == TGridDrag::hBottom ? kRed : kWhite);
    }
    ScrollFrame1->viewport()->update();
}

void TFormEDGround::ScrollFrame1Paint() {
    if (QPainter* canvas = ScrollFrame1->Canvas()) canvas->drawImage(0, 0, BoardImage(Board));
}

void TFormEDGround::StoreGrid() {
    TNoxGroundItem* r = Ground();
    if (!r) return;
    r->LayoutA = FDrag.Y0();
    r->LayoutB = FDrag.Angle();
    r->LayoutC = FDrag.Slant();
}

void TFormEDGround::ScrollFrame1MouseDown(int x, int y, Qt::MouseButton button) {
    if (!Ground() || button == Qt::MiddleButton) return;
    ScrollFrame1->setFocus();
    FDrag.Press(x, y, button == Qt::LeftButton);
    DrawPreview();
}

void TFormEDGround::DummyPaintBox1MouseMove(int x, int y, bool shift) {
    TNoxGroundItem* r = Ground();
    if (!r || !FDrag.Move(x, y, shift)) return;
    r->LayoutMode = 0;
    StoreGrid();
    DrawPreview();
    DataChanged();
}

void TFormEDGround::DummyPaintBox1MouseDown(Qt::MouseButton button) {
    if (button != Qt::RightButton || !FDrag.Dragging()) return;
    FDrag.Cancel();
    StoreGrid();
    DrawPreview();
}

void TFormEDGround::DummyPaintBox1MouseUp() {
    FDrag.Release();
    DrawPreview();
}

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
            if (FDrag.Held() != TGridDrag::hNone) Dispatch([this, button] { DummyPaintBox1MouseDown(button); });
            else Dispatch([this, at, button] { ScrollFrame1MouseDown(at.x(), at.y(), button); });
            break;
        }
        case QEvent::MouseMove: {
            if (!(mouse->buttons() & Qt::LeftButton)) break;
            const QPoint at = mouse->position().toPoint();
            const bool shift = (mouse->modifiers() & Qt::ShiftModifier) != 0;
            Dispatch([this, at, shift] { DummyPaintBox1MouseMove(at.x(), at.y(), shift); });
            break;
        }
        case QEvent::MouseButtonRelease:
            if (mouse->button() == Qt::LeftButton || !mouse->buttons()) Dispatch([this] { DummyPaintBox1MouseUp(); });
            break;
        default: break;
        }
    }
    return TEntryListPage::eventFilter(watched, event);
}

template <class TPicker>
static bool RunGroundPicker(QWidget& window, TPicker& picker) {
    PlaceDialogNearOwner(picker, window, kGroundPickerLeft, kGroundPickerTop);
    return picker.ShowModal() == mrOk;
}

void TFormEDGround::BitBtn1Click() {
    TNoxGroundItem* r = Ground();
    if (!r || r->BackdropKind != 0) return;
    TFormSelBackdrop picker(window());
    picker.PictureName = r->BackdropName;
    if (!RunGroundPicker(*window(), picker)) return;
    r->BackdropName = picker.PictureName;
    LoadSheets();
    DataChanged();
}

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
    const bool picked = PickSound(*window(), r->StepSound, [this](TFormSelSound& picker) {
        picker.setWindowTitle(picker.windowTitle() + QStringLiteral(" - 步行音效"));
        PlaceDialogNearOwner(picker, *window(), kGroundPickerLeft, kGroundPickerTop);
    });
    if (!picked) return;
    DataChanged();
}

} // namespace zev
