#include "database/conditions/EDStatus.h"

#include "database/RankGlyphs.h"
#include "database/core/BattlerPreviewRules.h"
#include "database/core/ConditionRules.h"

#include "controls/BoardImage.h"
#include "controls/ColorPicker.h"
#include "controls/EditorPaint.h"
#include "controls/FakeGroupBox.h"
#include "controls/FormBuilder.h"
#include "controls/ScrollFrame.h"
#include "controls/SmartListBox.h"
#include "platform/qt/ClassicLook.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/HelperUtils.h"
#include "ZEV_RT/ND_Animation2.h"
#include "ZEV_RT/ND_Status.h"
#include "ZEV_RT/ND_System.h"
#include "ZEV_RT/RuntimeData.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

namespace zev {

namespace {

using R = TNoxStatusItem;

const TEntryListDecl kList{[]() -> TCatalog& { return DBStatus(); },
                           581,
                           &DataBaseMemory().Status,
                           {"复制", "粘贴", "删除", "剪切(&T)", "多重复制(&C)"},
                           "变更最大值"};

// The pose edit shows the 0-based pose + 1; a change reloads the preview.
TFieldBinding PoseDial(const char* component) {
    TFieldBinding b = pagebind::Dial<&R::BattlerAnimation>(component, 1);
    b.After = [](TEntryListPage& page) { static_cast<TFormEDStatus&>(page).ReloadPose(); };
    return b;
}

std::vector<TFieldBinding> Bindings() {
    return {pagebind::Name("OverEdit1", 8),
            pagebind::Combo<&R::StatusKind>("ComboBox1", {0, 1}),
            pagebind::ColorPicker<&R::Colour>("ColorPicker1"),
            pagebind::Dial<&R::Priority>("DialEdit1"),
            pagebind::Combo<&R::Restriction>("ComboBox2", {0, 1, 2, 3}),
            pagebind::Dial<&R::RateA>("DialEdit2"),
            pagebind::Dial<&R::RateB>("DialEdit3"),
            pagebind::Dial<&R::RateC>("DialEdit4"),
            pagebind::Dial<&R::RateD>("DialEdit5"),
            pagebind::Dial<&R::RateE>("DialEdit6"),
            pagebind::Dial<&R::RecoveryTurns>("DialEdit7"),
            pagebind::Dial<&R::RecoveryChance>("DialEdit8"),
            pagebind::Dial<&R::ShockRecovery>("DialEdit9"),
            pagebind::Radio<&R::ParamChange>("RadioButton1", 0),
            pagebind::Radio<&R::ParamChange>("RadioButton2", 1),
            pagebind::Radio<&R::ParamChange>("RadioButton3", 2),
            pagebind::Check<&R::AffectAttack>("CheckBox1"),
            pagebind::Check<&R::AffectDefense>("CheckBox2"),
            pagebind::Check<&R::AffectMind>("CheckBox3"),
            pagebind::Check<&R::AffectAgility>("CheckBox4"),
            pagebind::Dial<&R::HitRate>("DialEdit10"),
            pagebind::Check<&R::EvadeAll>("CheckBox5"),
            pagebind::Check<&R::ReflectMagic>("CheckBox6"),
            pagebind::Check<&R::FixedEquipment>("CheckBox7"),
            pagebind::Check<&R::RestrictPhysical>("CheckBox8"),
            pagebind::Dial<&R::PhysicalLimit>("DialEdit12"),
            pagebind::Check<&R::RestrictMental>("CheckBox9"),
            pagebind::Dial<&R::MentalLimit>("DialEdit13"),
            pagebind::Radio<&R::HpChangeKind>("RadioButton4", 0),
            pagebind::Radio<&R::HpChangeKind>("RadioButton5", 1),
            pagebind::Radio<&R::HpChangeKind>("RadioButton6", 2),
            pagebind::Dial<&R::HpBattlePercent>("DialEdit14"),
            pagebind::Dial<&R::HpBattlePoints>("DialEdit15"),
            pagebind::Dial<&R::HpMapSteps>("DialEdit16"),
            pagebind::Dial<&R::HpMapPoints>("DialEdit17"),
            pagebind::Radio<&R::MpChangeKind>("RadioButton7", 0),
            pagebind::Radio<&R::MpChangeKind>("RadioButton8", 1),
            pagebind::Radio<&R::MpChangeKind>("RadioButton9", 2),
            pagebind::Dial<&R::MpBattlePercent>("DialEdit18"),
            pagebind::Dial<&R::MpBattlePoints>("DialEdit19"),
            pagebind::Dial<&R::MpMapSteps>("DialEdit20"),
            pagebind::Dial<&R::MpMapPoints>("DialEdit21"),
            PoseDial("DialEdit11")};
}

constexpr int kSystemWidth = 160, kSystemHeight = 80;

// The palette colour of a sheet pixel as a colour picker item: red in the lowest byte.
QString PixelColourText(const TCindralSheet& sheet, TColourPoint p) {
    if (p.X < 0 || p.Y < 0 || p.X >= sheet.Width() || p.Y >= sheet.Height()) return QStringLiteral("0");
    const TPaletteEntry& e = sheet.Palette[sheet.ScanLine(p.Y)[p.X]];
    return QString::number(int(e.Red) | int(e.Green) << 8 | int(e.Blue) << 16);
}

} // namespace

TFormEDStatus::TFormEDStatus(QWidget* owner) : TEntryListPage(owner, kList, Bindings()) {
    using F = TFormEDStatus;
    // clang-format off
    BuildForm<F>(*this, {"状态", kPageWidth, kPageHeight}, {
        // kind               name            caption         left top  w    h
        {TKind::SmartListBox, Stored("DataList", &F::DataList), "",         8,   8, 180, 420},
        {TKind::Button,       "ButtonMax",    "",                8, 432, 180,  24},
        {TKind::GroupBox,     "GroupBox1",    "名称",          196,   4, 140,  48},
        {TKind::Edit,         "OverEdit1",    "",                8,  20, 124,  20, 0, nullptr, "GroupBox1"},
        {TKind::GroupBox,     "GroupBox2",    "使用种类",      340,   4, 140,  48},
        {TKind::ComboBox,     "ComboBox1",    "战斗时有效\n移动时有效", 8, 20, 124, 20, 0, nullptr, "GroupBox2"},
        {TKind::GroupBox,     "GroupBox3",    "表示色",        484,   4, 140,  48},
        {TKind::ColorPicker,  Stored("ColorPicker1", &F::ColorPicker1), "", 8, 20, 121, 20, 0, nullptr, "GroupBox3"},
        {TKind::GroupBox,     Stored("GroupBox4", &F::Viewed, vGroupBox4),    "优先度",        628,   4, 164,  48},
        {TKind::DialEdit,     Stored("DialEdit1", &F::Viewed, vDialEdit1),    "0..100",          8,  20, 148,  20, 0, nullptr, "GroupBox4"},
        {TKind::GroupBox,     Stored("GroupBox5", &F::Viewed, vGroupBox5),    "行动限制",      196,  56, 140,  48},
        {TKind::ComboBox,     Stored("ComboBox2", &F::Viewed, vComboBox2),    "没有限制\n无法行动\n敌方一般攻击\n我方一般攻击", 8, 20, 124, 20, 0, nullptr, "GroupBox5"},
        {TKind::GroupBox,     "GroupBox6",    "异常发生率",    196, 108, 140, 160},
        {TKind::Label,        Stored("ImageA", &F::Images, 0), "",      10,  24,  16,  16, 0, nullptr, "GroupBox6"},
        {TKind::DialEdit,     "DialEdit2",    "0..100",         32,  22,  80,  20, 0, nullptr, "GroupBox6"},
        {TKind::Label,        "Label2",       "%",             116,  25,  16,  14, 0, nullptr, "GroupBox6"},
        {TKind::Label,        Stored("ImageB", &F::Images, 1), "",      10,  52,  16,  16, 0, nullptr, "GroupBox6"},
        {TKind::DialEdit,     "DialEdit3",    "0..100",         32,  50,  80,  20, 0, nullptr, "GroupBox6"},
        {TKind::Label,        "Label3",       "%",             116,  53,  16,  14, 0, nullptr, "GroupBox6"},
        {TKind::Label,        Stored("ImageC", &F::Images, 2), "",      10,  80,  16,  16, 0, nullptr, "GroupBox6"},
        {TKind::DialEdit,     "DialEdit4",    "0..100",         32,  78,  80,  20, 0, nullptr, "GroupBox6"},
        {TKind::Label,        "Label4",       "%",             116,  81,  16,  14, 0, nullptr, "GroupBox6"},
        {TKind::Label,        Stored("ImageD", &F::Images, 3), "",      10, 108,  16,  16, 0, nullptr, "GroupBox6"},
        {TKind::DialEdit,     "DialEdit5",    "0..100",         32, 106,  80,  20, 0, nullptr, "GroupBox6"},
        {TKind::Label,        "Label5",       "%",             116, 109,  16,  14, 0, nullptr, "GroupBox6"},
        {TKind::Label,        Stored("ImageE", &F::Images, 4), "",      10, 136,  16,  16, 0, nullptr, "GroupBox6"},
        {TKind::DialEdit,     "DialEdit6",    "0..100",         32, 134,  80,  20, 0, nullptr, "GroupBox6"},
        {TKind::Label,        "Label6",       "%",             116, 137,  16,  14, 0, nullptr, "GroupBox6"},
        {TKind::GroupBox,     Stored("GroupBox7", &F::Viewed, vGroupBox7),    "治疗方式",      340,  56, 284, 120},
        {TKind::GroupBox,     Stored("GroupBox8", &F::Viewed, vGroupBox8),    "自然治疗",        8,  16, 268,  52, 0, nullptr, "GroupBox7"},
        {TKind::Label,        Stored("Label7", &F::Viewed, vLabel7),       "HP值",            8,  22,  30,  14, 0, nullptr, "GroupBox8"},
        {TKind::DialEdit,     Stored("DialEdit7", &F::Viewed, vDialEdit7),    "0..999",         38,  20,  48,  20, 0, nullptr, "GroupBox8"},
        {TKind::Label,        Stored("Label8", &F::Viewed, vLabel8),       "回合持续",       88,  22,  50,  14, 0, nullptr, "GroupBox8"},
        {TKind::DialEdit,     Stored("DialEdit8", &F::Viewed, vDialEdit8),    "0..100",        140,  20,  48,  20, 0, nullptr, "GroupBox8"},
        {TKind::Label,        Stored("Label9", &F::Viewed, vLabel9),       "% 的治疗机率",  190,  22,  76,  14, 0, nullptr, "GroupBox8"},
        {TKind::GroupBox,     Stored("GroupBox9", &F::Viewed, vGroupBox9),    "冲击治疗",        8,  70, 268,  44, 0, nullptr, "GroupBox7"},
        {TKind::Label,        Stored("Label10", &F::Viewed, vLabel10),      "受到物理攻击时会有", 8, 20, 110,  14, 0, nullptr, "GroupBox9"},
        {TKind::DialEdit,     Stored("DialEdit9", &F::Viewed, vDialEdit9),    "0..100",        120,  18,  56,  20, 0, nullptr, "GroupBox9"},
        {TKind::Label,        Stored("Label11", &F::Viewed, vLabel11),      "%的治疗机率",   180,  20,  80,  14, 0, nullptr, "GroupBox9"},
        {TKind::GroupBox,     Stored("GroupBox10", &F::Viewed, vGroupBox10),   "变更能力值",    340, 180, 284,  68},
        {TKind::RadioButton,  Stored("RadioButton1", &F::Viewed, vRadioButton1), "减半",            8,  18,  60,  18, 0, nullptr, "GroupBox10"},
        {TKind::RadioButton,  Stored("RadioButton2", &F::Viewed, vRadioButton2), "倍增",           80,  18,  60,  18, 0, nullptr, "GroupBox10"},
        {TKind::RadioButton,  Stored("RadioButton3", &F::Viewed, vRadioButton3), "没变化",        152,  18,  70,  18, 0, nullptr, "GroupBox10"},
        {TKind::CheckBox,     Stored("CheckBox1", &F::Viewed, vCheckBox1),    "攻击力",          8,  42,  64,  18, 0, nullptr, "GroupBox10"},
        {TKind::CheckBox,     Stored("CheckBox2", &F::Viewed, vCheckBox2),    "防御力",         74,  42,  64,  18, 0, nullptr, "GroupBox10"},
        {TKind::CheckBox,     Stored("CheckBox3", &F::Viewed, vCheckBox3),    "精神力",        140,  42,  64,  18, 0, nullptr, "GroupBox10"},
        {TKind::CheckBox,     Stored("CheckBox4", &F::Viewed, vCheckBox4),    "敏捷力",        206,  42,  64,  18, 0, nullptr, "GroupBox10"},
        {TKind::GroupBox,     Stored("GroupBox11", &F::Viewed, vGroupBox11),   "命中变化值",    628,  56, 164,  48},
        {TKind::DialEdit,     Stored("DialEdit10", &F::Viewed, vDialEdit10),   "0..100",          8,  20, 120,  20, 0, nullptr, "GroupBox11"},
        {TKind::Label,        Stored("Label14", &F::Viewed, vLabel14),      "%",             132,  23,  16,  14, 0, nullptr, "GroupBox11"},
        {TKind::GroupBox,     Stored("GroupBox12", &F::Viewed, vGroupBox12),   "选项",          628, 108, 164,  84},
        {TKind::CheckBox,     Stored("CheckBox5", &F::Viewed, vCheckBox5),    "攻击完全回避",    8,  18, 150,  18, 0, nullptr, "GroupBox12"},
        {TKind::CheckBox,     Stored("CheckBox6", &F::Viewed, vCheckBox6),    "反射魔法",        8,  38, 150,  18, 0, nullptr, "GroupBox12"},
        {TKind::CheckBox,     Stored("CheckBox7", &F::Viewed, vCheckBox7),    "固定装备的物品",  8,  58, 150,  18, 0, nullptr, "GroupBox12"},
        {TKind::GroupBox,     Stored("GroupBox13", &F::Viewed, vGroupBox13),   "限制可用的特殊技能", 196, 272, 296, 68},
        {TKind::CheckBox,     Stored("CheckBox8", &F::Viewed, vCheckBox8),    "打击关系度",      8,  20, 90,  18, 0, nullptr, "GroupBox13"},
        {TKind::DialEdit,     Stored("DialEdit12", &F::Viewed, vDialEdit12),   "0..999",        100,  18,  64,  20, 0, nullptr, "GroupBox13"},
        {TKind::Label,        Stored("Label12", &F::Viewed, vLabel12),      "以上的特殊技能", 170,  21, 110,  14, 0, nullptr, "GroupBox13"},
        {TKind::CheckBox,     Stored("CheckBox9", &F::Viewed, vCheckBox9),    "精神关系度",      8,  44, 90,  18, 0, nullptr, "GroupBox13"},
        {TKind::DialEdit,     Stored("DialEdit13", &F::Viewed, vDialEdit13),   "0..999",        100,  42,  64,  20, 0, nullptr, "GroupBox13"},
        {TKind::Label,        Stored("Label13", &F::Viewed, vLabel13),      "以上的特殊技能", 170,  45, 110,  14, 0, nullptr, "GroupBox13"},
        {TKind::GroupBox,     "GroupBox14",   "HP",            196, 344, 296, 116},
        {TKind::RadioButton,  Stored("RadioButton4", &F::Viewed, vRadioButton4), "减少",            8,  16,  60,  18, 0, nullptr, "GroupBox14"},
        {TKind::RadioButton,  Stored("RadioButton5", &F::Viewed, vRadioButton5), "增加",           80,  16,  60,  18, 0, nullptr, "GroupBox14"},
        {TKind::RadioButton,  Stored("RadioButton6", &F::Viewed, vRadioButton6), "没变化",        152,  16,  70,  18, 0, nullptr, "GroupBox14"},
        {TKind::GroupBox,     Stored("GroupBoxHpBattle", &F::Viewed, vGroupBoxHpBattle), "",            8,  36, 280,  38, 0, nullptr, "GroupBox14"},
        {TKind::Label,        Stored("Label15", &F::Viewed, vLabel15),      "最大的",          8,  16,  40,  14, 0, nullptr, "GroupBoxHpBattle"},
        {TKind::DialEdit,     Stored("DialEdit14", &F::Viewed, vDialEdit14),   "0..100",         50,  14,  56,  20, 0, nullptr, "GroupBoxHpBattle"},
        {TKind::Label,        Stored("Label16", &F::Viewed, vLabel16),      "% +",           110,  16,  24,  14, 0, nullptr, "GroupBoxHpBattle"},
        {TKind::DialEdit,     Stored("DialEdit15", &F::Viewed, vDialEdit15),   "0..999",        136,  14,  56,  20, 0, nullptr, "GroupBoxHpBattle"},
        {TKind::Label,        Stored("Label17", &F::Viewed, vLabel17),      "点",            196,  16,  20,  14, 0, nullptr, "GroupBoxHpBattle"},
        {TKind::GroupBox,     Stored("GroupBoxHpMap", &F::Viewed, vGroupBoxHpMap), "",               8,  76, 280,  38, 0, nullptr, "GroupBox14"},
        {TKind::DialEdit,     Stored("DialEdit16", &F::Viewed, vDialEdit16),   "0..100",          8,  14,  56,  20, 0, nullptr, "GroupBoxHpMap"},
        {TKind::Label,        Stored("Label18", &F::Viewed, vLabel18),      "步减少",         68,  16,  40,  14, 0, nullptr, "GroupBoxHpMap"},
        {TKind::DialEdit,     Stored("DialEdit17", &F::Viewed, vDialEdit17),   "0..999",        110,  14,  56,  20, 0, nullptr, "GroupBoxHpMap"},
        {TKind::Label,        Stored("Label19", &F::Viewed, vLabel19),      "点",            170,  16,  20,  14, 0, nullptr, "GroupBoxHpMap"},
        {TKind::GroupBox,     "GroupBox15",   "MP",            496, 344, 296, 116},
        {TKind::RadioButton,  Stored("RadioButton7", &F::Viewed, vRadioButton7), "减少",            8,  16,  60,  18, 0, nullptr, "GroupBox15"},
        {TKind::RadioButton,  Stored("RadioButton8", &F::Viewed, vRadioButton8), "增加",           80,  16,  60,  18, 0, nullptr, "GroupBox15"},
        {TKind::RadioButton,  Stored("RadioButton9", &F::Viewed, vRadioButton9), "没变化",        152,  16,  70,  18, 0, nullptr, "GroupBox15"},
        {TKind::GroupBox,     Stored("GroupBoxMpBattle", &F::Viewed, vGroupBoxMpBattle), "",            8,  36, 280,  38, 0, nullptr, "GroupBox15"},
        {TKind::Label,        Stored("Label20", &F::Viewed, vLabel20),      "最大的",          8,  16,  40,  14, 0, nullptr, "GroupBoxMpBattle"},
        {TKind::DialEdit,     Stored("DialEdit18", &F::Viewed, vDialEdit18),   "0..100",         50,  14,  56,  20, 0, nullptr, "GroupBoxMpBattle"},
        {TKind::Label,        Stored("Label21", &F::Viewed, vLabel21),      "% +",           110,  16,  24,  14, 0, nullptr, "GroupBoxMpBattle"},
        {TKind::DialEdit,     Stored("DialEdit19", &F::Viewed, vDialEdit19),   "0..999",        136,  14,  56,  20, 0, nullptr, "GroupBoxMpBattle"},
        {TKind::Label,        Stored("Label22", &F::Viewed, vLabel22),      "点",            196,  16,  20,  14, 0, nullptr, "GroupBoxMpBattle"},
        {TKind::GroupBox,     Stored("GroupBoxMpMap", &F::Viewed, vGroupBoxMpMap), "",               8,  76, 280,  38, 0, nullptr, "GroupBox15"},
        {TKind::DialEdit,     Stored("DialEdit20", &F::Viewed, vDialEdit20),   "0..100",          8,  14,  56,  20, 0, nullptr, "GroupBoxMpMap"},
        {TKind::Label,        Stored("Label23", &F::Viewed, vLabel23),      "步减少",         68,  16,  40,  14, 0, nullptr, "GroupBoxMpMap"},
        {TKind::DialEdit,     Stored("DialEdit21", &F::Viewed, vDialEdit21),   "0..999",        110,  14,  56,  20, 0, nullptr, "GroupBoxMpMap"},
        {TKind::Label,        Stored("Label24", &F::Viewed, vLabel24),      "点",            170,  16,  20,  14, 0, nullptr, "GroupBoxMpMap"},
        {TKind::GroupBox,     "GroupBox16",   "角色动画",      496, 252, 296,  88},
        {TKind::DialEdit,     Stored("DialEdit11", &F::Viewed, vDialEdit11),   "1..32",           8,  24,  64,  20, 0, nullptr, "GroupBox16"},
        {TKind::ScrollFrame,  Stored("ScrollFrame1", &F::ScrollFrame1), "", 96, 18, kConditionPreviewSize,
                              kConditionPreviewSize, 0, &F::ScrollFrame1Paint, "GroupBox16"},
    });
    // clang-format on
    for (int rank = 0; rank < 5; ++rank) Images[size_t(rank)]->setPixmap(RankGlyph(rank));
    // The preview is the frame's whole client: no scroll bars cover it.
    ScrollFrame1->HorzScrollBar().SetVisible(false);
    ScrollFrame1->VertScrollBar().SetVisible(false);
    Board.SetSize(kConditionPreviewSize, kConditionPreviewSize);

    // The display colours are sampled from the project's system graphic; a missing or
    // unreadable picture leaves the sheet black.
    System.AutoSize = false;
    System.SetSize(kSystemWidth, kSystemHeight);
    System.Clear();
    const std::string systemFile = LocateMaterialFile(DBSystem().SystemName, "System", kPictureExtensions);
    if (!systemFile.empty()) System.LoadFromFileAt(systemFile, {0, 0}, false);
    QStringList colours;
    for (int k = 0; k < kConditionColours; ++k) colours << PixelColourText(System, ConditionColourPoint(k));
    ColorPicker1->addItems(colours);

    Timer1 = new QTimer(this);
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, [this] { Dispatch([this] { Timer1Timer(); }); });
    FPreviewGuard.OnFailure = [this](const std::exception& e) {
        Timer1->stop();
        ShowErrorBox(e.what());
    };
    Start();
    Timer1->start();
}

