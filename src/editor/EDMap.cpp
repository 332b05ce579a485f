#include "editor/EDMap.h"

#include "ZEV_RT/EditorUtils.h"
#include "ZEV_RT/ND_ChipSet.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/RuntimeData.h"
#include "controls/BoardImage.h"
#include "controls/DashBox.h"
#include "controls/DialEdits.h"
#include "controls/FakeGroupBox.h"
#include "controls/FieldBinding.h"
#include "controls/FormBuilder.h"
#include "controls/ScrollFrame.h"
#include "editor/EncounterList.h"
#include "editor/SelMap.h"
#include "editor/SelMusic.h"
#include "editor/SelPicture.h"
#include "editor/core/ChipSelector.h"
#include "editor/core/MapEditor.h"
#include "platform/qt/Help.h"
#include "platform/qt/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include <cstdio>

namespace zev {

namespace {

using P = TMapProperties;

// The value each dial edit edits, DialEdit1 .. DialEdit7 (bound as dial edits).
constexpr int32_t P::*kDials[] = {
    &P::MapWidth,       &P::MapHeight, &P::EncounterSteps, &P::PanoramaSpeedH,
    &P::PanoramaSpeedV, &P::RoomWidth, &P::RoomHeight,
};
static_assert(std::size(kDials) == std::tuple_size_v<decltype(TFormEDMap::DialEdits)>);

// The flag each check box sets, CheckBox1 .. CheckBox12 (bound as check boxes).
constexpr bool P::*kChecks[] = {
    &P::PanoramaUsed,        &P::PanoramaLoopH, &P::PanoramaAutoScrollH, &P::PanoramaLoopV,
    &P::PanoramaAutoScrollV, &P::GeneratorUsed, &P::SurroundWithWall,    &P::UseWallHigh,
    &P::UseFloorB,           &P::UseFloorC,     &P::UseObstacleB,        &P::UseObstacleC,
};
static_assert(std::size(kChecks) == std::tuple_size_v<decltype(TFormEDMap::CheckBoxes)>);
enum { kCheckPanorama = 0, kCheckAutoH = 2, kCheckAutoV = 4 };

// The radio button groups: their buttons in RadioButtons (First, in Tag order) and the
// value the checked one's Tag is stored in (a byte of the tree item or a number of
// the map record); each button is bound as a radio button standing for its Tag.
struct TRadioField {
    int First, Count;
    uint8_t P::*Byte;
    int32_t P::*Int;
};
const TRadioField kRadios[] = {
    {0, 3, &P::MusicType, nullptr},      // RadioButtonA1 .. A3
    {3, 3, &P::BackdropType, nullptr},   // RadioButtonB1 .. B3
    {6, 3, &P::Teleport, nullptr},       // RadioButtonC1 .. C3
    {9, 3, &P::Escape, nullptr},         // RadioButtonD1 .. D3
    {12, 3, &P::Save, nullptr},          // RadioButtonE1 .. E3
    {15, 4, nullptr, &P::GeneratorMode}, // RadioButtonF1 .. F4
    {19, 2, nullptr, &P::PassageWidth},  // RadioButtonG1, G2
};
// The first five groups are the tree item's choices that may follow the parent map.
constexpr int kInheritedChoices = 5;

// The slots with a "使用" box of their own (CheckBox8 .. CheckBox12); the others are
// always used.
constexpr bool kSlotOptional[kSlotCount] = {false, false, true, false, true, true, false, true, true};

void FillBoard(TCindralBoard& board, const QColor& colour) {
    const uint16_t pixel = Rgb565(colour.red() >> 3, colour.green() >> 2, colour.blue() >> 3);
    for (int y = 0; y < board.Height(); ++y) std::fill(board.ScanLine(y), board.ScanLine(y) + board.Width(), pixel);
}

void DrawBoard(QPainter& painter, TCindralBoard& board) { painter.drawImage(0, 0, BoardImage(board)); }

} // namespace

TFormEDMap::TFormEDMap(QWidget* owner, TChipSelector* palette) : TFormNoxBase(owner), Owner(owner), Palette(palette) {
    using F = TFormEDMap;
    // clang-format off
    BuildForm<F>(*this, {"建立新地图", 882, 529}, {
        // kind                name              caption              left top   w    h  flags    handler             parent
        {TKind::GroupBox,    "GroupBox1",       "名称",                 8,   4, 184,  46},
        {TKind::Edit,        Stored("OverEdit1", &F::OverEdit1), "",                    10,  18, 164,  20, 0, nullptr,           "GroupBox1"},
        {TKind::GroupBox,    "GroupBox2",       "元件设定",             8,  54, 184,  46},
        {TKind::ComboBox,    Stored("ComboBox1", &F::ComboBox1), "",                    10,  18, 164,  20, 0, nullptr,           "GroupBox2"},
        {TKind::GroupBox,    "GroupBox3",       "地图尺寸",             8, 104, 184,  46},
        {TKind::DialEdit,    Stored("DialEdit1", &F::DialEdits, 0),       "20..500",             10,  18,  72,  20, 0, nullptr,           "GroupBox3"},
        {TKind::Label,       "Label1",          "×",                   86,  21,  12,  14, 0, nullptr,           "GroupBox3"},
        {TKind::DialEdit,    Stored("DialEdit2", &F::DialEdits, 1),       "15..500",            102,  18,  72,  20, 0, nullptr,           "GroupBox3"},
        {TKind::GroupBox,    "GroupBox4",       "卷动型式",             8, 154, 184,  46},
        {TKind::ComboBox,    Stored("ComboBox2", &F::ComboBox2), "没有卷动\n垂直回圈\n水平回圈\n四面回圈",
                                                                       10,  18, 164,  20, 0, nullptr,           "GroupBox4"},
        {TKind::GroupBox,    Stored("GroupBox5", &F::GroupBox5),       "战斗遭遇",             8, 204, 184, 282},
        {TKind::Label,       "Label2",          "敌方出现步数",         10, 258,  90,  14, 0, nullptr,           "GroupBox5"},
        {TKind::DialEdit,    Stored("DialEdit3", &F::DialEdits, 2),       "0..999",             104, 254,  70,  20, 0, nullptr,           "GroupBox5"},

        {TKind::GroupBox,    "GroupBox6",       "远景设定",           200,   4, 184, 482},
        {TKind::CheckBox,    Stored("CheckBox1", &F::CheckBoxes, 0),       "使用远景",            10,  18, 160,  17, 0, nullptr,           "GroupBox6"},
        {TKind::GroupBox,    Stored("GroupBox7", &F::GroupBox7),       "远景图片",            10,  40, 164, 252, 0, nullptr,           "GroupBox6"},
        {TKind::ScrollFrame, Stored("ScrollFrame1", &F::ScrollFrame1), "",                    10,  18, 144, 188, 0, nullptr,           "GroupBox7"},
        {TKind::Button,      Stored("Button1", &F::Button1), "设定",                44, 216,  75,  25, 0, &F::Button1Click,    "GroupBox7"},
        {TKind::GroupBox,    Stored("GroupBox8", &F::GroupBox8),       "选项",                10, 298, 164, 174, 0, nullptr,           "GroupBox6"},
        {TKind::CheckBox,    Stored("CheckBox2", &F::CheckBoxes, 1),       "横向回圈",            10,  20, 144,  17, 0, nullptr,           "GroupBox8"},
        {TKind::CheckBox,    Stored("CheckBox3", &F::CheckBoxes, 2),       "自动卷动",            26,  42, 128,  17, 0, nullptr,           "GroupBox8"},
        {TKind::Label,       Stored("Label3", &F::Label3),          "速度:",               42,  68,  36,  14, 0, nullptr,           "GroupBox8"},
        {TKind::DialEdit,    Stored("DialEdit4", &F::DialEdits, 3),       "-8..8",               80,  64,  64,  20, 0, nullptr,           "GroupBox8"},
        {TKind::CheckBox,    Stored("CheckBox4", &F::CheckBoxes, 3),       "纵向回圈",            10,  96, 144,  17, 0, nullptr,           "GroupBox8"},
        {TKind::CheckBox,    Stored("CheckBox5", &F::CheckBoxes, 4),       "自动卷动",            26, 118, 128,  17, 0, nullptr,           "GroupBox8"},
        {TKind::Label,       Stored("Label4", &F::Label4),          "速度:",               42, 144,  36,  14, 0, nullptr,           "GroupBox8"},
        {TKind::DialEdit,    Stored("DialEdit5", &F::DialEdits, 4),       "-8..8",               80, 140,  64,  20, 0, nullptr,           "GroupBox8"},

        {TKind::GroupBox,    "GroupBox9",       "背景音乐",           392,   4, 184,  90},
        {TKind::RadioButton, Stored("RadioButtonA1", &F::RadioButtons, 0),   "与母地图相同",         10,  20, 164,  17, 0, nullptr,           "GroupBox9"},
        {TKind::RadioButton, Stored("RadioButtonA2", &F::RadioButtons, 1),   "由事件指定",           10,  42, 164,  17, 0, nullptr,           "GroupBox9"},
        {TKind::RadioButton, Stored("RadioButtonA3", &F::RadioButtons, 2),   "设定",                10,  64,  52,  17, 0, nullptr,           "GroupBox9"},
        {TKind::DashBox,     Stored("DashBoxA", &F::DashBoxA), "",                    62,  62, 112,  20, 0, &F::DashBoxAClick,  "GroupBox9"},
        {TKind::GroupBox,    "GroupBox10",      "战斗背景",           392, 102, 184,  90},
        {TKind::RadioButton, Stored("RadioButtonB1", &F::RadioButtons, 3),   "与母地图相同",         10,  20, 164,  17, 0, nullptr,           "GroupBox10"},
        {TKind::RadioButton, Stored("RadioButtonB2", &F::RadioButtons, 4),   "以地形设定为准",       10,  42, 164,  17, 0, nullptr,           "GroupBox10"},
        {TKind::RadioButton, Stored("RadioButtonB3", &F::RadioButtons, 5),   "设定",                10,  64,  52,  17, 0, nullptr,           "GroupBox10"},
        {TKind::DashBox,     Stored("DashBoxB", &F::DashBoxB), "",                    62,  62, 112,  20, 0, &F::DashBoxBClick,  "GroupBox10"},
        {TKind::GroupBox,    "GroupBox11",      "传送",               392, 200, 184,  90},
        {TKind::RadioButton, Stored("RadioButtonC1", &F::RadioButtons, 6),   "与母地图相同",         10,  20, 164,  17, 0, nullptr,           "GroupBox11"},
        {TKind::RadioButton, Stored("RadioButtonC2", &F::RadioButtons, 7),   "允许",                10,  42, 164,  17, 0, nullptr,           "GroupBox11"},
        {TKind::RadioButton, Stored("RadioButtonC3", &F::RadioButtons, 8),   "禁止",                10,  64, 164,  17, 0, nullptr,           "GroupBox11"},
        {TKind::GroupBox,    "GroupBox12",      "逃走",               392, 298, 184,  90},
        {TKind::RadioButton, Stored("RadioButtonD1", &F::RadioButtons, 9),   "与母地图相同",         10,  20, 164,  17, 0, nullptr,           "GroupBox12"},
        {TKind::RadioButton, Stored("RadioButtonD2", &F::RadioButtons, 10),   "允许",                10,  42, 164,  17, 0, nullptr,           "GroupBox12"},
        {TKind::RadioButton, Stored("RadioButtonD3", &F::RadioButtons, 11),   "禁止",                10,  64, 164,  17, 0, nullptr,           "GroupBox12"},
        {TKind::GroupBox,    "GroupBox13",      "储存",               392, 396, 184,  90},
        {TKind::RadioButton, Stored("RadioButtonE1", &F::RadioButtons, 12),   "与母地图相同",         10,  20, 164,  17, 0, nullptr,           "GroupBox13"},
        {TKind::RadioButton, Stored("RadioButtonE2", &F::RadioButtons, 13),   "允许",                10,  42, 164,  17, 0, nullptr,           "GroupBox13"},
        {TKind::RadioButton, Stored("RadioButtonE3", &F::RadioButtons, 14),   "禁止",                10,  64, 164,  17, 0, nullptr,           "GroupBox13"},

        {TKind::GroupBox,    "GroupBox14",      "自动建立地图",       584,   4, 290, 482},
        {TKind::CheckBox,    Stored("CheckBox6", &F::CheckBoxes, 5),       "使用地图自动建立",     10,  18, 200,  17, 0, nullptr,           "GroupBox14"},
        {TKind::GroupBox,    Stored("GroupBox15", &F::GroupBox15),      "地图种类",            10,  38, 270,  40, 0, nullptr,           "GroupBox14"},
        {TKind::RadioButton, Stored("RadioButtonF1", &F::RadioButtons, 15),   "通道",                10,  17,  56,  17, 0, nullptr,           "GroupBox15"},
        {TKind::RadioButton, Stored("RadioButtonF2", &F::RadioButtons, 16),   "房间",                72,  17,  56,  17, 0, nullptr,           "GroupBox15"},
        {TKind::RadioButton, Stored("RadioButtonF3", &F::RadioButtons, 17),   "迷宫",               134,  17,  56,  17, 0, nullptr,           "GroupBox15"},
        {TKind::RadioButton, Stored("RadioButtonF4", &F::RadioButtons, 18),   "障碍物",             196,  17,  68,  17, 0, nullptr,           "GroupBox15"},
        {TKind::GroupBox,    Stored("GroupBox16", &F::GroupBox16),      "通道宽度",            10,  82, 108,  40, 0, nullptr,           "GroupBox14"},
        {TKind::RadioButton, Stored("RadioButtonG1", &F::RadioButtons, 19),   "1x1",                 10,  17,  44,  17, 0, nullptr,           "GroupBox16"},
        {TKind::RadioButton, Stored("RadioButtonG2", &F::RadioButtons, 20),   "2x2",                 56,  17,  44,  17, 0, nullptr,           "GroupBox16"},
        {TKind::GroupBox,    Stored("GroupBox17", &F::GroupBox17),      "房间基础宽度",       124,  82, 156,  40, 0, nullptr,           "GroupBox14"},
        {TKind::Label,       Stored("Label5", &F::Label5),          "X 宽",                 8,  18,  28,  14, 0, nullptr,           "GroupBox17"},
        {TKind::DialEdit,    Stored("DialEdit6", &F::DialEdits, 5),       "2..20",               34,  14,  44,  20, 0, nullptr,           "GroupBox17"},
        {TKind::Label,       Stored("Label6", &F::Label6),          "Y宽",                 84,  18,  24,  14, 0, nullptr,           "GroupBox17"},
        {TKind::DialEdit,    Stored("DialEdit7", &F::DialEdits, 6),       "2..15",              106,  14,  44,  20, 0, nullptr,           "GroupBox17"},
        {TKind::CheckBox,    Stored("CheckBox7", &F::CheckBoxes, 6),       "以墙壁(天花板)包围",   10, 128, 200,  17, 0, nullptr,           "GroupBox14"},
        {TKind::GroupBox,    Stored("GroupBox18", &F::SlotGroups, 0),      "天花板",              10, 150,  86, 106, 0, nullptr,           "GroupBox14"},
        {TKind::ScrollFrame, Stored("ScrollFrame2", &F::SlotFrames, 0),    "",                     9,  16,  68,  68, 0, nullptr,           "GroupBox18"},
        {TKind::GroupBox,    Stored("GroupBox19", &F::SlotGroups, 1),      "墙壁(低)",           102, 150,  86, 106, 0, nullptr,           "GroupBox14"},
        {TKind::ScrollFrame, Stored("ScrollFrame3", &F::SlotFrames, 1),    "",                     9,  16,  68,  68, 0, nullptr,           "GroupBox19"},
        {TKind::GroupBox,    Stored("GroupBox20", &F::SlotGroups, 2),      "墙壁(高)",           194, 150,  86, 106, 0, nullptr,           "GroupBox14"},
        {TKind::ScrollFrame, Stored("ScrollFrame4", &F::SlotFrames, 2),    "",                     9,  16,  68,  68, 0, nullptr,           "GroupBox20"},
        {TKind::CheckBox,    Stored("CheckBox8", &F::CheckBoxes, 7),       "使用",                 9,  86,  68,  17, 0, nullptr,           "GroupBox20"},
        {TKind::GroupBox,    Stored("GroupBox21", &F::SlotGroups, 3),      "地板 A",              10, 260,  86, 106, 0, nullptr,           "GroupBox14"},
        {TKind::ScrollFrame, Stored("ScrollFrame5", &F::SlotFrames, 3),    "",                     9,  16,  68,  68, 0, nullptr,           "GroupBox21"},
        {TKind::GroupBox,    Stored("GroupBox22", &F::SlotGroups, 4),      "地板 B",             102, 260,  86, 106, 0, nullptr,           "GroupBox14"},
        {TKind::ScrollFrame, Stored("ScrollFrame6", &F::SlotFrames, 4),    "",                     9,  16,  68,  68, 0, nullptr,           "GroupBox22"},
        {TKind::CheckBox,    Stored("CheckBox9", &F::CheckBoxes, 8),       "使用",                 9,  86,  68,  17, 0, nullptr,           "GroupBox22"},
        {TKind::GroupBox,    Stored("GroupBox23", &F::SlotGroups, 5),      "地板 C",             194, 260,  86, 106, 0, nullptr,           "GroupBox14"},
        {TKind::ScrollFrame, Stored("ScrollFrame7", &F::SlotFrames, 5),    "",                     9,  16,  68,  68, 0, nullptr,           "GroupBox23"},
        {TKind::CheckBox,    Stored("CheckBox10", &F::CheckBoxes, 9),      "使用",                 9,  86,  68,  17, 0, nullptr,           "GroupBox23"},
        {TKind::GroupBox,    Stored("GroupBox24", &F::SlotGroups, 6),      "障碍物 A",            10, 370,  86, 106, 0, nullptr,           "GroupBox14"},
        {TKind::ScrollFrame, Stored("ScrollFrame8", &F::SlotFrames, 6),    "",                     9,  16,  68,  68, 0, nullptr,           "GroupBox24"},
        {TKind::GroupBox,    Stored("GroupBox25", &F::SlotGroups, 7),      "障碍物 B",           102, 370,  86, 106, 0, nullptr,           "GroupBox14"},
        {TKind::ScrollFrame, Stored("ScrollFrame9", &F::SlotFrames, 7),    "",                     9,  16,  68,  68, 0, nullptr,           "GroupBox25"},
        {TKind::CheckBox,    Stored("CheckBox11", &F::CheckBoxes, 10),      "使用",                 9,  86,  68,  17, 0, nullptr,           "GroupBox25"},
        {TKind::GroupBox,    Stored("GroupBox26", &F::SlotGroups, 8),      "障碍物 C",           194, 370,  86, 106, 0, nullptr,           "GroupBox14"},
        {TKind::ScrollFrame, Stored("ScrollFrame10", &F::SlotFrames, 8),   "",                     9,  16,  68,  68, 0, nullptr,           "GroupBox26"},
        {TKind::CheckBox,    Stored("CheckBox12", &F::CheckBoxes, 11),      "使用",                 9,  86,  68,  17, 0, nullptr,           "GroupBox26"},

        {TKind::Button,      "ButtonOk",        "确定(&O)",           637, 496,  75,  25, cfDefault | cfModalOk},
        {TKind::Button,      "ButtonCancel",    "取消",               718, 496,  75,  25, cfCancel | cfModalCancel},
        {TKind::Button,      "ButtonHelp",      "帮助(&H)",           799, 496,  75,  25, 0, &F::ButtonHelpClick},
    });
    // clang-format on

    // The encounter list sits in its group between the scroll type and the steps;
    // its dialog opens 16 pixels right of and 200 below this dialog's client origin.
    ListView1 = new TEncounterList(GroupBox5, QPoint(16, 200));
    ListView1->setGeometry(10, 18, 164, 230);
    ListView1->Encounters = &Encounters;
    setTabOrder(ComboBox2, ListView1);
    setTabOrder(ListView1, DialEdits[2]);

    for (TScrollFrame* frame : {ScrollFrame1}) {
        frame->HorzScrollBar().SetVisible(false);
        frame->VertScrollBar().SetVisible(false);
    }
    connect(ScrollFrame1, &TScrollFrame::OnPaint, this, [this] { PaintPanorama(); });
    connect(ScrollFrame1, &TScrollFrame::OnDblClick, this, [this] { Dispatch([this] { Button1Click(); }); });
    for (int slot = 0; slot < kSlotCount; ++slot) {
        TScrollFrame* frame = SlotFrames[size_t(slot)];
        frame->setProperty("Tag", slot);
        frame->HorzScrollBar().SetVisible(false);
        frame->VertScrollBar().SetVisible(false);
        SlotBoards[size_t(slot)].SetSize(kSlotSize, kSlotSize);
        connect(frame, &TScrollFrame::OnPaint, this, [this, slot] { PaintSlot(slot); });
        connect(frame, &TScrollFrame::OnDblClick, this,
                [this, slot] { Dispatch([this, slot] { SlotDblClick(slot); }); });
    }

    // The value controls store into their fields through the binding core.
    const auto field = [this](int32_t P::*member) {
        return TIntAccess{[this, member] { return this->*member; }, [this, member](int32_t v) { this->*member = v; }};
    };
    FBinder.Connect(
        FBinder.Bind(OverEdit1, {TBindKind::Text, 24},
                     TTextAccess{[this] { return MapName; }, [this](const std::string& v) { MapName = v; }}));
    // The chip set's entries stand for the ids from 1.
    FBinder.Connect(FBinder.Bind(ComboBox1, {TBindKind::WordCombo, 1}, field(&P::ChipSet)),
                    [this](const TFieldRead&) { RenderSlots(); });
    FBinder.Connect(FBinder.Bind(ComboBox2, {TBindKind::WordCombo}, field(&P::ScrollType)));
    for (size_t i = 0; i < std::size(kDials); ++i)
        FBinder.Connect(FBinder.Bind(DialEdits[i], {TBindKind::Dial}, field(kDials[i])),
                        [this](const TFieldRead&) { UpdateEnabled(); });
    for (int i = 0; i < int(std::size(kChecks)); ++i) {
        bool P::*flag = kChecks[i];
        const TIntAccess access{[this, flag] { return int32_t(this->*flag); },
                                [this, flag](int32_t v) { this->*flag = v != 0; }};
        FBinder.Connect(FBinder.Bind(CheckBoxes[size_t(i)], {TBindKind::Check}, access),
                        [this, i](const TFieldRead&) { CheckChange(i); });
    }
    for (const TRadioField& r : kRadios) {
        const TIntAccess access = r.Byte ? TIntAccess{[this, m = r.Byte] { return int32_t(this->*m); },
                                                      [this, m = r.Byte](int32_t v) { this->*m = uint8_t(v); }}
                                         : field(r.Int);
        for (int tag = 0; tag < r.Count; ++tag)
            FBinder.Connect(FBinder.Bind(RadioButtons.at(size_t(r.First + tag)), {TBindKind::Radio, tag}, access),
                            [this](const TFieldRead&) { UpdateEnabled(); });
    }
}

TFormEDMap::~TFormEDMap() = default;

void TFormEDMap::ReadFromMap(const TNoxMap& map) { ReadMapSettings(*this, map); }

void TFormEDMap::WriteToMap(TNoxMap& map) {
    // The palette shows the layer pages the slot tiles come from while they are
    // written; switching pages refills the editor's pen from the palette.
    const int mode = Palette ? int(Palette->Mode) : int(emNone);
    if (Palette) Palette->SetMode(emLower);
    if (Palette) Palette->SetMode(emUpper);
    WriteMapSettings(*this, map);
    if (Palette) Palette->SetMode(mode);
}

void TFormEDMap::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    if (!event->spontaneous()) Dispatch([this] { FormShow(); });
}

