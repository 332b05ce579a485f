#include "editor/EDMap.h"

#include "ZEV_RT/EditorUtils.h"
#include "ZEV_RT/ND_ChipSet.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/RuntimeData.h"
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

// The dial edits and the value each edits (bound as dial edits).
struct TDialField {
    const char* Name;
    int32_t P::*Field;
};
constexpr TDialField kDials[] = {
    {"DialEdit1", &P::MapWidth},       {"DialEdit2", &P::MapHeight},      {"DialEdit3", &P::EncounterSteps},
    {"DialEdit4", &P::PanoramaSpeedH}, {"DialEdit5", &P::PanoramaSpeedV}, {"DialEdit6", &P::RoomWidth},
    {"DialEdit7", &P::RoomHeight},
};

// The check boxes and the flag each sets (bound as check boxes).
struct TCheckField {
    const char* Name;
    bool P::*Field;
};
constexpr TCheckField kChecks[] = {
    {"CheckBox1", &P::PanoramaUsed},     {"CheckBox2", &P::PanoramaLoopH},       {"CheckBox3", &P::PanoramaAutoScrollH},
    {"CheckBox4", &P::PanoramaLoopV},    {"CheckBox5", &P::PanoramaAutoScrollV}, {"CheckBox6", &P::GeneratorUsed},
    {"CheckBox7", &P::SurroundWithWall}, {"CheckBox8", &P::UseWallHigh},         {"CheckBox9", &P::UseFloorB},
    {"CheckBox10", &P::UseFloorC},       {"CheckBox11", &P::UseObstacleB},       {"CheckBox12", &P::UseObstacleC},
};
enum { kCheckPanorama = 0, kCheckAutoH = 2, kCheckAutoV = 4 };

// The radio button groups: the buttons in Tag order and the value the checked one's
// Tag is stored in (a byte of the tree item or a number of the map record); each
// button is bound as a radio button standing for its Tag.
struct TRadioField {
    const char* Names[4];
    uint8_t P::*Byte;
    int32_t P::*Int;
};
const TRadioField kRadios[] = {
    {{"RadioButtonA1", "RadioButtonA2", "RadioButtonA3"}, &P::MusicType, nullptr},
    {{"RadioButtonB1", "RadioButtonB2", "RadioButtonB3"}, &P::BackdropType, nullptr},
    {{"RadioButtonC1", "RadioButtonC2", "RadioButtonC3"}, &P::Teleport, nullptr},
    {{"RadioButtonD1", "RadioButtonD2", "RadioButtonD3"}, &P::Escape, nullptr},
    {{"RadioButtonE1", "RadioButtonE2", "RadioButtonE3"}, &P::Save, nullptr},
    {{"RadioButtonF1", "RadioButtonF2", "RadioButtonF3", "RadioButtonF4"}, nullptr, &P::GeneratorMode},
    {{"RadioButtonG1", "RadioButtonG2"}, nullptr, &P::PassageWidth},
};
// The first five groups are the tree item's choices that may follow the parent map.
constexpr int kInheritedChoices = 5;

// The slot groups, their previews and their "使用" boxes (none for the slots always used).
struct TSlotControls {
    const char* Group;
    const char* Frame;
    const char* UseBox;
};
constexpr TSlotControls kSlots[kSlotCount] = {
    {"GroupBox18", "ScrollFrame2", nullptr},       {"GroupBox19", "ScrollFrame3", nullptr},
    {"GroupBox20", "ScrollFrame4", "CheckBox8"},   {"GroupBox21", "ScrollFrame5", nullptr},
    {"GroupBox22", "ScrollFrame6", "CheckBox9"},   {"GroupBox23", "ScrollFrame7", "CheckBox10"},
    {"GroupBox24", "ScrollFrame8", nullptr},       {"GroupBox25", "ScrollFrame9", "CheckBox11"},
    {"GroupBox26", "ScrollFrame10", "CheckBox12"},
};

void FillBoard(TCindralBoard& board, const QColor& colour) {
    const uint16_t pixel = Rgb565(colour.red() >> 3, colour.green() >> 2, colour.blue() >> 3);
    for (int y = 0; y < board.Height(); ++y) std::fill(board.ScanLine(y), board.ScanLine(y) + board.Width(), pixel);
}

