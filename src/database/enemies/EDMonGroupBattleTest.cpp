/*
 * Lets the user put together a small test party, choose formation, position and terrain, and try a
 * troop in a battle. The constructor copies the stored settings from the system record into
 * working fields, and the handlers change only those fields until Store writes them back, on OK or
 * just before a run. FormShow fits the settings to the database tables, then BuildTabs, ShowMember
 * and Recompute refresh the controls from the outside in: tabs, the shown member's boxes, the
 * derived values. ShowMember also corrects the member it shows, so a Recompute has to follow it.
 * Refills run under TUpdating, which keeps them apart from the user's own choices.
 */
#include "database/enemies/EDMonGroupBattleTest.h"

#include "database/RankGlyphs.h"
#include "editor/TestPlay.h"

#include "controls/DialEdits.h"
#include "controls/EditorPaint.h"
#include "controls/FormBuilder.h"
#include "controls/ImageButton.h"
#include "controls/ImageListEx.h"
#include "controls/Placement.h"
#include "platform/qt/QtText.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Battle.h"
#include "ZEV_RT/ND_System.h"
#include "ZEV_RT/RuntimeData.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTabBar>

#include <algorithm>

namespace zev {

namespace {

// Indexed by equipment slot. ShowMember takes entry 1 to put the shield caption back after an
// actor with two weapons was shown.
const char* const kSlotLabels[kTestEquipSlots] = {"武器", "盾牌:", "铠甲", "头盔", "装饰"};

// True when the members stand where they were placed by hand. FormShow then drops the two pincer
// formations and greys the position group, and Recompute keeps the terrain list disabled.
bool ManualPlacement() { return DBBattle().AutoPlacement == 0; }

} // namespace

// BuildForm has to come first: its Stored entries fill the control pointers that the loops below
// dereference. The settings are read last and only into the working fields; the controls show them
// once FormShow has run.
TFormEDMonGroupBattleTest::TFormEDMonGroupBattleTest(QWidget* owner)
    : TFormNoxBase(owner), Steps(std::make_unique<IBattleTestSteps>()) {
    using F = TFormEDMonGroupBattleTest;
    // clang-format off
    BuildForm<F>(*this, {"战斗测试", 520, 448}, {
        // kind              name                caption                   left top  w    h   flags handler parent
        {TKind::GroupBox,    "GroupBox1",        "队伍人数",                 8,   8, 504,  46},
        {TKind::RadioButton, Stored("RadioButton1", &F::PartyButtons, 0), "未设定",                  12,  20,  90,  18, 0, nullptr, "GroupBox1"},
        {TKind::RadioButton, Stored("RadioButton2", &F::PartyButtons, 1), "1人",                    110,  20,  90,  18, 0, nullptr, "GroupBox1"},
        {TKind::RadioButton, Stored("RadioButton3", &F::PartyButtons, 2), "2人",                    208,  20,  90,  18, 0, nullptr, "GroupBox1"},
        {TKind::RadioButton, Stored("RadioButton4", &F::PartyButtons, 3), "3人",                    306,  20,  90,  18, 0, nullptr, "GroupBox1"},
        {TKind::RadioButton, Stored("RadioButton5", &F::PartyButtons, 4), "4人",                    404,  20,  90,  18, 0, nullptr, "GroupBox1"},
        {TKind::GroupBox,    "GroupBox2",        "状态",                     8,  58, 504, 226},
        {TKind::TabBar,      Stored("TabControl2", &F::TabControl2), "",    8,  18, 488,  24, 0, &F::TabControl2Change, "GroupBox2"},
        {TKind::GroupBox,    "GroupBox3",        "主角",                     8,  46, 160,  48, 0, nullptr, "GroupBox2"},
        {TKind::ComboBox,    Stored("ComboBox6", &F::ComboBox6), "",         8,  18, 144,  22, 0, &F::ComboBox6Change, "GroupBox3"},
        {TKind::GroupBox,    "GroupBox5",        "等级",                     8,  98, 160,  48, 0, nullptr, "GroupBox2"},
        {TKind::DialEdit,    Stored("DialEdit1", &F::DialEdit1), "1..99",    8,  18, 100,  22, 0, &F::DialEdit1Change, "GroupBox5"},
        {TKind::Button,      "Button1",          "初期化",                   8, 152, 160,  26, 0, &F::Button1Click, "GroupBox2"},
        {TKind::GroupBox,    Stored("GroupBox4", &F::GroupBox4), "持有装备", 174, 46, 204, 172, 0, nullptr, "GroupBox2"},
        {TKind::Label,       "LabelSlot1",       "武器",                     8,  23,  48,  16, 0, nullptr, "GroupBox4"},
        {TKind::ComboBox,    Stored("ComboBox1", &F::EquipBoxes, 0), "",                        58,  20, 138,  22, 0, nullptr, "GroupBox4"},
        {TKind::Label,       Stored("LabelSlot2", &F::LabelSlot2), "盾牌:", 8,  53,  48,  16, 0, nullptr, "GroupBox4"},
        {TKind::ComboBox,    Stored("ComboBox2", &F::EquipBoxes, 1), "",                        58,  50, 138,  22, 0, nullptr, "GroupBox4"},
        {TKind::Label,       "LabelSlot3",       "铠甲",                     8,  83,  48,  16, 0, nullptr, "GroupBox4"},
        {TKind::ComboBox,    Stored("ComboBox3", &F::EquipBoxes, 2), "",                        58,  80, 138,  22, 0, nullptr, "GroupBox4"},
        {TKind::Label,       "LabelSlot4",       "头盔",                     8, 113,  48,  16, 0, nullptr, "GroupBox4"},
        {TKind::ComboBox,    Stored("ComboBox4", &F::EquipBoxes, 3), "",                        58, 110, 138,  22, 0, nullptr, "GroupBox4"},
        {TKind::Label,       "LabelSlot5",       "装饰",                     8, 143,  48,  16, 0, nullptr, "GroupBox4"},
        {TKind::ComboBox,    Stored("ComboBox5", &F::EquipBoxes, 4), "",                        58, 140, 138,  22, 0, nullptr, "GroupBox4"},
        {TKind::GroupBox,    "GroupBox6",        "能力值",                 384,  46, 112, 172, 0, nullptr, "GroupBox2"},
        {TKind::Label,       "LabelName1",       "最大HP值",                 8,  22,  60,  16, 0, nullptr, "GroupBox6"},
        {TKind::Label,       Stored("LabelValue1", &F::ValueLabels, 0), "",                        66,  22,  38,  16, 0, nullptr, "GroupBox6"},
        {TKind::Label,       "LabelName2",       "最大MP值",                 8,  46,  60,  16, 0, nullptr, "GroupBox6"},
        {TKind::Label,       Stored("LabelValue2", &F::ValueLabels, 1), "",                        66,  46,  38,  16, 0, nullptr, "GroupBox6"},
        {TKind::Label,       "LabelName3",       "攻击力",                   8,  70,  60,  16, 0, nullptr, "GroupBox6"},
        {TKind::Label,       Stored("LabelValue3", &F::ValueLabels, 2), "",                        66,  70,  38,  16, 0, nullptr, "GroupBox6"},
        {TKind::Label,       "LabelName4",       "防御力",                   8,  94,  60,  16, 0, nullptr, "GroupBox6"},
        {TKind::Label,       Stored("LabelValue4", &F::ValueLabels, 3), "",                        66,  94,  38,  16, 0, nullptr, "GroupBox6"},
        {TKind::Label,       "LabelName5",       "精神力",                   8, 118,  60,  16, 0, nullptr, "GroupBox6"},
        {TKind::Label,       Stored("LabelValue5", &F::ValueLabels, 4), "",                        66, 118,  38,  16, 0, nullptr, "GroupBox6"},
        {TKind::Label,       "LabelName6",       "敏捷性",                   8, 142,  60,  16, 0, nullptr, "GroupBox6"},
        {TKind::Label,       Stored("LabelValue6", &F::ValueLabels, 5), "",                        66, 142,  38,  16, 0, nullptr, "GroupBox6"},
        {TKind::Panel,       Stored("GroupBox7", &F::GroupBox7), "",         8,  46, 488, 172, 0, nullptr, "GroupBox2"},
        {TKind::GroupBox,    Stored("GroupBox8", &F::GroupBox8), "位置",                     8, 288, 250,  74},
        {TKind::RadioButton, Stored("RadioButton6", &F::PositionButtons, 1), "高中型",                   8,  20, 110,  18, 0, nullptr, "GroupBox8"},
        {TKind::RadioButton, Stored("RadioButton7", &F::PositionButtons, 2), "低下型",                 124,  20, 110,  18, 0, nullptr, "GroupBox8"},
        {TKind::RadioButton, Stored("RadioButton13", &F::PositionButtons, 0), "依地形设定",               8,  46, 110,  18, 0, nullptr, "GroupBox8"},
        {TKind::ComboBox,    Stored("ComboBox7", &F::ComboBox7), "",       124,  44, 118,  22, 0, &F::ComboBox7Change, "GroupBox8"},
        {TKind::GroupBox,    "GroupBox9",        "战斗形式",               264, 288, 248, 124},
        {TKind::RadioButton, Stored("RadioButton8", &F::FormationButtons, 0), "一般",                     8,  20, 232,  18, 0, nullptr, "GroupBox9"},
        {TKind::RadioButton, Stored("RadioButton12", &F::FormationButtons, 1), "先制攻击(敌方←我方)",      8,  40, 232,  18, 0, nullptr, "GroupBox9"},
        {TKind::RadioButton, Stored("RadioButton9", &F::FormationButtons, 2), "先制攻击(我方←敌方)",      8,  60, 232,  18, 0, nullptr, "GroupBox9"},
        {TKind::RadioButton, Stored("RadioButton10", &F::FormationButtons, 3), "左右夹击(敌方←我方)",      8,  80, 232,  18, 0, nullptr, "GroupBox9"},
        {TKind::RadioButton, Stored("RadioButton11", &F::FormationButtons, 4), "左右夹击(我方←敌方)",      8, 100, 232,  18, 0, nullptr, "GroupBox9"},
        {TKind::ImageButton, Stored("ImageButton1", &F::ImageButton1), "战斗测试 ", 8, 368, 250, 44, 0, &F::ImageButton1Click},
        {TKind::Button,      "ButtonOk",         "确定(&O)",               352, 416,  76,  26, cfDefault, &F::ButtonOkClick},
        {TKind::Button,      "ButtonCancel",     "取消",                   436, 416,  76,  26, cfCancel | cfModalCancel},
    });
    // clang-format on
    for (int i = 0; i < 5; ++i) {
        // Acts only for the button that is now checked, so the one losing its mark in the same
        // click does not set the count again.
        ConnectChange(*this, PartyButtons[size_t(i)], TKind::RadioButton, [this, i] {
            if (PartyButtons[size_t(i)]->isChecked()) PartyClick(i);
        });
        ConnectChange(*this, FormationButtons[size_t(i)], TKind::RadioButton, [this, i] {
            if (FormationButtons[size_t(i)]->isChecked()) FormationClick(i);
        });
    }
    for (int i = 0; i < 3; ++i) {
        // The index is the position's value, not the place on the form: RadioButton13, drawn last,
        // is position 0, the one that lets the terrain list be used.
        ConnectChange(*this, PositionButtons[size_t(i)], TKind::RadioButton, [this, i] {
            if (PositionButtons[size_t(i)]->isChecked()) PositionClick(i);
        });
    }
    // The slot is captured by value, so each box keeps its own number after the loop has ended.
    for (int slot = 0; slot < kTestEquipSlots; ++slot) {
        ConnectChange(*this, EquipBoxes[size_t(slot)], TKind::ComboBox, [this, slot] { EquipChange(slot); });
    }
    for (QLabel* label : ValueLabels) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The panel has the same rectangle as the area of the groups beneath it. It has to paint its
    // own background, or those groups would show through when the party is empty.
    GroupBox7->setAutoFillBackground(true);
    // The form keeps the image list in a member because the button is handed only a plain pointer
    // to it.
    FGlyphs = std::make_unique<TImageListEx>(24, 24);
    FGlyphs->AddMasked(CrossedSwordsGlyph(), Qt::transparent);
    ImageButton1->SetImages(FGlyphs.get());
    ImageButton1->SetImageIndex(0);
    auto* f9 = new QShortcut(QKeySequence(Qt::Key_F9), this);
    f9->setObjectName(QStringLiteral("Action_BattleStart"));
    // F9 enters the same handler as the run button, so both ways store the settings before the
    // run.
    connect(f9, &QShortcut::activated, this, [this] { Dispatch([this] { ImageButton1Click(); }); });
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(next, &QShortcut::activated, this, [this] { Dispatch([this] { StepTab(1); }); });
    auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), this);
    connect(previous, &QShortcut::activated, this, [this] { Dispatch([this] { StepTab(-1); }); });
    // Qt usually reports Shift+Tab as Key_Backtab, so the backward step is bound under both key
    // codes.
    auto* backtab = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    connect(backtab, &QShortcut::activated, this, [this] { Dispatch([this] { StepTab(-1); }); });

    // The settings as stored.
    const TNoxSystem& system = DBSystem();
    // Party is a fixed array, so a longer stored list is cut here: six stored entries give a count
    // of 4, and the next Store writes back just those four.
    PartyCount = std::min(system.TestParty.Count(), kTestPartyMax);
    for (int i = 0; i < PartyCount; ++i) {
        const TNoxTestPlayerItem& entry = *system.TestParty.Items(i);
        TTestMember& m = Party[size_t(i)];
        // Ids, levels and equipment are taken as stored. ShowMember compares them with the tables
        // when the member's tab is shown.
        m.ActorId = entry.ActorId;
        m.Level = entry.Level;
        for (int slot = 0; slot < kTestEquipSlots; ++slot) m.Equip[size_t(slot)] = entry.GetEquip(slot);
    }
    Formation = system.TestFormation;
    Position = system.TestLayout;
    Terrain = system.TestTerrain;
}