void TFormEDMap::FormShow() {
    char id[24];
    std::snprintf(id, sizeof id, " - ID:%.4d", MapId);
    setWindowTitle(Utf8(IsNew ? "建立新地图" : "设定地图属性") + QString::fromLatin1(id));
    ComboBox1->clear();
    if (const TNoxChipSet* sets = MapChipSetTable())
        for (int i = 0; i < sets->Count(); ++i) ComboBox1->addItem(FromCp936(sets->Items(i)->Name));
    if (ChipSet > ComboBox1->count() || ChipSet < 1) ChipSet = 1;
    if (TopLevel) {
        for (int g = 0; g < kInheritedChoices; ++g) {
            uint8_t& choice = this->*kRadios[g].Byte;
            if (choice == 0) choice = 1;
        }
    }
    UpdateControls();
    LoadPanorama();
    RenderSlots();
    UpdateEnabled();
}

void TFormEDMap::UpdateControls() {
    TUpdating updating(*this);
    ListView1->Fill();
    DialEdits[5]->SetMaxValue(MapWidth / 4);  // DialEdit6
    DialEdits[6]->SetMaxValue(MapHeight / 4); // DialEdit7
    FBinder.ShowAll();
}

void TFormEDMap::UpdateEnabled() {
    const auto enable = [](std::initializer_list<QWidget*> controls, bool on) {
        for (QWidget* control : controls) control->setEnabled(on);
    };
    // CheckBoxN, DialEditN and RadioButtons from the first of a group.
    const auto check = [this](int n) { return CheckBoxes.at(size_t(n - 1)); };
    const auto dial = [this](int n) { return DialEdits.at(size_t(n - 1)); };
    const auto radio = [this](int group, int n) { return RadioButtons.at(size_t(kRadios[group].First + n)); };
    const bool pan = PanoramaUsed;
    enable({GroupBox7, ScrollFrame1, Button1, GroupBox8, check(2), check(4)}, pan);
    enable({check(3)}, pan && PanoramaLoopH);
    enable({dial(4), Label3}, pan && PanoramaLoopH && PanoramaAutoScrollH);
    enable({check(5)}, pan && PanoramaLoopV);
    enable({dial(5), Label4}, pan && PanoramaLoopV && PanoramaAutoScrollV);

    DashBoxA->setEnabled(MusicType == 2);
    DashBoxA->SetText(MusicType == 2 ? FromCp936(Music.Name) : QString());
    DashBoxB->setEnabled(BackdropType == 2);
    DashBoxB->SetText(BackdropType == 2 ? FromCp936(BackdropName) : QString());
    for (int g = 0; g < kInheritedChoices; ++g) enable({radio(g, 0)}, !TopLevel);

    const bool gen = GeneratorUsed;
    enable({GroupBox15, radio(5, 0), radio(5, 1), radio(5, 2), radio(5, 3), check(7), check(8), check(9), check(10),
            check(11), check(12)},
           gen);
    for (TFakeGroupBox* group : SlotGroups) group->setEnabled(true);
    const bool passage = gen && GeneratorMode < 3;
    enable({GroupBox16, radio(6, 0), radio(6, 1)}, passage);
    const bool rooms = gen && GeneratorMode == 1;
    enable({GroupBox17, Label5, Label6, dial(6), dial(7)}, rooms);
    // The previews of the optional slots follow their own "使用" box alone.
    for (int slot = 0; slot < kSlotCount; ++slot)
        SlotFrames[size_t(slot)]->setEnabled(kSlotOptional[slot] ? SlotUsed(slot) : gen);
}