void DrawBoard(QPainter& painter, TCindralBoard& board) {
    const TSurface16 surface = board.Surface();
    const QImage image(reinterpret_cast<const uchar*>(surface.Bits), surface.Width, surface.Height,
                       qsizetype(surface.Pitch), QImage::Format_RGB16);
    painter.drawImage(0, 0, image);
}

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
        {TKind::DialEdit,    "DialEdit1",       "20..500",             10,  18,  72,  20, 0, nullptr,           "GroupBox3"},
        {TKind::Label,       "Label1",          "×",                   86,  21,  12,  14, 0, nullptr,           "GroupBox3"},
        {TKind::DialEdit,    "DialEdit2",       "15..500",            102,  18,  72,  20, 0, nullptr,           "GroupBox3"},
        {TKind::GroupBox,    "GroupBox4",       "卷动型式",             8, 154, 184,  46},
        {TKind::ComboBox,    Stored("ComboBox2", &F::ComboBox2), "没有卷动\n垂直回圈\n水平回圈\n四面回圈",
                                                                       10,  18, 164,  20, 0, nullptr,           "GroupBox4"},
        {TKind::GroupBox,    "GroupBox5",       "战斗遭遇",             8, 204, 184, 282},
        {TKind::Label,       "Label2",          "敌方出现步数",         10, 258,  90,  14, 0, nullptr,           "GroupBox5"},
        {TKind::DialEdit,    "DialEdit3",       "0..999",             104, 254,  70,  20, 0, nullptr,           "GroupBox5"},

        {TKind::GroupBox,    "GroupBox6",       "远景设定",           200,   4, 184, 482},
        {TKind::CheckBox,    "CheckBox1",       "使用远景",            10,  18, 160,  17, 0, nullptr,           "GroupBox6"},
        {TKind::GroupBox,    "GroupBox7",       "远景图片",            10,  40, 164, 252, 0, nullptr,           "GroupBox6"},
        {TKind::ScrollFrame, Stored("ScrollFrame1", &F::ScrollFrame1), "",                    10,  18, 144, 188, 0, nullptr,           "GroupBox7"},
        {TKind::Button,      Stored("Button1", &F::Button1), "设定",                44, 216,  75,  25, 0, &F::Button1Click,    "GroupBox7"},
        {TKind::GroupBox,    "GroupBox8",       "选项",                10, 298, 164, 174, 0, nullptr,           "GroupBox6"},
        {TKind::CheckBox,    "CheckBox2",       "横向回圈",            10,  20, 144,  17, 0, nullptr,           "GroupBox8"},
        {TKind::CheckBox,    "CheckBox3",       "自动卷动",            26,  42, 128,  17, 0, nullptr,           "GroupBox8"},
        {TKind::Label,       "Label3",          "速度:",               42,  68,  36,  14, 0, nullptr,           "GroupBox8"},
        {TKind::DialEdit,    "DialEdit4",       "-8..8",               80,  64,  64,  20, 0, nullptr,           "GroupBox8"},
        {TKind::CheckBox,    "CheckBox4",       "纵向回圈",            10,  96, 144,  17, 0, nullptr,           "GroupBox8"},
        {TKind::CheckBox,    "CheckBox5",       "自动卷动",            26, 118, 128,  17, 0, nullptr,           "GroupBox8"},
        {TKind::Label,       "Label4",          "速度:",               42, 144,  36,  14, 0, nullptr,           "GroupBox8"},
        {TKind::DialEdit,    "DialEdit5",       "-8..8",               80, 140,  64,  20, 0, nullptr,           "GroupBox8"},

        {TKind::GroupBox,    "GroupBox9",       "背景音乐",           392,   4, 184,  90},
        {TKind::RadioButton, "RadioButtonA1",   "与母地图相同",         10,  20, 164,  17, 0, nullptr,           "GroupBox9"},
        {TKind::RadioButton, "RadioButtonA2",   "由事件指定",           10,  42, 164,  17, 0, nullptr,           "GroupBox9"},
        {TKind::RadioButton, "RadioButtonA3",   "设定",                10,  64,  52,  17, 0, nullptr,           "GroupBox9"},
        {TKind::DashBox,     Stored("DashBoxA", &F::DashBoxA), "",                    62,  62, 112,  20, 0, &F::DashBoxAClick,  "GroupBox9"},
        {TKind::GroupBox,    "GroupBox10",      "战斗背景",           392, 102, 184,  90},
        {TKind::RadioButton, "RadioButtonB1",   "与母地图相同",         10,  20, 164,  17, 0, nullptr,           "GroupBox10"},
        {TKind::RadioButton, "RadioButtonB2",   "以地形设定为准",       10,  42, 164,  17, 0, nullptr,           "GroupBox10"},
        {TKind::RadioButton, "RadioButtonB3",   "设定",                10,  64,  52,  17, 0, nullptr,           "GroupBox10"},
        {TKind::DashBox,     Stored("DashBoxB", &F::DashBoxB), "",                    62,  62, 112,  20, 0, &F::DashBoxBClick,  "GroupBox10"},
        {TKind::GroupBox,    "GroupBox11",      "传送",               392, 200, 184,  90},
        {TKind::RadioButton, "RadioButtonC1",   "与母地图相同",         10,  20, 164,  17, 0, nullptr,           "GroupBox11"},
        {TKind::RadioButton, "RadioButtonC2",   "允许",                10,  42, 164,  17, 0, nullptr,           "GroupBox11"},
        {TKind::RadioButton, "RadioButtonC3",   "禁止",                10,  64, 164,  17, 0, nullptr,           "GroupBox11"},
        {TKind::GroupBox,    "GroupBox12",      "逃走",               392, 298, 184,  90},
        {TKind::RadioButton, "RadioButtonD1",   "与母地图相同",         10,  20, 164,  17, 0, nullptr,           "GroupBox12"},
        {TKind::RadioButton, "RadioButtonD2",   "允许",                10,  42, 164,  17, 0, nullptr,           "GroupBox12"},
        {TKind::RadioButton, "RadioButtonD3",   "禁止",                10,  64, 164,  17, 0, nullptr,           "GroupBox12"},
        {TKind::GroupBox,    "GroupBox13",      "储存",               392, 396, 184,  90},
        {TKind::RadioButton, "RadioButtonE1",   "与母地图相同",         10,  20, 164,  17, 0, nullptr,           "GroupBox13"},
        {TKind::RadioButton, "RadioButtonE2",   "允许",                10,  42, 164,  17, 0, nullptr,           "GroupBox13"},
        {TKind::RadioButton, "RadioButtonE3",   "禁止",                10,  64, 164,  17, 0, nullptr,           "GroupBox13"},

        {TKind::GroupBox,    "GroupBox14",      "自动建立地图",       584,   4, 290, 482},
        {TKind::CheckBox,    "CheckBox6",       "使用地图自动建立",     10,  18, 200,  17, 0, nullptr,           "GroupBox14"},
        {TKind::GroupBox,    "GroupBox15",      "地图种类",            10,  38, 270,  40, 0, nullptr,           "GroupBox14"},
        {TKind::RadioButton, "RadioButtonF1",   "通道",                10,  17,  56,  17, 0, nullptr,           "GroupBox15"},
        {TKind::RadioButton, "RadioButtonF2",   "房间",                72,  17,  56,  17, 0, nullptr,           "GroupBox15"},
        {TKind::RadioButton, "RadioButtonF3",   "迷宫",               134,  17,  56,  17, 0, nullptr,           "GroupBox15"},
        {TKind::RadioButton, "RadioButtonF4",   "障碍物",             196,  17,  68,  17, 0, nullptr,           "GroupBox15"},
        {TKind::GroupBox,    "GroupBox16",      "通道宽度",            10,  82, 108,  40, 0, nullptr,           "GroupBox14"},
        {TKind::RadioButton, "RadioButtonG1",   "1x1",                 10,  17,  44,  17, 0, nullptr,           "GroupBox16"},
        {TKind::RadioButton, "RadioButtonG2",   "2x2",                 56,  17,  44,  17, 0, nullptr,           "GroupBox16"},
        {TKind::GroupBox,    "GroupBox17",      "房间基础宽度",       124,  82, 156,  40, 0, nullptr,           "GroupBox14"},
        {TKind::Label,       "Label5",          "X 宽",                 8,  18,  28,  14, 0, nullptr,           "GroupBox17"},
        {TKind::DialEdit,    "DialEdit6",       "2..20",               34,  14,  44,  20, 0, nullptr,           "GroupBox17"},
        {TKind::Label,       "Label6",          "Y宽",                 84,  18,  24,  14, 0, nullptr,           "GroupBox17"},
        {TKind::DialEdit,    "DialEdit7",       "2..15",              106,  14,  44,  20, 0, nullptr,           "GroupBox17"},
        {TKind::CheckBox,    "CheckBox7",       "以墙壁(天花板)包围",   10, 128, 200,  17, 0, nullptr,           "GroupBox14"},
        {TKind::GroupBox,    "GroupBox18",      "天花板",              10, 150,  86, 106, 0, nullptr,           "GroupBox14"},
        {TKind::ScrollFrame, "ScrollFrame2",    "",                     9,  16,  68,  68, 0, nullptr,           "GroupBox18"},
        {TKind::GroupBox,    "GroupBox19",      "墙壁(低)",           102, 150,  86, 106, 0, nullptr,           "GroupBox14"},
        {TKind::ScrollFrame, "ScrollFrame3",    "",                     9,  16,  68,  68, 0, nullptr,           "GroupBox19"},
        {TKind::GroupBox,    "GroupBox20",      "墙壁(高)",           194, 150,  86, 106, 0, nullptr,           "GroupBox14"},
        {TKind::ScrollFrame, "ScrollFrame4",    "",                     9,  16,  68,  68, 0, nullptr,           "GroupBox20"},
        {TKind::CheckBox,    "CheckBox8",       "使用",                 9,  86,  68,  17, 0, nullptr,           "GroupBox20"},
        {TKind::GroupBox,    "GroupBox21",      "地板 A",              10, 260,  86, 106, 0, nullptr,           "GroupBox14"},
        {TKind::ScrollFrame, "ScrollFrame5",    "",                     9,  16,  68,  68, 0, nullptr,           "GroupBox21"},
        {TKind::GroupBox,    "GroupBox22",      "地板 B",             102, 260,  86, 106, 0, nullptr,           "GroupBox14"},
        {TKind::ScrollFrame, "ScrollFrame6",    "",                     9,  16,  68,  68, 0, nullptr,           "GroupBox22"},
        {TKind::CheckBox,    "CheckBox9",       "使用",                 9,  86,  68,  17, 0, nullptr,           "GroupBox22"},
        {TKind::GroupBox,    "GroupBox23",      "地板 C",             194, 260,  86, 106, 0, nullptr,           "GroupBox14"},
        {TKind::ScrollFrame, "ScrollFrame7",    "",                     9,  16,  68,  68, 0, nullptr,           "GroupBox23"},
        {TKind::CheckBox,    "CheckBox10",      "使用",                 9,  86,  68,  17, 0, nullptr,           "GroupBox23"},
        {TKind::GroupBox,    "GroupBox24",      "障碍物 A",            10, 370,  86, 106, 0, nullptr,           "GroupBox14"},
        {TKind::ScrollFrame, "ScrollFrame8",    "",                     9,  16,  68,  68, 0, nullptr,           "GroupBox24"},
        {TKind::GroupBox,    "GroupBox25",      "障碍物 B",           102, 370,  86, 106, 0, nullptr,           "GroupBox14"},
        {TKind::ScrollFrame, "ScrollFrame9",    "",                     9,  16,  68,  68, 0, nullptr,           "GroupBox25"},
        {TKind::CheckBox,    "CheckBox11",      "使用",                 9,  86,  68,  17, 0, nullptr,           "GroupBox25"},
        {TKind::GroupBox,    "GroupBox26",      "障碍物 C",           194, 370,  86, 106, 0, nullptr,           "GroupBox14"},
        {TKind::ScrollFrame, "ScrollFrame10",   "",                     9,  16,  68,  68, 0, nullptr,           "GroupBox26"},
        {TKind::CheckBox,    "CheckBox12",      "使用",                 9,  86,  68,  17, 0, nullptr,           "GroupBox26"},

        {TKind::Button,      "ButtonOk",        "确定(&O)",           637, 496,  75,  25, cfDefault | cfModalOk},
        {TKind::Button,      "ButtonCancel",    "取消",               718, 496,  75,  25, cfCancel | cfModalCancel},
        {TKind::Button,      "ButtonHelp",      "帮助(&H)",           799, 496,  75,  25, 0, &F::ButtonHelpClick},
    });
    // clang-format on

    // The encounter list sits in its group between the scroll type and the steps;
    // its dialog opens 16 pixels right of and 200 below this dialog's client origin.
    ListView1 = new TEncounterList(Component<TFakeGroupBox>("GroupBox5"), QPoint(16, 200));
    ListView1->setGeometry(10, 18, 164, 230);
    ListView1->Encounters = &Encounters;
    setTabOrder(ComboBox2, ListView1);
    setTabOrder(ListView1, Component<TDialEdit>("DialEdit3"));

    for (TScrollFrame* frame : {ScrollFrame1}) {
        frame->HorzScrollBar().SetVisible(false);
        frame->VertScrollBar().SetVisible(false);
    }
    connect(ScrollFrame1, &TScrollFrame::OnPaint, this, [this] { PaintPanorama(); });
    connect(ScrollFrame1, &TScrollFrame::OnDblClick, this, [this] { Dispatch([this] { Button1Click(); }); });
    for (int slot = 0; slot < kSlotCount; ++slot) {
        TScrollFrame* frame = Component<TScrollFrame>(kSlots[slot].Frame);
        frame->setProperty("Tag", slot);
        frame->HorzScrollBar().SetVisible(false);
        frame->VertScrollBar().SetVisible(false);
        SlotFrames[size_t(slot)] = frame;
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
    for (const TDialField& d : kDials)
        FBinder.Connect(FBinder.Bind(Component<TDialEdit>(d.Name), {TBindKind::Dial}, field(d.Field)),
                        [this](const TFieldRead&) { UpdateEnabled(); });
    for (int i = 0; i < int(std::size(kChecks)); ++i) {
        bool P::*flag = kChecks[i].Field;
        const TIntAccess access{[this, flag] { return int32_t(this->*flag); },
                                [this, flag](int32_t v) { this->*flag = v != 0; }};
        FBinder.Connect(FBinder.Bind(Component<QCheckBox>(kChecks[i].Name), {TBindKind::Check}, access),
                        [this, i](const TFieldRead&) { CheckChange(i); });
    }
    for (const TRadioField& r : kRadios) {
        const TIntAccess access = r.Byte ? TIntAccess{[this, m = r.Byte] { return int32_t(this->*m); },
                                                      [this, m = r.Byte](int32_t v) { this->*m = uint8_t(v); }}
                                         : field(r.Int);
        for (int tag = 0; tag < 4; ++tag)
            if (r.Names[tag])
                FBinder.Connect(FBinder.Bind(Component<QRadioButton>(r.Names[tag]), {TBindKind::Radio, tag}, access),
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
    Component<TDialEdit>("DialEdit6")->SetMaxValue(MapWidth / 4);
    Component<TDialEdit>("DialEdit7")->SetMaxValue(MapHeight / 4);
    FBinder.ShowAll();
}

void TFormEDMap::UpdateEnabled() {
    const auto enable = [this](const char* name, bool on) { Component<QWidget>(name)->setEnabled(on); };
    const bool pan = PanoramaUsed;
    for (const char* name : {"GroupBox7", "ScrollFrame1", "Button1", "GroupBox8", "CheckBox2", "CheckBox4"})
        enable(name, pan);
    enable("CheckBox3", pan && PanoramaLoopH);
    enable("DialEdit4", pan && PanoramaLoopH && PanoramaAutoScrollH);
    enable("Label3", pan && PanoramaLoopH && PanoramaAutoScrollH);
    enable("CheckBox5", pan && PanoramaLoopV);
    enable("DialEdit5", pan && PanoramaLoopV && PanoramaAutoScrollV);
    enable("Label4", pan && PanoramaLoopV && PanoramaAutoScrollV);

    DashBoxA->setEnabled(MusicType == 2);
    DashBoxA->SetText(MusicType == 2 ? FromCp936(Music.Name) : QString());
    DashBoxB->setEnabled(BackdropType == 2);
    DashBoxB->SetText(BackdropType == 2 ? FromCp936(BackdropName) : QString());
    for (int g = 0; g < kInheritedChoices; ++g) enable(kRadios[g].Names[0], !TopLevel);

    const bool gen = GeneratorUsed;
    for (const char* name : {"GroupBox15", "RadioButtonF1", "RadioButtonF2", "RadioButtonF3", "RadioButtonF4",
                             "CheckBox7", "CheckBox8", "CheckBox9", "CheckBox10", "CheckBox11", "CheckBox12"})
        enable(name, gen);
    for (const TSlotControls& s : kSlots) Component<TFakeGroupBox>(s.Group)->setEnabled(true);
    const bool passage = gen && GeneratorMode < 3;
    for (const char* name : {"GroupBox16", "RadioButtonG1", "RadioButtonG2"}) enable(name, passage);
    const bool rooms = gen && GeneratorMode == 1;
    for (const char* name : {"GroupBox17", "Label5", "Label6", "DialEdit6", "DialEdit7"}) enable(name, rooms);
    // The previews of the optional slots follow their own "使用" box alone.
    for (int slot = 0; slot < kSlotCount; ++slot)
        SlotFrames[size_t(slot)]->setEnabled(kSlots[slot].UseBox ? SlotUsed(slot) : gen);
}

void TFormEDMap::CheckChange(int index) {
    const bool on = this->*kChecks[index].Field;
    // An auto-scroll box turned on shows its stored speed again.
    if (on && (index == kCheckAutoH || index == kCheckAutoV)) {
        TUpdating updating(*this);
        const TDialField& speed = kDials[index == kCheckAutoH ? 3 : 4];
        Component<TDialEdit>(speed.Name)->SetValue(this->*speed.Field);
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