TFormEDStatus::~TFormEDStatus() = default;

TNoxStatusItem* TFormEDStatus::Status() const { return static_cast<TNoxStatusItem*>(Current()); }

void TFormEDStatus::BeforeLoad() {
    // The knocked-out condition always shows the collapsed pose; set without DataChanged.
    if (TNoxStatusItem* r = Status(); r && CurrentIndex() == 0) r->BattlerAnimation = 4;
}

void TFormEDStatus::AfterLoad() { ReloadPose(); }

void TFormEDStatus::UpdateView() {
    const TNoxStatusItem* r = Status();
    if (!r) return;
    TUpdating updating(*this);
    const TConditionView v = ConditionView(*r, CurrentIndex() == 0);
    auto c = [this](TViewedControl i) { return Viewed[size_t(i)]; };
    // A disabled control still shows its value.
    auto enable = [](bool enabled, std::initializer_list<QWidget*> controls) {
        EnableControls(enabled, controls, TDisabledValue::Kept);
    };
    enable(v.Options, {c(vGroupBox12), c(vCheckBox5), c(vCheckBox6), c(vCheckBox7)});
    enable(v.Priority, {c(vGroupBox4), c(vDialEdit1)});
    enable(v.Restriction, {c(vGroupBox5), c(vComboBox2)});
    enable(v.Recovery, {c(vGroupBox7), c(vGroupBox8), c(vGroupBox9), c(vLabel7), c(vLabel8), c(vLabel9), c(vLabel10),
                        c(vLabel11), c(vDialEdit7), c(vDialEdit8), c(vDialEdit9)});
    enable(v.ParamModes, {c(vGroupBox10), c(vRadioButton1), c(vRadioButton2), c(vRadioButton3)});
    enable(v.ParamChecks, {c(vCheckBox1), c(vCheckBox2), c(vCheckBox3), c(vCheckBox4)});
    enable(v.HitRate, {c(vGroupBox11), c(vDialEdit10), c(vLabel14)});
    enable(v.SkillLimits, {c(vGroupBox13), c(vCheckBox8), c(vCheckBox9)});
    enable(v.PhysicalLimit, {c(vDialEdit12), c(vLabel12)});
    enable(v.MentalLimit, {c(vDialEdit13), c(vLabel13)});
    enable(v.Pose, {c(vDialEdit11)});
    enable(v.HpModes, {c(vRadioButton4), c(vRadioButton5), c(vRadioButton6)});
    enable(v.MpModes, {c(vRadioButton7), c(vRadioButton8), c(vRadioButton9)});
    enable(v.HpBattle, {c(vGroupBoxHpBattle), c(vDialEdit14), c(vDialEdit15), c(vLabel15), c(vLabel16), c(vLabel17)});
    enable(v.HpMap, {c(vGroupBoxHpMap), c(vDialEdit16), c(vDialEdit17), c(vLabel18), c(vLabel19)});
    enable(v.MpBattle, {c(vGroupBoxMpBattle), c(vDialEdit18), c(vDialEdit19), c(vLabel20), c(vLabel21), c(vLabel22)});
    enable(v.MpMap, {c(vGroupBoxMpMap), c(vDialEdit20), c(vDialEdit21), c(vLabel23), c(vLabel24)});
    static_cast<TFakeGroupBox*>(Viewed[vGroupBoxHpBattle])->SetCaption(Utf8(v.HpBattleCaption));
    static_cast<TFakeGroupBox*>(Viewed[vGroupBoxHpMap])->SetCaption(Utf8(v.HpMapCaption));
    static_cast<TFakeGroupBox*>(Viewed[vGroupBoxMpBattle])->SetCaption(Utf8(v.MpBattleCaption));
    static_cast<TFakeGroupBox*>(Viewed[vGroupBoxMpMap])->SetCaption(Utf8(v.MpMapCaption));
}