void TFormEDMap::CheckChange(int index) {
    const bool on = this->*kChecks[index];
    // An auto-scroll box turned on shows its stored speed again.
    if (on && (index == kCheckAutoH || index == kCheckAutoV)) {
        TUpdating updating(*this);
        const size_t speed = index == kCheckAutoH ? 3 : 4; // DialEdit4, DialEdit5
        DialEdits[speed]->SetValue(this->*kDials[speed]);
    }
    if (index == kCheckPanorama) LoadPanorama();
    UpdateEnabled();
    for (TScrollFrame* frame : SlotFrames) frame->viewport()->update();
}

void TFormEDMap::DashBoxAClick() {
    TFormSelMusic picker(this);
    picker.Music.Assign(Music);
    if (picker.ShowModal() != mrOk) return;
    Music.Assign(picker.Music);
    UpdateEnabled();
}

void TFormEDMap::Button1Click() {
    TFormSelPanorama picker(this);
    picker.PictureName = PanoramaName;
    if (picker.ShowModal() != mrOk) return;
    PanoramaName = picker.PictureName;
    LoadPanorama();
}

void TFormEDMap::DashBoxBClick() {
    TFormSelBackdrop picker(this);
    picker.PictureName = BackdropName;
    if (picker.ShowModal() != mrOk) return;
    BackdropName = picker.PictureName;
    UpdateEnabled();
}