TFormEDMonGroupBattleTest::~TFormEDMonGroupBattleTest() = default;

void TFormEDMonGroupBattleTest::showEvent(QShowEvent* event) {
    TFormNoxBase::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimized window is restored.
    // Refilling then is not needed; only a show asked for by the program runs FormShow.
    if (!event->spontaneous()) Dispatch([this] { FormShow(); });
}

TTestMember& TFormEDMonGroupBattleTest::Shown() {
    // The tab index is -1 while there are no tabs; the clamp turns that into entry 0, so the
    // reference stays inside the array. That entry is not a party member then, which is why
    // callers test PartyCount first.
    return Party[size_t(std::clamp(TabControl2->currentIndex(), 0, kTestPartyMax - 1))];
}

// Brings each setting into the range its controls can show before it selects the matching row or
// button. BuildTabs comes last because it needs the final PartyCount.
void TFormEDMonGroupBattleTest::FormShow() {
    const TUpdating updating(*this);
    ComboBox7->clear();
    for (int i = 0; i < DBGround().Count(); ++i) ComboBox7->addItem(FromCp936(DBGround().Items(i)->Name));
    // Terrain ids start at 1 and rows at 0. With five terrains a stored 7 becomes 1 and selects
    // row 0, while a stored 5 selects row 4.
    if (Terrain <= 0 || Terrain > DBGround().Count()) Terrain = 1;
    ComboBox7->setCurrentIndex(Terrain - 1);
    // Party button k only while the table holds k actors.
    const int actors = DBPlayer().Count();
    // The loop starts at 1, so button 0, the empty party, stays available even when the table has
    // no actors.
    for (int k = 1; k <= kTestPartyMax; ++k) PartyButtons[size_t(k)]->setEnabled(actors >= k);
    // A stored party of 4 with only two actors in the table becomes 2, so the button checked next
    // is one that was just enabled.
    PartyCount = std::clamp(PartyCount, 0, std::min(actors, kTestPartyMax));
    PartyButtons[size_t(PartyCount)]->setChecked(true);
    const bool manual = ManualPlacement();
    // Formations 3 and 4 are the pincer attacks, which manual placement does not offer.
    // Subtracting 2 gives the first strike by the same side: 3 becomes 1 and 4 becomes 2. The
    // lowered value is also what Store writes later.
    if (manual && Formation > 2) Formation -= 2;
    if (Formation >= 0 && Formation < 5) FormationButtons[size_t(Formation)]->setChecked(true);
    EnableControls(!manual, {FormationButtons[3], FormationButtons[4], GroupBox8, PositionButtons[0],
                             PositionButtons[1], PositionButtons[2]});
    if (Position >= 0 && Position < 3) PositionButtons[size_t(Position)]->setChecked(true);
    BuildTabs();
}

