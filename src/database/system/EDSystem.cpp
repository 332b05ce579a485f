#include "database/system/EDSystem.h"

#include "controls/DashBox.h"
#include "controls/FormBuilder.h"
#include "controls/ScrollFrame.h"
#include "editor/SelMusic.h"
#include "editor/SelSound.h"
#include "events/core/AppearanceRules.h"
#include "events/core/PageSettingRules.h"
#include "events/pickers/SelChar.h"
#include "events/pickers/SelGameOver.h"
#include "events/pickers/SelSystem.h"
#include "events/pickers/SelTitle.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/MapEditUtils.h"
#include "ZEV_RT/ND_Player.h"
#include "ZEV_RT/ND_System.h"

#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include <string>
#include <vector>

namespace zev {

namespace {

// A slot of one kind: its group box, its control and the group's caption (the
// slot's name in picker captions). The slot's index is its Tag.
struct TSlotRow {
    const char* Group;
    const char* Component;
    const char* Caption;
};

// clang-format off
const TSlotRow kVehicleSlots[] = {
    {"GroupBoxA1", "ScrollFrameA1", "小型船"}, {"GroupBoxA2", "ScrollFrameA2", "大型船"},
    {"GroupBoxA3", "ScrollFrameA3", "飞行船"},
};
const char* const kVehicleButtons[] = {"ButtonA1", "ButtonA2", "ButtonA3"};
const TSlotRow kMusicSlots[] = {
    {"GroupBoxE1", "DashBoxE1", "标题音乐"}, {"GroupBoxE2", "DashBoxE2", "战斗音乐"},
    {"GroupBoxE3", "DashBoxE3", "战斗结束"}, {"GroupBoxE4", "DashBoxE4", "旅馆"},
    {"GroupBoxE5", "DashBoxE5", "小型船"},   {"GroupBoxE6", "DashBoxE6", "大型船"},
    {"GroupBoxE7", "DashBoxE7", "飞行船"},   {"GroupBoxE8", "DashBoxE8", "战斗失败"},
};
const TSlotRow kSoundSlots[] = {
    {"GroupBoxF1", "DashBoxF1", "游标移动"},      {"GroupBoxF2", "DashBoxF2", "决定键"},
    {"GroupBoxF3", "DashBoxF3", "取消键"},        {"GroupBoxF4", "DashBoxF4", "警告"},
    {"GroupBoxF5", "DashBoxF5", "战斗开始"},      {"GroupBoxF6", "DashBoxF6", "战斗脱逃"},
    {"GroupBoxF7", "DashBoxF7", "敌方一般攻击"},  {"GroupBoxF8", "DashBoxF8", "敌方受伤"},
    {"GroupBoxF9", "DashBoxF9", "我方受伤"},      {"GroupBoxF10", "DashBoxF10", "闪避"},
    {"GroupBoxF11", "DashBoxF11", "消灭敌方"},    {"GroupBoxF12", "DashBoxF12", "使用道具"},
};
// The transitions in pairs, erase then show, one group each.
const TSlotRow kTransitionGroups[] = {
    {"GroupBoxH1", "", "场所移动"}, {"GroupBoxH2", "", "战斗开始"}, {"GroupBoxH3", "", "战斗结束"},
};
const char* const kTransitionCombos[] = {"ComboBoxH1", "ComboBoxH2", "ComboBoxH3",
                                         "ComboBoxH4", "ComboBoxH5", "ComboBoxH6"};
const char* const kTransitionLabels[] = {"LabelH1", "LabelH2", "LabelH3", "LabelH4", "LabelH5", "LabelH6"};
const char* const kPartyCombos[] = {"ComboBoxD1", "ComboBoxD2", "ComboBoxD3", "ComboBoxD4"};
// clang-format on

// The combo box lines of a list of names.
const char* Lines(std::span<const char* const> names, std::string& storage) {
    for (const char* name : names) {
        if (!storage.empty()) storage += '\n';
        storage += name;
    }
    return storage.c_str();
}

const char* EraseLines() {
    static std::string lines;
    return lines.empty() ? Lines(EraseTransitionNames(), lines) : lines.c_str();
}

const char* ShowLines() {
    static std::string lines;
    return lines.empty() ? Lines(ShowTransitionNames(), lines) : lines.c_str();
}

// The right column: three columns of slot groups.
constexpr int kSlotLeft = 368, kSlotWidth = 138, kSlotPitchX = 143, kSlotHeight = 44, kSlotPitchY = 46;

QRect SlotGroup(int cell) {
    return {kSlotLeft + (cell % 3) * kSlotPitchX, 4 + (cell / 3) * kSlotPitchY, kSlotWidth, kSlotHeight};
}

} // namespace

TFormEDSystem::TFormEDSystem(QWidget* owner) : TFormDataBaseBase(owner) {
    std::vector<TRowSpec> rows;
    auto row = [&rows](TKind kind, const char* name, const char* caption, QRect geometry, const char* parent,
                       std::function<void()> handler = {}, std::function<void(QWidget*)> store = {}) {
        rows.push_back({kind, name, caption, geometry, 0, std::move(handler), parent, std::move(store)});
    };
    const QSize vehicleFrame(64 + 2 * kPreviewBorder, 64 + 2 * kPreviewBorder);
    row(TKind::GroupBox, "GroupBoxA", "交通工具图片", {8, 4, 352, 138}, nullptr);
    for (int v = 0; v < 3; ++v) {
        const TSlotRow& s = kVehicleSlots[v];
        row(TKind::GroupBox, s.Group, s.Caption, {8 + v * 114, 16, 108, 116}, "GroupBoxA");
        row(
            TKind::ScrollFrame, s.Component, "", {QPoint(20, 16), vehicleFrame}, s.Group,
            [this, v] { Vehicles[size_t(v)].Paint(); }, Into(Vehicles[size_t(v)].Frame));
        row(
            TKind::Button, kVehicleButtons[v], "设定...", {14, 88, 80, 22}, s.Group, [this, v] { ButtonAClick(v); },
            Into(ButtonA[size_t(v)]));
    }
    const QSize pictureFrame(160 + 2 * kPreviewBorder, 120 + 2 * kPreviewBorder);
    row(TKind::GroupBox, "GroupBoxB", "游戏标题图", {8, 146, 174, 172}, nullptr);
    row(
        TKind::ScrollFrame, "ScrollFrameB", "", {QPoint(5, 16), pictureFrame}, "GroupBoxB", [this] { Title.Paint(); },
        Into(Title.Frame));
    row(
        TKind::Button, "ButtonB", "设定...", {47, 144, 80, 22}, "GroupBoxB", [this] { ButtonBClick(); }, Into(ButtonB));
    row(TKind::GroupBox, "GroupBoxC", "游戏结束图片", {186, 146, 174, 172}, nullptr);
    row(
        TKind::ScrollFrame, "ScrollFrameC", "", {QPoint(5, 16), pictureFrame}, "GroupBoxC",
        [this] { GameOver.Paint(); }, Into(GameOver.Frame));
    row(
        TKind::Button, "ButtonC", "设定...", {47, 144, 80, 22}, "GroupBoxC", [this] { ButtonCClick(); }, Into(ButtonC));
    row(TKind::GroupBox, "GroupBoxG", "设定系统图", {8, 322, 174, 132}, nullptr);
    row(
        TKind::ScrollFrame, "ScrollFrameG", "",
        {QPoint(5, 16), QSize(160 + 2 * kPreviewBorder, 80 + 2 * kPreviewBorder)}, "GroupBoxG",
        [this] { System.Paint(); }, Into(System.Frame));
    row(
        TKind::Button, "ButtonG", "设定...", {47, 104, 80, 22}, "GroupBoxG", [this] { ButtonGClick(); }, Into(ButtonG));
    row(TKind::GroupBox, "GroupBoxD", "初期队伍", {186, 322, 174, 132}, nullptr);
    for (int s = 0; s < 4; ++s)
        row(
            TKind::ComboBox, kPartyCombos[s], "", {8, 20 + s * 27, 158, 22}, "GroupBoxD",
            [this, s] { ComboBoxDChange(s); }, Into(ComboBoxD[size_t(s)]));
    for (int k = 0; k < 8; ++k) {
        const TSlotRow& s = kMusicSlots[k];
        row(TKind::GroupBox, s.Group, s.Caption, SlotGroup(k), nullptr);
        row(
            TKind::DashBox, s.Component, "", {8, 16, kSlotWidth - 16, 22}, s.Group, [this, k] { DashBoxEClick(k); },
            Into(DashBoxE[size_t(k)]));
    }
    for (int k = 0; k < 12; ++k) {
        const TSlotRow& s = kSoundSlots[k];
        row(TKind::GroupBox, s.Group, s.Caption, SlotGroup(9 + k), nullptr);
        row(
            TKind::DashBox, s.Component, "", {8, 16, kSlotWidth - 16, 22}, s.Group, [this, k] { DashBoxFClick(k); },
            Into(DashBoxF[size_t(k)]));
    }
    for (int g = 0; g < 3; ++g) {
        const TSlotRow& s = kTransitionGroups[g];
        const QRect cell = SlotGroup(21 + g);
        row(TKind::GroupBox, s.Group, s.Caption, {cell.left(), cell.top(), kSlotWidth, 106}, nullptr);
        for (int k = 0; k < 2; ++k) {
            const int t = 2 * g + k;
            row(TKind::Label, kTransitionLabels[t], k == 0 ? "画面消去方式" : "画面显示方式", {8, 18 + k * 44, 120, 14},
                s.Group);
            row(TKind::ComboBox, kTransitionCombos[t], k == 0 ? EraseLines() : ShowLines(),
                {8, 34 + k * 44, kSlotWidth - 16, 22}, s.Group, {}, Into(ComboBoxH[size_t(t)]));
        }
    }
    BuildFormRows(*this, {"系统", kPageWidth, kPageHeight}, rows);

    for (int v = 0; v < 3; ++v) Vehicles[size_t(v)].SetUp(*this, [this, v] { ButtonAClick(v); });
    Title.SetUp(*this, [this] { ButtonBClick(); });
    GameOver.SetUp(*this, [this] { ButtonCClick(); });
    System.SetUp(*this, [this] { ButtonGClick(); });
    for (int t = 0; t < 6; ++t) {
        const int field = FBinder.Bind(ComboBoxH[size_t(t)], {TBindKind::WordCombo, 0},
                                       TIntAccess{[t] { return int32_t(*TransitionSlot(DBSystem(), t)); },
                                                  [t](int32_t v) { *TransitionSlot(DBSystem(), t) = uint8_t(v); }});
        FBinder.Connect(field, [this](const TFieldRead& read) {
            if (read.Written) DataChanged();
        });
    }
    Timer1 = new QTimer(this);
    Timer1->setInterval(266);
    connect(Timer1, &QTimer::timeout, this, [this] { Dispatch([this] { Timer1Timer(); }); });

    {
        TUpdating updating(*this);
        RebuildPartySlots();
        LoadPictures();
        FBinder.ShowAll();
    }
    UpdateView();
    Timer1->start();
}

TFormEDSystem::~TFormEDSystem() = default;

void TFormEDSystem::UpdateView() {
    TNoxSystem& system = DBSystem();
    for (int k = 0; k < 8; ++k) DashBoxE[size_t(k)]->SetText(FromCp936(MusicSlot(system, k)->Name));
    for (int k = 0; k < 12; ++k) DashBoxF[size_t(k)]->SetText(FromCp936(SoundSlot(system, k)->Name));
}

void TFormEDSystem::RebuildPartySlots() {
    TNoxSystem& system = DBSystem();
    std::vector<int32_t> members(size_t(std::max(system.PartyCount(), 0)));
    for (size_t i = 0; i < members.size(); ++i) members[i] = system.GetPartyMember(int32_t(i));
    FPartySlots = BuildSlots(members, 4, int32_t(DBPlayer().Count()));
    if (FPartySlots.Count != int64_t(members.size())) system.SetPartyCount(int32_t(FPartySlots.Count));
    ShowSlotCombos(*this, ComboBoxD, FPartySlots, [](int32_t id) {
        const TNoxPlayerItem* actor = DBPlayer().Find(id);
        return actor ? FromCp936(actor->Name) : QString();
    });
}

void TFormEDSystem::ComboBoxDChange(int slot) {
    const TSlotState& state = FPartySlots.Slots.at(size_t(slot));
    const int index = ComboBoxD[size_t(slot)]->currentIndex();
    if (index < 0 || index >= int(state.Candidates.size())) return;
    TNoxSystem& system = DBSystem();
    if (system.PartyCount() < slot + 1) system.SetPartyCount(slot + 1);
    system.SetPartyMember(slot, state.Candidates[size_t(index)]);
    RebuildPartySlots();
    DataChanged();
}

void TFormEDSystem::LoadPictures() {
    TNoxSystem& system = DBSystem();
    for (int v = 0; v < 3; ++v) {
        const TVehicleGraphic g = VehicleGraphic(system, v);
        const TPreviewCell origin = PreviewBlockOrigin(*g.Index);
        Vehicles[size_t(v)].Load(*g.Name, "CharSet", origin.X, origin.Y);
    }
    Title.Load(system.TitleName, "Title");
    GameOver.Load(system.GameOverName, "GameOver");
    System.Load(system.SystemName, "System");
    DrawVehicles();
    DrawPictures();
}

void TFormEDSystem::DrawVehicles() {
    const TWalkCell cell = WalkPreviewCell(FCounter, kVehicleWalkRows);
    for (TSystemPreview& vehicle : Vehicles) {
        TCindralBoard& board = vehicle.Board;
        FillSurfaceRect(board.Surface(), Bounds(0, 0, board.Width(), board.Height()), vehicle.Sheet.ColorTable[0]);
        board.StretchDrawSheet(Bounds(8, 0, 48, 64), vehicle.Sheet, Bounds(cell.X, cell.Y, 24, 32));
        vehicle.Repaint();
    }
}

void TFormEDSystem::DrawPictures() {
    for (TSystemPreview* picture : {&Title, &GameOver}) {
        picture->Board.StretchDrawSheet(Bounds(0, 0, 160, 120), picture->Sheet, Bounds(0, 0, 320, 240));
        picture->Repaint();
    }
    System.Board.DrawSheet(0, 0, Bounds(0, 0, 160, 80), System.Sheet);
    System.Repaint();
}

void TFormEDSystem::Timer1Timer() {
    ++FCounter;
    DrawVehicles();
}

void TFormEDSystem::DashBoxEClick(int slot) {
    TNoxMusic* music = MusicSlot(DBSystem(), slot);
    if (!music) return;
    TFormSelMusic picker(window());
    picker.setWindowTitle(SlotCaption(picker.windowTitle(), kMusicSlots[slot].Caption));
    picker.Music.Assign(*music);
    if (!RunSystemPicker(*window(), picker)) return;
    music->Assign(picker.Music);
    DataChanged();
}

void TFormEDSystem::DashBoxFClick(int slot) {
    TNoxSound* sound = SoundSlot(DBSystem(), slot);
    if (!sound) return;
    const bool picked = PickSound(*window(), *sound, [this, slot](TFormSelSound& picker) {
        picker.setWindowTitle(SlotCaption(picker.windowTitle(), kSoundSlots[slot].Caption));
        PlaceDialogNearOwner(picker, *window(), kSystemPickerLeft, kSystemPickerTop);
    });
    if (!picked) return;
    DataChanged();
}

void TFormEDSystem::ButtonAClick(int vehicle) {
    const TVehicleGraphic g = VehicleGraphic(DBSystem(), vehicle);
    if (!g.Name) return;
    TFormSelChar picker(window());
    picker.setWindowTitle(SlotCaption(QStringLiteral("交通工具图片"), kVehicleSlots[vehicle].Caption));
    picker.FileName = *g.Name;
    picker.CharIndex = *g.Index;
    if (!RunSystemPicker(*window(), picker)) return;
    *g.Name = picker.FileName;
    *g.Index = picker.CharIndex;
    LoadPictures();
    DataChanged();
}

void TFormEDSystem::ButtonBClick() {
    TFormSelTitle picker(window());
    picker.FileName = DBSystem().TitleName;
    if (!RunSystemPicker(*window(), picker)) return;
    DBSystem().TitleName = picker.FileName;
    LoadPictures();
    DataChanged();
}

void TFormEDSystem::ButtonCClick() {
    TFormSelGameOver picker(window());
    picker.FileName = DBSystem().GameOverName;
    if (!RunSystemPicker(*window(), picker)) return;
    DBSystem().GameOverName = picker.FileName;
    LoadPictures();
    DataChanged();
}

void TFormEDSystem::ButtonGClick() {
    TNoxSystem& system = DBSystem();
    TFormSelSystem picker(window());
    picker.FileName = system.SystemName;
    picker.BackgroundMode = system.WindowBackground;
    picker.FontKind = system.FontKind;
    if (!RunSystemPicker(*window(), picker)) return;
    system.SystemName = picker.FileName;
    system.WindowBackground = picker.BackgroundMode;
    system.FontKind = picker.FontKind;
    LoadPictures();
    DataChanged();
}

} // namespace zev
