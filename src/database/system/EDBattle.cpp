#include "database/system/EDBattle.h"

#include "database/DataBaseMemory.h"
#include "database/actors/SelBattleCMD.h"
#include "database/core/BattlerPreviewRules.h"
#include "database/core/TerrainGrid.h"
#include "events/commands/EvCmdBase.h"
#include "events/commands/EvCmdRegistry.h"

#include "controls/BoardImage.h"
#include "controls/DataBaseLists.h"
#include "controls/FormBuilder.h"
#include "controls/OpaquePaint.h"
#include "controls/Placement.h"
#include "controls/SmartListBox.h"
#include "editor/SelPicture.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Animation2.h"
#include "ZEV_RT/ND_Battle.h"
#include "ZEV_RT/ND_Event.h"
#include "ZEV_RT/ND_MapTree.h"
#include "ZEV_RT/ND_System.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstdio>

namespace zev {

namespace {

// The actor's bounds on the preview, and the white of its frame.
constexpr int kActorLow = 24, kActorRight = 296, kActorBottom = 192;
// StepDrag moves down while the value is at least its low bound: one above the
// lowest place, so that the actor never steps below it.
constexpr int kStepLow = kActorLow + 1;
constexpr int kCell = 48;

const char* const kSlotNames[6] = {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5", "ComboBox6"};

} // namespace

TFormEDBattle::TFormEDBattle(QWidget* owner) : TFormDataBaseBase(owner) {
    using F = TFormEDBattle;
    // clang-format off
    BuildForm<F>(*this, {"战斗画面", kPageWidth, kPageHeight}, {
        // kind               name                                            caption                 left top  w    h   flags handler               parent
        {TKind::SmartListBox, Stored("DataList", &F::DataList),              "",                      8,   8, 180, 448},
        {TKind::GroupBox,     "GroupBox1",                                    "战斗画面的交流画面",  196,   4, 140,  84},
        {TKind::RadioButton,  Stored("RadioButtonA1", &F::RadioButtonA, 0),  "模式A",                 8,  18, 120,  18, 0, &F::RadioButtonTrueClick, "GroupBox1"},
        {TKind::RadioButton,  Stored("RadioButtonA2", &F::RadioButtonA, 1),  "模式B",                 8,  38, 120,  18, 0, &F::RadioButtonTrueClick, "GroupBox1"},
        {TKind::RadioButton,  Stored("RadioButtonA3", &F::RadioButtonA, 2),  "脸谱模式",              8,  58, 120,  18, 0, &F::RadioButtonTrueClick, "GroupBox1"},
        {TKind::GroupBox,     Stored("GroupBox2", &F::GroupBoxWindow),       "视窗设定",            342,   4, 180,  84},
        {TKind::RadioButton,  Stored("RadioButton5", &F::RadioButton5),      "大视窗",                8,  18,  80,  18, 0, &F::RadioButton5Click, "GroupBox2"},
        {TKind::RadioButton,  Stored("RadioButton6", &F::RadioButton6),      "小视窗",               92,  18,  80,  18, 0, &F::RadioButton5Click, "GroupBox2"},
        {TKind::CheckBox,     Stored("CheckBox2", &F::CheckBox2),            "半透明",                8,  52, 120,  18, 0, &F::CheckBox2Click, "GroupBox2"},
        {TKind::GroupBox,     "GroupBox3",                                    "配置",                528,   4, 130,  84},
        {TKind::RadioButton,  Stored("RadioButton9", &F::RadioButton9),      "手动",                  8,  18, 110,  18, 0, &F::RadioButton9Click, "GroupBox3"},
        {TKind::RadioButton,  Stored("RadioButton10", &F::RadioButton10),    "自动",                  8,  38, 110,  18, 0, &F::RadioButton9Click, "GroupBox3"},
        {TKind::GroupBox,     "GroupBox4",                                    "角色队伍位置",        664,   4, 128,  84},
        {TKind::RadioButton,  Stored("RadioButton7", &F::RadioButton7),      "前排",                  8,  18, 110,  18, 0, &F::RadioButton7Click, "GroupBox4"},
        {TKind::RadioButton,  Stored("RadioButton8", &F::RadioButton8),      "后排",                  8,  38, 110,  18, 0, &F::RadioButton7Click, "GroupBox4"},
        {TKind::Label,        "Label1",                                       "敌方群体",            196,  96,  60,  16},
        {TKind::ComboBox,     Stored("ComboBoxM", &F::ComboBoxM),            "",                    258,  92, 188,  22, 0, &F::ComboBoxMChange},
        {TKind::Button,       Stored("ButtonChangeBackdrop", &F::ButtonChangeBackdrop), "更换背景",  452,  90,  68,  26, 0, &F::ButtonChangeBackdropClick},
        {TKind::PaintBox,     Stored("MainArea", &F::MainArea),              "",                    196, 120, 320, 240, 0, &F::MainAreaPaint},
        {TKind::PaintBox,     Stored("DummyPaintBox1", &F::DummyPaintBox1),  "",                    196, 120,   0,   0},
        {TKind::GroupBox,     "GroupBox5",                                    "战斗指令",            528,  92, 264, 196},
        {TKind::ComboBox,     Stored(kSlotNames[0], &F::ComboBoxSlot, 0),    "",                      8,  18, 248,  22, 0, nullptr, "GroupBox5"},
        {TKind::ComboBox,     Stored(kSlotNames[1], &F::ComboBoxSlot, 1),    "",                      8,  44, 248,  22, 0, nullptr, "GroupBox5"},
        {TKind::ComboBox,     Stored(kSlotNames[2], &F::ComboBoxSlot, 2),    "",                      8,  70, 248,  22, 0, nullptr, "GroupBox5"},
        {TKind::ComboBox,     Stored(kSlotNames[3], &F::ComboBoxSlot, 3),    "",                      8,  96, 248,  22, 0, nullptr, "GroupBox5"},
        {TKind::ComboBox,     Stored(kSlotNames[4], &F::ComboBoxSlot, 4),    "",                      8, 122, 248,  22, 0, nullptr, "GroupBox5"},
        {TKind::ComboBox,     Stored(kSlotNames[5], &F::ComboBoxSlot, 5),    "",                      8, 148, 248,  22, 0, nullptr, "GroupBox5"},
        {TKind::Button,       Stored("Button1", &F::Button1),                "设定",                176, 172,  80,  20, 0, &F::Button1Click, "GroupBox5"},
        {TKind::GroupBox,     "GroupBox6",                                    "队伍全灭时",          196, 364, 596,  92},
        {TKind::RadioButton,  Stored("RadioButton1", &F::RadioButton1),      "游戏结束",              8,  18, 120,  18, 0, &F::RadioButton1Click, "GroupBox6"},
        {TKind::RadioButton,  Stored("RadioButton2", &F::RadioButton2),      "呼叫命令事件",          8,  40, 120,  18, 0, &F::RadioButton1Click, "GroupBox6"},
        {TKind::ComboBox,     Stored("ComboBox7", &F::ComboBox7),            "",                    132,  38, 180,  22, 0, &F::ComboBox7Change, "GroupBox6"},
        {TKind::GroupBox,     Stored("GroupBox7", &F::GroupBoxTeleport),     "移动场所",            320,  10, 268,  76, 0, nullptr, "GroupBox6"},
        {TKind::CheckBox,     Stored("CheckBox1", &F::CheckBox1),            "画面消失前实行",        8,  18, 180,  18, 0, &F::CheckBox1Click, "GroupBox7"},
        {TKind::Label,        Stored("StaticText2", &F::StaticText2),        "",                      8,  44, 180,  20, 0, nullptr, "GroupBox7"},
        {TKind::Button,       Stored("Button2", &F::Button2),                "...",                 196,  42,  64,  24, 0, &F::Button2Click, "GroupBox7"},
        {TKind::CheckBox,     Stored("CheckBox4", &F::CheckBox4),            "显示正常因素",        528, 292, 180,  18, 0, &F::CheckBox4Click},
    });
    // clang-format on
    CheckBox4->setVisible(false);
    // Without an actor the boxes are emptied and disabled.
    CommandSlots = std::make_unique<TCommandSlotBoxes>(
        *this, ComboBoxSlot, [this]() -> TBattleCommandSlots* { return Actor() ? &Actor()->BattleCommands : nullptr; },
        TCommandSlotBoxes::TWithoutRecord::Emptied);
    connect(DataList, &TListBoxBase::OnClick, this, [this] { Dispatch([this] { DataListClick(); }); });
    MainArea->setFocusPolicy(Qt::ClickFocus);
    MainArea->installEventFilter(this);
    Board.SetSize(kTroopSceneWidth, kTroopSceneHeight);
    ActorSheet.SetSize(144, 384);
    ActorSheet.Transparent = true;

    TDataBaseMemory& memory = DataBaseMemory();
    {
        // Filling and checking the boxes shows the record and never writes it.
        TUpdating updating(*this);
        for (int i = 0; i < DBMonGroup().Count(); ++i) ComboBoxM->addItem(FromCp936(DBMonGroup().Items(i)->Name));
        FTroop = memory.BattleTroop < ComboBoxM->count() ? memory.BattleTroop : 0;
        ComboBoxM->setCurrentIndex(FTroop);
        for (int i = 0; i < DBCommonEvent().Count(); ++i) ComboBox7->addItem(FromCp936(DBCommonEvent().Items(i)->Name));
        const int event = DBBattle().DefeatEvent - 1;
        ComboBox7->setCurrentIndex(event >= 0 && event < ComboBox7->count() ? event : 0);
        FillListFromCatalog(*DataList, DBPlayer());
        {
            Scene.LoadBackdrop(DBSystem().TestBackdrop);
            Scene.LoadTroop(FTroop < DBMonGroup().Count() ? DBMonGroup().Items(FTroop) : nullptr);
            const TNoxBattle& battle = DBBattle();
            if (battle.WindowLayout >= 0 && battle.WindowLayout < 3)
                RadioButtonA[size_t(battle.WindowLayout)]->setChecked(true);
            (battle.WindowSize == 0 ? RadioButton5 : RadioButton6)->setChecked(true);
            CheckBox2->setChecked(battle.Translucent != 0);
            CheckBox4->setChecked(battle.ShowNormalState != 0);
            RestoreListPosition(*DataList, memory.BattleActors.TopIndex, memory.BattleActors.ItemIndex);
        }
    }
    DataListClick();
    UpdateView();
}

TFormEDBattle::~TFormEDBattle() {
    TDataBaseMemory& memory = DataBaseMemory();
    memory.BattleActors = {ListTopIndex(*DataList), DataList->currentRow()};
    memory.BattleTroop = std::max(FTroop, 0);
}

TNoxPlayerItem* TFormEDBattle::Actor() const {
    return FActor >= 0 && FActor < DBPlayer().Count() ? DBPlayer().Items(FActor) : nullptr;
}

void TFormEDBattle::LoadActorSheet() {
    ActorSheet.SetSize(144, 384);
    ActorSheet.Clear();
    const TNoxPlayerItem* actor = Actor();
    if (!actor) return;
    const TNoxAnimation2Item* set = DBAnimation2().Find(actor->BattlerAnimation);
    if (!set) return;
    // The whole picture of pose 0: the page shows its row's first cell.
    TCindralSheet strip;
    LoadPoseStrip(strip, set, 0);
    ActorSheet.Draw(0, 0, strip.GetBounds(), strip);
    // Draw copies pixel indices only: the colours come with the strip's palette.
    ActorSheet.Palette = strip.Palette;
    ActorSheet.ColorTable = strip.ColorTable;
}

void TFormEDBattle::DataListClick() {
    const int row = DataList->currentRow();
    if (row == FActor) return;
    FActor = row;
    LoadActorSheet();
    RebuildCommandSlots();
    UpdateView();
}

const TCommandSlotView& TFormEDBattle::Slots() const { return CommandSlots->View(); }

void TFormEDBattle::RebuildCommandSlots() { CommandSlots->Rebuild(); }

void TFormEDBattle::ComboBox1Change(int slot) { CommandSlots->Choose(slot); }

void TFormEDBattle::Button1Click() { CommandSlots->RunDialog(); }

void TFormEDBattle::ComboBoxMChange() {
    if (Updating) return;
    const int index = ComboBoxM->currentIndex();
    if (index == FTroop) return;
    FTroop = index;
    Scene.LoadTroop(index >= 0 && index < DBMonGroup().Count() ? DBMonGroup().Items(index) : nullptr);
    Repaint();
}

void TFormEDBattle::ButtonChangeBackdropClick() {
    TFormSelBackdrop picker(window());
    PlaceDialogNearOwner(picker, *window(), 212, 44);
    picker.PictureName = DBSystem().TestBackdrop;
    if (picker.ShowModal() != mrOk) return;
    DBSystem().TestBackdrop = picker.PictureName;
    DBSystem().TestBackdropTerrain = 0;
    Scene.LoadBackdrop(DBSystem().TestBackdrop);
    DataChanged();
}

void TFormEDBattle::SetupWindow() { Scene.Window.Setup(DBBattle()); }

void TFormEDBattle::UpdateView() {
    TUpdating updating(*this);
    const TNoxBattle& battle = DBBattle();
    const bool windowed = battle.WindowLayout == 0 || battle.WindowLayout == 1;
    GroupBoxWindow->setEnabled(windowed);
    RadioButton5->setEnabled(windowed);
    RadioButton6->setEnabled(windowed);
    CheckBox2->setEnabled(battle.WindowLayout == 1);
    SetupWindow();
    (battle.AutoPlacement != 0 ? RadioButton10 : RadioButton9)->setChecked(true);
    (battle.PartyRow != 0 ? RadioButton8 : RadioButton7)->setChecked(true);
    CheckBox1->setChecked(battle.DefeatTeleport != 0);
    const bool call = battle.DefeatAction != 0;
    (call ? RadioButton2 : RadioButton1)->setChecked(true);
    ComboBox7->setEnabled(call);
    GroupBoxTeleport->setEnabled(call);
    CheckBox1->setEnabled(call);
    Button2->setEnabled(call && battle.DefeatTeleport != 0);
    StaticText2->setEnabled(call && battle.DefeatTeleport != 0);
    FormPaint();
    Repaint();
}

void TFormEDBattle::RadioButtonTrueClick() {
    if (Updating) return;
    for (int k = 0; k < 3; ++k)
        if (RadioButtonA[size_t(k)]->isChecked()) DBBattle().WindowLayout = k;
    DataChanged();
}

void TFormEDBattle::RadioButton5Click() {
    if (Updating) return;
    DBBattle().WindowSize = RadioButton6->isChecked() ? 1 : 0;
    SetupWindow();
    DataChanged();
}

void TFormEDBattle::CheckBox2Click() {
    if (Updating) return;
    DBBattle().Translucent = CheckBox2->isChecked() ? 1 : 0;
    SetupWindow();
    DataChanged();
}

void TFormEDBattle::CheckBox4Click() {
    if (Updating) return;
    DBBattle().ShowNormalState = CheckBox4->isChecked() ? 1 : 0;
    DataChanged();
}

void TFormEDBattle::RadioButton9Click() {
    if (Updating) return;
    DBBattle().AutoPlacement = RadioButton10->isChecked() ? 1 : 0;
    UpdateView();
    DataChanged();
}

void TFormEDBattle::RadioButton7Click() {
    if (Updating) return;
    const bool back = RadioButton8->isChecked();
    DBBattle().PartyRow = back ? 1 : 0;
    // Only the shown actor moves with the row; the others keep their places.
    if (TNoxPlayerItem* actor = Actor()) actor->BattleX = RowMove(actor->BattleX, back);
    DataChanged();
}

void TFormEDBattle::RadioButton1Click() {
    if (Updating) return;
    DBBattle().DefeatAction = RadioButton2->isChecked() ? 1 : 0;
    DataChanged();
}

void TFormEDBattle::ComboBox7Change() {
    if (Updating || ComboBox7->currentIndex() < 0) return;
    DBBattle().DefeatEvent = ComboBox7->currentIndex() + 1;
    DataChanged();
}

void TFormEDBattle::CheckBox1Click() {
    if (Updating) return;
    DBBattle().DefeatTeleport = CheckBox1->isChecked() ? 1 : 0;
    DataChanged();
}

void TFormEDBattle::Button2Click() {
    TNoxBattle& battle = DBBattle();
    TNoxEventScriptList script;
    auto line = std::make_unique<TNoxEventScriptLine>();
    line->Code = 10810;
    line->SetParamCount(4);
    const int32_t values[4] = {battle.DefeatMapId, battle.DefeatX, battle.DefeatY, battle.DefeatFacing};
    for (int i = 0; i < 4; ++i) line->SetParam(i, values[i]);
    script.Add(std::move(line));
    TNoxEventItem event;
    event.Id = 0;
    std::unique_ptr<TFormEvCmdBase> dialog = CreateEvCmdDialog(10810, window());
    if (!dialog) return;
    CenterOnOwnerWindow(*dialog, window());
    dialog->Script = &script;
    dialog->Context = {.EventId = 0, .Event = &event, .MapTree = MapTree, .Map = Map};
    if (!dialog->Execute() || script.Count() < 1) return;
    const TNoxEventScriptLine& result = script.Lines(0);
    battle.DefeatMapId = result.GetParam(0);
    battle.DefeatX = result.GetParam(1);
    battle.DefeatY = result.GetParam(2);
    battle.DefeatFacing = result.GetParam(3);
    DataChanged();
}

void TFormEDBattle::FormPaint() {
    const TNoxBattle& battle = DBBattle();
    const TNoxMapTreeItem* map = battle.DefeatMapId > 0 && MapTree ? MapTree->Find(battle.DefeatMapId) : nullptr;
    if (!map) {
        StaticText2->clear();
        return;
    }
    char place[32];
    std::snprintf(place, sizeof place, " (%.3d,%.3d)", battle.DefeatX, battle.DefeatY);
    char id[16];
    std::snprintf(id, sizeof id, "%.4d:", battle.DefeatMapId);
    StaticText2->setText(QString::fromLatin1(id) + FromCp936(map->Name) + QString::fromLatin1(place));
}

QPoint TFormEDBattle::ActorPlace() const {
    const TNoxBattle& battle = DBBattle();
    if (battle.AutoPlacement != 0) {
        const int offset = battle.PartyRow == 0 ? 24 : 0;
        const int terrain = DBSystem().TestBackdropTerrain;
        return {TNoxBattle::PreviewPositionX(offset, 0, 1, terrain, DBGround()),
                TNoxBattle::PreviewPositionY(0, 1, terrain, DBGround())};
    }
    const TNoxPlayerItem* actor = Actor();
    return actor ? QPoint(actor->BattleX, actor->BattleY + 24) : QPoint(-1000, -1000);
}

void TFormEDBattle::Repaint() {
    Board.Clear();
    Scene.DrawBackdrop(Board);
    if (Actor()) {
        const QPoint at = ActorPlace();
        const TRect cell{0, 0, kCell, kCell};
        Board.DrawSheet(at.x() - 24, at.y() - kCell, cell, ActorSheet);
        if (FGrabbed) {
            const uint16_t white = Rgb565(31, 63, 31);
            const int l = at.x() - 25, t = at.y() - kCell - 1, r = at.x() + 24, b = at.y();
            for (int x = l; x <= r; ++x)
                for (int y : {t, b})
                    if (x >= 0 && x < Board.Width() && y >= 0 && y < Board.Height()) Board.ScanLine(y)[x] = white;
            for (int y = t; y <= b; ++y)
                for (int x : {l, r})
                    if (x >= 0 && x < Board.Width() && y >= 0 && y < Board.Height()) Board.ScanLine(y)[x] = white;
        }
    }
    const int troop = ComboBoxM->currentIndex();
    Scene.DrawMembers(Board, troop >= 0 && troop < DBMonGroup().Count() ? DBMonGroup().Items(troop) : nullptr,
                      TMemberSpan::EvenHalves);
    Scene.DrawWindow(Board);
    MainArea->update();
}

void TFormEDBattle::MainAreaPaint() {
    QPainter* canvas = MainArea->Canvas();
    if (!canvas) return;
    canvas->drawImage(0, 0, BoardImage(Board));
}

void TFormEDBattle::MainAreaMouseDown(Qt::MouseButton button, QPoint at) {
    if (DBBattle().AutoPlacement != 0) return;
    QWidget* grabber = QWidget::mouseGrabber();
    if (grabber && grabber != MainArea) return;
    MainArea->setFocus();
    if (button == Qt::MiddleButton) return;
    FGrabbed = false;
    FCaptured = false;
    TNoxPlayerItem* actor = Actor();
    if (actor && at.x() >= actor->BattleX - 24 && at.x() < actor->BattleX + 24 && at.y() >= actor->BattleY - 24 &&
        at.y() < actor->BattleY + 24) {
        FStart = {actor->BattleX, actor->BattleY};
        FGrabbed = true;
        FCaptured = true;
        FLeftDrag = button == Qt::LeftButton;
        FKept = at;
    }
    Repaint();
    UpdateView();
}

void TFormEDBattle::DummyPaintBox1MouseMove(QPoint at, bool shift) {
    TNoxPlayerItem* actor = Actor();
    if (!FCaptured || !FLeftDrag || !actor) return;
    const int step = shift ? 1 : 4;
    const TStepped x = StepDrag(at.x(), FKept.x(), actor->BattleX, step, step, kStepLow, kActorRight);
    const TStepped y = StepDrag(at.y(), FKept.y(), actor->BattleY, step, step, kStepLow, kActorBottom);
    FKept = {x.Kept, y.Kept};
    const auto nx = int32_t(SnapToStep(x.Value, step, kActorLow, kActorRight));
    const auto ny = int32_t(SnapToStep(y.Value, step, kActorLow, kActorBottom));
    if (nx == actor->BattleX && ny == actor->BattleY) return;
    actor->BattleX = nx;
    actor->BattleY = ny;
    DataChanged();
}

void TFormEDBattle::DummyPaintBox1MouseDown(Qt::MouseButton button) {
    TNoxPlayerItem* actor = Actor();
    if (button != Qt::RightButton || !FCaptured || !FLeftDrag || !actor) return;
    actor->BattleX = FStart.x();
    actor->BattleY = FStart.y();
    FCaptured = false;
    Repaint();
}

void TFormEDBattle::DummyPaintBox1MouseUp() { FCaptured = false; }

bool TFormEDBattle::eventFilter(QObject* watched, QEvent* event) {
    if (watched == MainArea && !Updating) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* e = static_cast<QMouseEvent*>(event);
            const QPoint at = e->position().toPoint();
            if (FCaptured) Dispatch([this, e] { DummyPaintBox1MouseDown(e->button()); });
            else Dispatch([this, e, at] { MainAreaMouseDown(e->button(), at); });
            return true;
        }
        case QEvent::MouseMove: {
            const auto* e = static_cast<QMouseEvent*>(event);
            if (FCaptured)
                Dispatch([this, e] {
                    DummyPaintBox1MouseMove(e->position().toPoint(), e->modifiers().testFlag(Qt::ShiftModifier));
                });
            return true;
        }
        case QEvent::MouseButtonRelease: Dispatch([this] { DummyPaintBox1MouseUp(); }); return true;
        default: break;
        }
    }
    return TFormDataBaseBase::eventFilter(watched, event);
}

} // namespace zev