// Adds or removes tabs at the end instead of rebuilding the bar, so the selected member stays
// selected while it still exists. The inner block ends the guard before ShowMember opens its own.
void TFormEDMonGroupBattleTest::BuildTabs() {
    {
        const TUpdating updating(*this);
        // Read before tabs are removed, since removing the current tab makes Qt select another
        // one.
        const int selected = TabControl2->currentIndex();
        while (TabControl2->count() > PartyCount) TabControl2->removeTab(TabControl2->count() - 1);
        while (TabControl2->count() < PartyCount)
            TabControl2->addTab(Utf8("第 " + std::to_string(TabControl2->count() + 1) + " 人"));
        // Without a previous selection the first tab is taken. With tab 3 selected and a party cut
        // to two, min(3, 1) selects tab 1. An empty party has no tab to select.
        TabControl2->setCurrentIndex(selected < 0 ? 0 : std::min(selected, PartyCount - 1));
        // For an empty party the panel covers the member's groups; raise puts it above them, as
        // they share the same parent.
        GroupBox7->setVisible(PartyCount == 0);
        GroupBox7->raise();
    }
    ShowMember();
    Recompute();
}

// Fills the boxes from the current tab's member and corrects what the tables do not offer. The
// actor is settled first because the equipment lists and the level range depend on it. Callers run
// Recompute afterwards: the level is clamped only after the last recount made by the equipment
// loop.
void TFormEDMonGroupBattleTest::ShowMember() {
    if (PartyCount == 0 || TabControl2->currentIndex() < 0) return;
    const TUpdating updating(*this);
    TTestMember& member = Shown();
    // Asked anew each time, as the result depends on the whole party and on the tab shown. Its
    // order is that of the combo's rows, so ComboBox6Change can turn a row back into an id.
    FActors = ActorCandidates(Party, PartyCount, TabControl2->currentIndex(), DBPlayer());
    ComboBox6->clear();
    for (int32_t id : FActors) ComboBox6->addItem(FromCp936(DBPlayer().GetById(id)->Name));
    const auto at = std::find(FActors.begin(), FActors.end(), member.ActorId);
    const int line = at == FActors.end() ? 0 : int(at - FActors.begin());
    ComboBox6->setCurrentIndex(FActors.empty() ? -1 : line);
    // An actor that is not offered is replaced by the first one, with that actor's start values.
    // With candidates 2 and 5 and a stored 9, row 0 is taken and the member becomes actor 2. A
    // member whose actor is offered keeps its level and equipment.
    if (!FActors.empty() && FActors[size_t(line)] != member.ActorId) {
        member.ActorId = FActors[size_t(line)];
        ResetToStart(member, DBPlayer());
    }
    const TNoxPlayerItem* actor = DBPlayer().Find(member.ActorId);
    // With no such actor there is nothing to build the lists or the level range from, so the boxes
    // stay as they were.
    if (!actor) return;
    const bool byClass = DBSystem().EquipByClass == 1;
    for (int slot = 0; slot < kTestEquipSlots; ++slot) {
        auto& list = FEquipLists[size_t(slot)];
        // The list is kept beside its box in the same order, with id 0 as the row for no item.
        // EquipChange relies on this to read the chosen id by row.
        list = EquipmentList(slot, *actor, DBItem(), byClass);
        QComboBox* box = EquipBoxes[size_t(slot)];
        box->clear();
        for (int32_t id : list) box->addItem(id == 0 ? Utf8("(无)") : FromCp936(DBItem().GetById(id)->Name));
        const auto found = std::find(list.begin(), list.end(), member.Equip[size_t(slot)]);
        box->setCurrentIndex(found == list.end() ? 0 : int(found - list.begin()));
    }
    LabelSlot2->setText(Utf8(actor->TwoWeapons ? "武器 :" : kSlotLabels[1]));
    // An item not offered becomes none, and the two-handed rule holds.
    for (int slot = 0; slot < kTestEquipSlots; ++slot) EquipChange(slot);
    // The limits are set before the value because the dial may still hold the previous actor's
    // range. The member itself is clamped too: with a range of 5 to 50, a level of 60 is kept and
    // shown as 50.
    const TLevelRange range = LevelRange(*actor);
    DialEdit1->SetMinValue(range.Min);
    DialEdit1->SetMaxValue(range.Max);
    member.Level = std::clamp(member.Level, range.Min, range.Max);
    DialEdit1->SetValue(member.Level);
}