void TFormEDMap::SlotDblClick(int slot) {
    QWidget& owner = Owner ? *Owner : static_cast<QWidget&>(*this);
    TFormSelMap picker(&owner);
    const TNoxChipSet* sets = MapChipSetTable();
    picker.ChipSet = sets ? sets->Find(ChipSet) : nullptr;
    picker.Slot = slot;
    picker.Column = SlotColumn[size_t(slot)];
    picker.Row = SlotRow[size_t(slot)];
    PlaceAtClientOffset(picker, owner, 212, 44);
    if (picker.ShowModal() != mrOk) return;
    SlotColumn[size_t(slot)] = picker.Column;
    SlotRow[size_t(slot)] = picker.Row;
    RenderSlots();
}

void TFormEDMap::ButtonHelpClick() { ShowHelp(171); }

void TFormEDMap::LoadPanorama() {
    PanoramaSheet.FreeBuffer();
    PanoramaSheet.AutoSize = true;
    const std::string path = LocateMaterialFile(PanoramaName, "Panorama", kPictureExtensions);
    if (PanoramaUsed && !path.empty()) {
        try {
            PanoramaSheet.LoadFromFile(path, true);
        } catch (const std::exception&) {
            PanoramaSheet.FreeBuffer(); // an unreadable picture shows nothing
        }
    }
    ScrollFrame1->viewport()->update();
}