void TFormEDStatus::ReloadPose() {
    FStrips.clear();
    Counter = 0;
    DrawPreview();
}

TCindralSheet& TFormEDStatus::StripOf(int set) {
    auto [it, added] = FStrips.try_emplace(set);
    if (added) {
        const TNoxStatusItem* r = Status();
        LoadPoseStrip(it->second, DBAnimation2().Items(set), r ? r->BattlerAnimation : -1);
        it->second.Transparent = false;
    }
    return it->second;
}

void TFormEDStatus::DrawPreview() {
    // One guard for the whole preview: the first failure turns it off for the page's
    // life with one error box, so the 200 ms timer cannot repeat it.
    const bool drawn = FPreviewGuard.Draw([this] {
        if (PaintProbe) PaintProbe();
        Board.Clear();
        const TNoxStatusItem* r = Status();
        const std::optional<int> set = ConditionSetAt(Counter, DBAnimation2().Count());
        if (r && set) {
            int shown = *set;
            if (!PoseHasPicture(DBAnimation2().Items(shown), r->BattlerAnimation)) {
                Counter = 0;
                shown = 0;
            }
            const int x = CellX(Counter, kCellsStep);
            Board.DrawSheet(0, 0, {x, 0, x + kConditionPreviewSize, kConditionPreviewSize}, StripOf(shown));
        }
    });
    if (drawn) ScrollFrame1->viewport()->update();
}

void TFormEDStatus::ScrollFrame1Paint() {
    if (QPainter* canvas = ScrollFrame1->Canvas()) canvas->drawImage(0, 0, BoardImage(Board));
}

void TFormEDStatus::Timer1Timer() {
    if (!FPreviewGuard.On()) return;
    ++Counter;
    DrawPreview();
}

} // namespace zev