// Refreshes what follows from the working fields: whether the run button and the terrain list can
// be used, and the six ability values of the shown member. It changes no setting, so it can be
// called after each edit.
void TFormEDMonGroupBattleTest::Recompute() {
    ImageButton1->setEnabled(PartyCount > 0);
    // The terrain matters only when the position is taken from it, which is position 0 under
    // automatic placement.
    ComboBox7->setEnabled(Position == 0 && !ManualPlacement());
    // Shown is not asked for an empty party, where it would return the unused entry 0. Without an
    // actor the labels are cleared, so no numbers of an earlier member remain.
    const TNoxPlayerItem* actor = PartyCount > 0 ? DBPlayer().Find(Shown().ActorId) : nullptr;
    if (!actor) {
        for (QLabel* label : ValueLabels) label->clear();
        return;
    }
    const std::array<int64_t, 6> values = TestValues(Shown(), *actor, DBItem());
    for (size_t i = 0; i < values.size(); ++i) ValueLabels[i]->setText(QString::number(values[i]));
}

void TFormEDMonGroupBattleTest::PartyClick(int count) {
    // New entries are filled while PartyCount still holds the old number, since GrowParty needs
    // both. Going from 4 down to 2 leaves the last two entries in the array, but neither the tabs
    // nor Store reach them.
    if (count > PartyCount) GrowParty(Party, PartyCount, count, DBPlayer());
    PartyCount = count;
    BuildTabs();
}

