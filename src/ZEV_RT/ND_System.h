#pragma once
// The system record (game-wide settings that are not a table), the music and sound
// references many records embed, and the battle-test party.
#include "ZEV_RT/Catalog.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace zev {

// Edition values of the system record: a database last saved by the earlier editor
// holds kEarlierEdition (also what a cleared record holds), one saved by this editor
// kOwnEdition (the larger: an edition below it is converted on saving).
constexpr int32_t kEarlierEdition = 1;
constexpr int32_t kOwnEdition = 2;

// Name and playback settings shared by music and sound references. Name is a file
// name without extension, "(OFF)" for none.
class TNoxAudioRef : public TCatalogBaseItem {
public:
    std::string Name;
    int32_t Volume = 100; // percent 0..100
    int32_t Tempo = 100;  // percent, 100 normal
    int32_t Balance = 50; // 0 left, 50 centre, 100 right

    void Clear() override;
    // Copies every field directly from a source of exactly the same class; a source of
    // any other class is ignored.
    void Assign(const TCatalogBaseItem& source) override;

protected:
    virtual void CopyFrom(const TNoxAudioRef& source);
};

// A song: the music file and how it is played.
class TNoxMusic final : public TNoxAudioRef {
public:
    int32_t FadeIn = 0; // milliseconds

    TNoxMusic() { Clear(); }
    TFieldTable Fields() const override;

protected:
    void CopyFrom(const TNoxAudioRef& source) override;
};

// A sound effect.
class TNoxSound final : public TNoxAudioRef {
public:
    TNoxSound() { Clear(); }
    TFieldTable Fields() const override;
};

// One member of the battle-test party. The five equipment slots (weapon, shield,
// armour, helmet, accessory; item ids, 0 none) hold unsigned 16-bit values.
class TNoxTestPlayerItem : public TCatalogItem {
public:
    static constexpr int kEquipSlots = 5;
    int32_t ActorId = 1;
    int32_t Level = 1;
    int32_t Weapon = 0;
    int32_t Shield = 0;
    int32_t Armor = 0;
    int32_t Helmet = 0;
    int32_t Accessory = 0;

    TNoxTestPlayerItem() { Clear(); }
    TFieldTable Fields() const override;

    // Slot 0..4; 0 outside.
    int32_t GetEquip(int index) const;
    // Slot 0..4, stored in 16 bits; ignored outside.
    void SetEquip(int index, int32_t value);

protected:
    void Loaded() override;
};

// The battle-test party; GetItem answers nullptr beyond the end.
class TNoxTestPlayer : public TCatalogOf<TNoxTestPlayerItem> {
public:
    int32_t MaxCount() const override { return 4; } // actors of the test party
};

// The system record.
class TNoxSystem final : public TCatalogBaseItem {
public:
    int32_t Edition = kEarlierEdition;
    std::string BoatName, ShipName, AirshipName;
    int32_t BoatIndex = 0, ShipIndex = 0, AirshipIndex = 0;
    std::string TitleName, GameOverName, SystemName, BattleSystemName;
    // Starting party: actor ids; the count chunk is the party count.
    TCountedArray<uint16_t> Party{0};
    // Main menu commands in order: 1 item, 2 skill, 3 equipment, 4 save, 5 status,
    // 6 row, 7 order, 8 wait (a game-end entry always follows and is not stored).
    TCountedArray<uint16_t> MenuCommands{0};
    TNoxMusic TitleMusic, BattleMusic, BattleEndMusic, InnMusic, BoatMusic, ShipMusic, AirshipMusic, GameOverMusic;
    TNoxSound CursorSound, DecisionSound, CancelSound, BuzzerSound, BattleStartSound, EscapeSound, EnemyAttackSound,
        EnemyDamagedSound, ActorDamagedSound, EvasionSound, EnemyDefeatedSound, ItemUseSound;
    // Screen transitions: erase/show when moving, at the start and at the end of a battle.
    uint8_t TeleportErase = 0, TeleportShow = 0, BattleStartErase = 0, BattleStartShow = 0, BattleEndErase = 0,
            BattleEndShow = 0;
    int32_t WindowBackground = 0; // 0 stretched, 1 tiled
    int32_t FontKind = 0;
    int32_t AnimTarget = 1; // battle animation page: 1-based target shown while editing
    uint8_t AnimGrid = 1;   // battle animation page: grid on
    std::string TestBackdrop;
    TNoxTestPlayer TestParty;
    // Number of times the record was written; every write raises it first.
    mutable int32_t SaveCount = 0;
    int32_t TestTerrain = 1;
    int32_t TestLayout = 0;
    int32_t TestFormation = 0;
    int32_t EquipByClass = 0; // 1: item usability and equipment per class
    int32_t TestBackdropTerrain = 0;
    int32_t UseFrame = 0;
    std::string FrameName;
    uint8_t ReverseGraphics = 0;

    // The value of the single menu command of a cleared record.
    static constexpr uint16_t kInitialMenuCommand = 1;

    TNoxSystem() { Clear(); }
    TFieldTable Fields() const override;
    void Clear() override;
    void SaveToStream(TMemoryStream& stream) const override;

    int32_t PartyCount() const { return Party.Count(); }
    void SetPartyCount(int32_t count);
    // The actor id at a 0-based position, 0 outside the party.
    int32_t GetPartyMember(int32_t index) const;
    // Ignored outside the party; 0 cuts the party before the position.
    void SetPartyMember(int32_t index, int32_t actorId);

    int32_t MenuCount() const { return MenuCommands.Count(); }
    void SetMenuCommandCount(int32_t count);
    int32_t GetMenuCommand(int32_t index) const;
    void SetMenuCommand(int32_t index, int32_t command);
};

// The system record's slots by index, in field order; nullptr outside the range.
TNoxMusic* MusicSlot(TNoxSystem& system, int k);    // 0..7, title .. game over
TNoxSound* SoundSlot(TNoxSystem& system, int k);    // 0..11, cursor .. item use
uint8_t* TransitionSlot(TNoxSystem& system, int t); // 0..5, teleport erase .. battle end show
struct TVehicleGraphic {
    std::string* Name = nullptr;
    int32_t* Index = nullptr;
};
TVehicleGraphic VehicleGraphic(TNoxSystem& system, int v); // 0 boat, 1 ship, 2 airship

// The 21 erase transitions of the system record, in the order of their stored values
// (the transition command lists the same), and the system page's 20 show transitions.
std::span<const char* const> EraseTransitionNames();
std::span<const char* const> ShowTransitionNames();

} // namespace zev
