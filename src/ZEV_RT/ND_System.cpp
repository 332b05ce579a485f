/*
 * Binds the system record, the music and sound references and the battle-test party to numbered
 * fields: each class hands out its constant table through Fields(). Clear puts back the initial
 * values that need code, and Loaded cuts equipment values after reading. Party and menu edits
 * share one helper that either stores an entry or shortens the array. The functions at the end
 * turn an index into a pointer into the record, so callers can walk its music, sounds, transitions
 * and vehicles without naming members.
 */
#include "ZEV_RT/ND_System.h"

#include <typeinfo>

namespace zev {

// ---------------------------------------------------------------- music and sound

void TNoxAudioRef::Clear() {
    TCatalogBaseItem::Clear();
    // Set after the base reset, so "(OFF)" is what remains whatever that reset does to the name.
    Name = "(OFF)";
}

void TNoxAudioRef::Assign(const TCatalogBaseItem& source) {
    // The exact class must match, not just the base: a sound assigned to a music reference would
    // otherwise reach the downcast in TNoxMusic::CopyFrom. Assigning an object to itself ends here
    // too.
    if (&source == this || typeid(source) != typeid(*this)) return;
    CopyFrom(static_cast<const TNoxAudioRef&>(source));
}

void TNoxAudioRef::CopyFrom(const TNoxAudioRef& source) {
    Name = source.Name;
    Volume = source.Volume;
    Tempo = source.Tempo;
    Balance = source.Balance;
}

void TNoxMusic::CopyFrom(const TNoxAudioRef& source) {
    TNoxAudioRef::CopyFrom(source);
    // The downcast relies on the class comparison in Assign; a new caller of CopyFrom must make
    // sure of the same.
    FadeIn = static_cast<const TNoxMusic&>(source).FadeIn;
}

namespace {

using FM = TFields<TNoxMusic>;
// The second argument of an Int row is the field's default and agrees with the member
// initialisers, such as 50 for a centred balance.
constexpr TFieldDef kMusicFields[] = {
    FM::Str<&TNoxMusic::Name>(1, false), FM::Int<&TNoxMusic::FadeIn>(2, 0),   FM::Int<&TNoxMusic::Volume>(3, 100),
    FM::Int<&TNoxMusic::Tempo>(4, 100),  FM::Int<&TNoxMusic::Balance>(5, 50),
};

using FS = TFields<TNoxSound>;
// Id 2 is left out because a sound has no fade-in; the other ids match the music table.
constexpr TFieldDef kSoundFields[] = {
    FS::Str<&TNoxSound::Name>(1, false),
    FS::Int<&TNoxSound::Volume>(3, 100),
    FS::Int<&TNoxSound::Tempo>(4, 100),
    FS::Int<&TNoxSound::Balance>(5, 50),
};

} // namespace

TFieldTable TNoxMusic::Fields() const { return kMusicFields; }
TFieldTable TNoxSound::Fields() const { return kSoundFields; }

// ---------------------------------------------------------------- battle-test party

namespace {

using FT = TFields<TNoxTestPlayerItem>;
constexpr TFieldDef kTestPlayerFields[] = {
    FT::Int<&TNoxTestPlayerItem::ActorId>(1, 1),    FT::Int<&TNoxTestPlayerItem::Level>(2, 1),
    FT::Int<&TNoxTestPlayerItem::Weapon>(11, 0),    FT::Int<&TNoxTestPlayerItem::Shield>(12, 0),
    FT::Int<&TNoxTestPlayerItem::Armor>(13, 0),     FT::Int<&TNoxTestPlayerItem::Helmet>(14, 0),
    FT::Int<&TNoxTestPlayerItem::Accessory>(15, 0),
};

// Maps a slot number to its member in the order of fields 11 to 15: slot 3 is Helmet, field 14.
// Reordering it would change what the indices of GetEquip and SetEquip mean.
constexpr int32_t TNoxTestPlayerItem::*kEquipSlot[TNoxTestPlayerItem::kEquipSlots] = {
    &TNoxTestPlayerItem::Weapon, &TNoxTestPlayerItem::Shield,    &TNoxTestPlayerItem::Armor,
    &TNoxTestPlayerItem::Helmet, &TNoxTestPlayerItem::Accessory,
};

} // namespace

TFieldTable TNoxTestPlayerItem::Fields() const { return kTestPlayerFields; }

int32_t TNoxTestPlayerItem::GetEquip(int index) const {
    if (index < 0 || index >= kEquipSlots) return 0;
    return this->*kEquipSlot[index];
}

void TNoxTestPlayerItem::SetEquip(int index, int32_t value) {
    if (index < 0 || index >= kEquipSlots) return;
    // The cast wraps instead of clamping: 65537 is stored as 1 and -1 as 65535.
    this->*kEquipSlot[index] = static_cast<uint16_t>(value);
}

// A slot keeps the 16 bits of the value read.
void TNoxTestPlayerItem::Loaded() {
    // Passing each slot through SetEquip applies the same cut as an edit does, so a 65536 read
    // from a file becomes 0, no item.
    for (int i = 0; i < kEquipSlots; ++i) SetEquip(i, GetEquip(i));
}

// ---------------------------------------------------------------- system record

namespace {

using F = TFields<TNoxSystem>;
// Each array takes two rows, the count and then the bytes. The count default of 1 agrees with the
// single entry that Clear gives the party and the menu.
constexpr TFieldDef kSystemFields[] = {
    F::Int<&TNoxSystem::Edition>(10, kEarlierEdition),
    F::Str<&TNoxSystem::BoatName>(11),
    F::Str<&TNoxSystem::ShipName>(12),
    F::Str<&TNoxSystem::AirshipName>(13),
    F::Int<&TNoxSystem::BoatIndex>(14),
    F::Int<&TNoxSystem::ShipIndex>(15),
    F::Int<&TNoxSystem::AirshipIndex>(16),
    F::Str<&TNoxSystem::TitleName>(17),
    F::Str<&TNoxSystem::GameOverName>(18),
    F::Str<&TNoxSystem::SystemName>(19),
    F::Str<&TNoxSystem::BattleSystemName>(20),
    F::ArrayCount<&TNoxSystem::Party>(21, 1),
    F::ArrayBytes<&TNoxSystem::Party>(22),
    F::ArrayCount<&TNoxSystem::MenuCommands>(26, 1),
    F::ArrayBytes<&TNoxSystem::MenuCommands>(27),
    F::Record<&TNoxSystem::TitleMusic>(31),
    F::Record<&TNoxSystem::BattleMusic>(32),
    F::Record<&TNoxSystem::BattleEndMusic>(33),
    F::Record<&TNoxSystem::InnMusic>(34),
    F::Record<&TNoxSystem::BoatMusic>(35),
    F::Record<&TNoxSystem::ShipMusic>(36),
    F::Record<&TNoxSystem::AirshipMusic>(37),
    F::Record<&TNoxSystem::GameOverMusic>(38),
    F::Record<&TNoxSystem::CursorSound>(41),
    F::Record<&TNoxSystem::DecisionSound>(42),
    F::Record<&TNoxSystem::CancelSound>(43),
    F::Record<&TNoxSystem::BuzzerSound>(44),
    F::Record<&TNoxSystem::BattleStartSound>(45),
    F::Record<&TNoxSystem::EscapeSound>(46),
    F::Record<&TNoxSystem::EnemyAttackSound>(47),
    F::Record<&TNoxSystem::EnemyDamagedSound>(48),
    F::Record<&TNoxSystem::ActorDamagedSound>(49),
    F::Record<&TNoxSystem::EvasionSound>(50),
    F::Record<&TNoxSystem::EnemyDefeatedSound>(51),
    F::Record<&TNoxSystem::ItemUseSound>(52),
    F::Fixed<&TNoxSystem::TeleportErase>(61),
    F::Fixed<&TNoxSystem::TeleportShow>(62),
    F::Fixed<&TNoxSystem::BattleStartErase>(63),
    F::Fixed<&TNoxSystem::BattleStartShow>(64),
    F::Fixed<&TNoxSystem::BattleEndErase>(65),
    F::Fixed<&TNoxSystem::BattleEndShow>(66),
    F::Int<&TNoxSystem::WindowBackground>(71),
    F::Int<&TNoxSystem::FontKind>(72),
    F::Int<&TNoxSystem::AnimTarget>(81, 1),
    F::Fixed<&TNoxSystem::AnimGrid>(82),
    F::Str<&TNoxSystem::TestBackdrop>(84),
    F::List<&TNoxSystem::TestParty>(85),
    F::Int<&TNoxSystem::SaveCount>(91),
    F::Int<&TNoxSystem::TestTerrain>(94, 1),
    F::Int<&TNoxSystem::TestLayout>(95),
    F::Int<&TNoxSystem::TestFormation>(96),
    F::Int<&TNoxSystem::EquipByClass>(97),
    F::Int<&TNoxSystem::TestBackdropTerrain>(98),
    F::Int<&TNoxSystem::UseFrame>(99),
    F::Str<&TNoxSystem::FrameName>(100),
    F::Byte<&TNoxSystem::ReverseGraphics>(101),
};

// Shared by the party and the menu: a value of 0 cuts the array before its position,
// so the array never holds a 0 inside it.
void SetEntryOrCut(TCountedArray<uint16_t>& array, int32_t index, int32_t value) {
    // A position equal to the count is ignored as well, so this never appends; the count has to be
    // raised first.
    if (index < 0 || index >= array.Count()) return;
    if (value == 0) {
        // With entries 3, 5, 7, writing 0 at position 1 leaves only 3; writing 0 at position 0
        // empties the array.
        array.Resize(index, 0);
        return;
    }
    array.SetAt(index, static_cast<uint16_t>(value));
}

} // namespace

TFieldTable TNoxSystem::Fields() const { return kSystemFields; }

void TNoxSystem::Clear() {
    TCatalogBaseItem::Clear();
    // The arguments are the count and the fill value: a party of one, the actor with id 1.
    Party.Resize(1, 1);
    MenuCommands.Resize(1, kInitialMenuCommand);
    // The row for AnimGrid gives no default, so its initial 1 has to be set here, after the base
    // reset.
    AnimGrid = 1;
}

// Although const, each call changes the mutable SaveCount, so writing to a temporary stream counts
// as a save too.
void TNoxSystem::SaveToStream(TMemoryStream& stream) const {
    // Counts on past 2147483647 by wrapping (a file may hold any value).
    SaveCount = static_cast<int32_t>(static_cast<uint32_t>(SaveCount) + 1u);
    // Written after the count is raised, so the stream and the object agree: a record holding 4
    // goes out as 5.
    TCatalogBaseItem::SaveToStream(stream);
}

// Growing adds entries of 0, to be filled through SetPartyMember, which accepts only positions
// below the new count.
void TNoxSystem::SetPartyCount(int32_t count) { Party.Resize(count, 0); }

int32_t TNoxSystem::GetPartyMember(int32_t index) const { return Party.GetAt(index); }

void TNoxSystem::SetPartyMember(int32_t index, int32_t actorId) { SetEntryOrCut(Party, index, actorId); }

void TNoxSystem::SetMenuCommandCount(int32_t count) { MenuCommands.Resize(count, 0); }

int32_t TNoxSystem::GetMenuCommand(int32_t index) const { return MenuCommands.GetAt(index); }

// Command 0 at position 2 of a five-entry menu leaves the first two commands.
void TNoxSystem::SetMenuCommand(int32_t index, int32_t command) { SetEntryOrCut(MenuCommands, index, command); }

namespace {

// clang-format off
const char* const kEraseNames[] = {
    "淡出画面", "全体随机关闭", "从上随机关闭", "从下随机关闭", "随机线状关闭", "上下线状关闭", "左右线状关闭",
    "由外至内", "由内至外", "向上卷动", "向下卷动", "向左卷动", "向右卷动", "上下分割", "左右分割",
    "上下左右分割", "拉近画面", "马赛克", "不规则画面", "瞬间关闭", "光泽画面",
};
// Not interchangeable with the erase names: position 2 is random from the bottom here but random
// from the top there, and this list ends at 19 instead of 20.
const char* const kShowNames[] = {
    "淡入画面", "全体随机画面", "从下随机画面", "从上随机画面", "随机线状画面", "左右线状画面", "上下线状画面",
    "由内至外", "由外至内", "向上卷动", "向下卷动", "向左卷动", "向右卷动", "上下分割", "左右分割",
    "上下结合画面", "左右结合画面", "上下左右结合画面", "上下不规则", "没有变化",
};
// clang-format on

} // namespace

// The span takes its length from the array, and the array is static, so the result stays valid for
// the whole run.
std::span<const char* const> EraseTransitionNames() { return kEraseNames; }
std::span<const char* const> ShowTransitionNames() { return kShowNames; }

// The order follows fields 31 to 38, so slot k is field 31 + k: slot 3 is InnMusic, field 34. The
// pointer leads into the given record and must not outlive it.
TNoxMusic* MusicSlot(TNoxSystem& system, int k) {
    TNoxMusic* const slots[] = {&system.TitleMusic, &system.BattleMusic, &system.BattleEndMusic, &system.InnMusic,
                                &system.BoatMusic,  &system.ShipMusic,   &system.AirshipMusic,   &system.GameOverMusic};
    return k >= 0 && k < int(std::size(slots)) ? slots[k] : nullptr;
}

// Slot k is field 41 + k, from CursorSound at 41 to ItemUseSound at 52.
TNoxSound* SoundSlot(TNoxSystem& system, int k) {
    TNoxSound* const slots[] = {&system.CursorSound,      &system.DecisionSound,      &system.CancelSound,
                                &system.BuzzerSound,      &system.BattleStartSound,   &system.EscapeSound,
                                &system.EnemyAttackSound, &system.EnemyDamagedSound,  &system.ActorDamagedSound,
                                &system.EvasionSound,     &system.EnemyDefeatedSound, &system.ItemUseSound};
    return k >= 0 && k < int(std::size(slots)) ? slots[k] : nullptr;
}

// Even slots erase and odd slots show, and t / 2 gives the occasion: slot 3 is the show transition
// at battle start.
uint8_t* TransitionSlot(TNoxSystem& system, int t) {
    uint8_t* const slots[] = {&system.TeleportErase,   &system.TeleportShow,   &system.BattleStartErase,
                              &system.BattleStartShow, &system.BattleEndErase, &system.BattleEndShow};
    return t >= 0 && t < int(std::size(slots)) ? slots[t] : nullptr;
}

TVehicleGraphic VehicleGraphic(TNoxSystem& system, int v) {
    switch (v) {
    case 0: return {&system.BoatName, &system.BoatIndex};
    case 1: return {&system.ShipName, &system.ShipIndex};
    case 2: return {&system.AirshipName, &system.AirshipIndex};
    // Both pointers are null for an unknown vehicle, so a caller must test them before use.
    default: return {};
    }
}

} // namespace zev