void TFormEDMonGroupBattleTest::TabControl2Change() {
    TabControl2->setFocus();
    ShowMember();
    Recompute();
}

void TFormEDMonGroupBattleTest::StepTab(int delta) {
    const int count = TabControl2->count();
    if (count == 0) return;
    // Adding count keeps the left side of the remainder from going negative. With four tabs, back
    // from tab 0 gives (0 - 1 + 4) % 4 = 3, and forward from tab 3 gives 8 % 4 = 0. The test above
    // keeps count from being a zero divisor.
    TabControl2->setCurrentIndex((TabControl2->currentIndex() + delta + count) % count);
}

void TFormEDMonGroupBattleTest::ComboBox6Change() {
    const int line = ComboBox6->currentIndex();
    if (PartyCount == 0 || line < 0 || line >= int(FActors.size())) return;
    Shown().ActorId = FActors[size_t(line)];
    // Level and equipment belonged to the previous actor, so the new one begins with its start
    // values. ShowMember then rebuilds the lists, which depend on the actor.
    ResetToStart(Shown(), DBPlayer());
    ShowMember();
    Recompute();
}

void TFormEDMonGroupBattleTest::DialEdit1Change() {
    if (PartyCount == 0) return;
    Shown().Level = DialEdit1->GetValue();
    Recompute();
}