TRect TFormEDMap::PanoramaPlace() const {
    if (PanoramaSheet.Width() <= 0 || PanoramaSheet.Height() <= 0) return {};
    const QSize area = ScrollFrame1->viewport()->size();
    return FitRect({area.width(), area.height()}, {PanoramaSheet.Width(), PanoramaSheet.Height()});
}

QColor TFormEDMap::FrameColour(const TScrollFrame& frame) {
    return frame.Color().isValid() ? frame.Color() : frame.palette().color(QPalette::Window);
}

void TFormEDMap::PaintPanorama() {
    QPainter* canvas = ScrollFrame1->Canvas();
    if (!canvas) return;
    const QSize area = ScrollFrame1->viewport()->size();
    PanoramaBoard.SetSize(area.width(), area.height());
    FillBoard(PanoramaBoard, FrameColour(*ScrollFrame1));
    const TRect place = PanoramaPlace();
    if (PanoramaUsed && place.Width() > 0)
        PanoramaBoard.StretchDrawSheet(place, PanoramaSheet, PanoramaSheet.GetBounds());
    DrawBoard(*canvas, PanoramaBoard);
}

void TFormEDMap::RenderSlots() {
    const TNoxChipSet* sets = MapChipSetTable();
    const TNoxChipSetItem* record = sets ? sets->Find(ChipSet) : nullptr;
    ChipGraphic.SetChipSet(record);
    ChipGraphic.SetTransparent(false);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        TCindralBoard& board = SlotBoards[size_t(slot)];
        board.Clear();
        const int col = SlotColumn[size_t(slot)], row = SlotRow[size_t(slot)];
        if (!record || !IsSlotCell(col, row)) continue;
        if (slot < kFirstObstacleSlot) {
            ChipGraphic.DrawTile(board, 0, 0, 32, false, ChipIdAt(emLower, col, row), 0);
        } else {
            for (int k = 0; k < 4; ++k)
                ChipGraphic.DrawTile(board, 32 * (k % 2), 32 * (k / 2), 32, false,
                                     ChipIdAt(emUpper, col + k % 2, row + k / 2), 0);
        }
    }
    for (TScrollFrame* frame : SlotFrames) frame->viewport()->update();
}

void TFormEDMap::PaintSlot(int slot) {
    TScrollFrame& frame = *SlotFrames[size_t(slot)];
    QPainter* canvas = frame.Canvas();
    if (!canvas) return;
    if (GeneratorUsed && SlotUsed(slot)) {
        DrawBoard(*canvas, SlotBoards[size_t(slot)]);
    } else {
        canvas->fillRect(QRect(QPoint(0, 0), frame.viewport()->size()), FrameColour(frame));
    }
}

} // namespace zev
