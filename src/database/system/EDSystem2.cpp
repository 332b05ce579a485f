#include "database/system/EDSystem2.h"

#include "controls/FormBuilder.h"
#include "controls/ScrollFrame.h"
#include "events/pickers/SelAccessory.h"
#include "events/pickers/SelSystem.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_System.h"
#include "ZEV_RT/ND_Vocabulary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <vector>

namespace zev {

namespace {

// The vocabulary terms naming menu commands 1..7.
constexpr int kMenuTerms[] = {106, 107, 108, 110, 118, 119, 120};
const char* const kMenuCombos[] = {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4",
                                   "ComboBox5", "ComboBox6", "ComboBox7", "ComboBox8"};
constexpr int kMenuIds = 8;

} // namespace

TFormEDSystem2::TFormEDSystem2(QWidget* owner) : TFormDataBaseBase(owner) {
    std::vector<TRowSpec> rows;
    auto row = [&rows](TKind kind, const char* name, const char* caption, QRect geometry, const char* parent,
                       std::function<void()> handler = {}, std::function<void(QWidget*)> store = {}) {
        rows.push_back({kind, name, caption, geometry, 0, std::move(handler), parent, std::move(store)});
    };
    row(TKind::GroupBox, "GroupBox1", "主选单命令顺序", {8, 4, 190, 268}, nullptr);
    for (int s = 0; s < 8; ++s)
        row(
            TKind::ComboBox, kMenuCombos[s], "", {12, 20 + s * 27, 166, 22}, "GroupBox1",
            [this, s] { ComboBoxDChange(s); }, Into(ComboBox[size_t(s)]));
    row(TKind::Label, "Label1", "游戏结束", {12, 236, 166, 22}, "GroupBox1", {}, Into(Label1));
    row(TKind::GroupBox, "GroupBox2", "装框图片", {206, 4, 180, 198}, nullptr);
    row(
        TKind::CheckBox, "CheckBox1", "使用装框图片", {8, 18, 160, 18}, "GroupBox2", [this] { CheckBox1Click(); },
        Into(CheckBox1));
    row(
        TKind::ScrollFrame, "ScrollFrame2", "", {8, 40, 160 + 2 * kPreviewBorder, 120 + 2 * kPreviewBorder},
        "GroupBox2", [this] { Frame.Paint(); }, Into(Frame.Frame));
    row(
        TKind::Button, "ButtonA1", "设定...", {50, 168, 80, 22}, "GroupBox2", [this] { ButtonA1Click(); },
        Into(ButtonA1));
    row(TKind::GroupBox, "GroupBox3", "系统2图片", {394, 4, 104, 154}, nullptr);
    row(
        TKind::ScrollFrame, "ScrollFrameG", "", {10, 18, 80 + 2 * kPreviewBorder, 96 + 2 * kPreviewBorder}, "GroupBox3",
        [this] { BattleSystem.Paint(); }, Into(BattleSystem.Frame));
    row(
        TKind::Button, "ButtonG", "设定...", {12, 124, 80, 22}, "GroupBox3", [this] { ButtonGClick(); }, Into(ButtonG));
    row(TKind::GroupBox, "GroupBox4", "选项", {206, 208, 292, 48}, nullptr);
    row(TKind::CheckBox, "CheckBox2", "自动转换方向图示", {8, 20, 150, 18}, "GroupBox4", {}, Into(CheckBox2));
    BuildFormRows(*this, {"系统 2", kPageWidth, kPageHeight}, rows);

    Label1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label1->setIndent(4);
    Frame.SetUp(*this, [this] { ButtonA1Click(); });
    BattleSystem.SetUp(*this, [this] { ButtonGClick(); });
    FBinder.Connect(FBinder.Bind(CheckBox2, {TBindKind::Check},
                                 TIntAccess{[] { return int32_t(DBSystem().ReverseGraphics); },
                                            [](int32_t v) { DBSystem().ReverseGraphics = uint8_t(v); }}),
                    [this](const TFieldRead& read) {
                        if (read.Written) DataChanged();
                    });

    FMenuNames[0] = QStringLiteral("(无)");
    for (int k = 0; k < 7; ++k) {
        const std::string* term = DBVocabulary().Term(kMenuTerms[k]);
        FMenuNames[size_t(k) + 1] = term ? FromCp936(*term) : QString();
    }
    FMenuNames[8] = QStringLiteral("等\u3000\u3000待");
    {
        TUpdating updating(*this);
        CheckBox1->setChecked(DBSystem().UseFrame == 1);
        FBinder.ShowAll();
        RebuildMenuSlots();
        LoadPictures();
    }
    UpdateView();
}

TFormEDSystem2::~TFormEDSystem2() = default;

void TFormEDSystem2::UpdateView() {
    const bool frame = DBSystem().UseFrame == 1;
    Frame.Frame->setEnabled(frame);
    ButtonA1->setEnabled(frame);
}

void TFormEDSystem2::RebuildMenuSlots() {
    TNoxSystem& system = DBSystem();
    std::vector<int32_t> commands(size_t(std::max(system.MenuCount(), 0)));
    for (size_t i = 0; i < commands.size(); ++i) commands[i] = system.GetMenuCommand(int32_t(i));
    FMenuSlots = BuildSlots(commands, 8, kMenuIds);
    if (FMenuSlots.Count != int64_t(commands.size())) system.SetMenuCommandCount(int32_t(FMenuSlots.Count));
    ShowSlotCombos(*this, ComboBox, FMenuSlots,
                   [this](int32_t id) { return id >= 0 && id <= kMenuIds ? FMenuNames[size_t(id)] : QString(); });
}

void TFormEDSystem2::ComboBoxDChange(int slot) {
    const TSlotState& state = FMenuSlots.Slots.at(size_t(slot));
    const int index = ComboBox[size_t(slot)]->currentIndex();
    if (index < 0 || index >= int(state.Candidates.size())) return;
    TNoxSystem& system = DBSystem();
    if (system.MenuCount() < slot + 1) system.SetMenuCommandCount(slot + 1);
    system.SetMenuCommand(slot, state.Candidates[size_t(index)]);
    RebuildMenuSlots();
    DataChanged();
}

void TFormEDSystem2::LoadPictures() {
    const TNoxSystem& system = DBSystem();
    Frame.Load(system.FrameName, "Frame");
    BattleSystem.Load(system.BattleSystemName, "System2");
    Frame.Board.StretchDrawSheet(Bounds(0, 0, 160, 120), Frame.Sheet, Bounds(0, 0, 320, 240));
    BattleSystem.Board.DrawSheet(0, 0, Bounds(0, 0, 80, 96), BattleSystem.Sheet);
    Frame.Repaint();
    BattleSystem.Repaint();
}

void TFormEDSystem2::CheckBox1Click() {
    DBSystem().UseFrame = CheckBox1->isChecked() ? 1 : 0;
    DataChanged();
}

void TFormEDSystem2::ButtonA1Click() {
    TFormSelAccessory picker(window());
    picker.FileName = DBSystem().FrameName;
    if (!RunSystemPicker(*window(), picker)) return;
    DBSystem().FrameName = picker.FileName;
    LoadPictures();
    DataChanged();
}

void TFormEDSystem2::ButtonGClick() {
    TFormSelSystem picker(window());
    picker.SecondGraphic = 1;
    picker.FileName = DBSystem().BattleSystemName;
    if (!RunSystemPicker(*window(), picker)) return;
    DBSystem().BattleSystemName = picker.FileName;
    LoadPictures();
    DataChanged();
}

} // namespace zev