// Runs for a choice in a box and, from ShowMember, once for each slot to bring the record in line
// with the boxes.
void TFormEDMonGroupBattleTest::EquipChange(int slot) {
    if (PartyCount == 0) return;
    const auto& list = FEquipLists[size_t(slot)];
    const int line = EquipBoxes[size_t(slot)]->currentIndex();
    TTestMember& member = Shown();
    // A row outside the list, including -1 for no selection, stores 0, which means no item.
    member.Equip[size_t(slot)] = line >= 0 && line < int(list.size()) ? list[size_t(line)] : 0;
    if (slot < 2) {
        // Slots 0 and 1 are the two hands. The rule is told which of them was just set and may
        // empty one in the record; the loop below then brings the boxes into step.
        ApplyTwoHanded(member, slot, DBItem());
        // The emptied slot shows "(无)".
        const TUpdating updating(*this);
        for (int s = 0; s < 2; ++s)
            if (member.Equip[size_t(s)] == 0) EquipBoxes[size_t(s)]->setCurrentIndex(0);
    }
    Recompute();
}

void TFormEDMonGroupBattleTest::Button1Click() {
    if (PartyCount == 0) return;
    ResetToStart(Shown(), DBPlayer());
    // The reset changes only the record, so the boxes and the dial are filled again from it.
    ShowMember();
    Recompute();
}

void TFormEDMonGroupBattleTest::PositionClick(int position) {
    Position = position;
    // Needed because the terrain list is usable only for position 0.
    Recompute();
}

// No Recompute here: neither the ability values nor the enabled controls depend on the formation.
void TFormEDMonGroupBattleTest::FormationClick(int formation) { Formation = formation; }

// The reverse of the row selection in FormShow: row 0 is terrain 1.
void TFormEDMonGroupBattleTest::ComboBox7Change() { Terrain = ComboBox7->currentIndex() + 1; }

void TFormEDMonGroupBattleTest::Store() {
    TNoxSystem& system = DBSystem();
    system.TestFormation = Formation;
    system.TestLayout = Position;
    system.TestTerrain = Terrain;
    // The stored party is replaced as a whole, so members dropped from a larger earlier party do
    // not remain. An empty party leaves an empty list.
    system.TestParty.Clear();
    for (int i = 0; i < PartyCount; ++i) {
        const TTestMember& m = Party[size_t(i)];
        TNoxTestPlayerItem& entry = system.TestParty.Append();
        entry.ActorId = m.ActorId;
        entry.Level = m.Level;
        for (int slot = 0; slot < kTestEquipSlots; ++slot) entry.SetEquip(slot, m.Equip[size_t(slot)]);
    }
}

void TFormEDMonGroupBattleTest::ButtonOkClick() {
    Store();
    ModalResult = mrOk;
}

// Stores first because the arguments carry the troop, position, formation and terrain but not the
// party, which is handed over through the system record. Those settings therefore stay in the
// record even if the dialog is cancelled afterwards.
void TFormEDMonGroupBattleTest::ImageButton1Click() {
    Store();
    // Set before each run, since Steps is public and may have been exchanged for another object.
    Steps->Owner = this;
    Steps->Caption = windowTitle().toStdString();
    RunBattleTest(*Steps, BattleTestArguments(Troop, Position, Formation, Terrain, GetFullScreenFlag()));
}

} // namespace zev
