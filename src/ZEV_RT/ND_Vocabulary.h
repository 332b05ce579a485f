#pragma once
// The terms: every fixed word and message the game runtime shows, one string chunk per
// term (always written, also when empty), addressed by the term's chunk id.
#include "ZEV_RT/Catalog.h"

#include <array>
#include <string>

namespace zev {

// The eleven texts of one shop style (a plain object; its strings are chunks of the
// terms record).
class TNoxVocabularyShop {
public:
    enum TText {
        Greeting,      // first visit
        GreetingAgain, // later visits
        Buy,
        Sell,
        Leave,
        BuyWhich,
        BuyHowMany,
        Bought,
        SellWhich,
        SellHowMany,
        Sold,
        TextCount
    };
    std::array<std::string, TextCount> Texts;
};

// The five texts of one inn style.
class TNoxVocabularyInn {
public:
    enum TText {
        OfferBeforePrice,
        OfferAfterPrice, // after the price and the currency unit
        OfferNextLine,
        Stay,
        Cancel,
        TextCount
    };
    std::array<std::string, TextCount> Texts;
};

class TNoxVocabulary final : public TCatalogBaseItem {
public:
    // Term ids with a label in the terms pages (ids 11..35, 104 and 105 are kept and
    // written back but not shown).
    enum TTermId : int {
        vtFirstStrike = 2,
        vtEscapeFailed = 4,
        vtVictory = 5,
        vtDefeat = 6,
        vtExpGained = 7,
        vtGoldGainedBefore = 8,
        vtGoldGainedAfter = 9,
        vtItemGained = 10,
        vtLevelUp = 36,
        vtSkillLearned = 37,
        vtBattleStart = 38,
        vtAttackEvaded = 39,
        vtQuantityCarried = 92,
        vtQuantityEquipped = 93,
        vtCurrency = 95,
        vtFight = 101,
        vtAuto = 102,
        vtEscape = 103,
        vtItem = 106,
        vtSkill = 107,
        vtEquipment = 108,
        vtSave = 110,
        vtQuitGame = 112,
        vtNewGame = 114,
        vtContinue = 115,
        vtLeaveGame = 117,
        vtStatus = 118,
        vtRow = 119,
        vtOrder = 120,
        vtBattleWaitOn = 121,
        vtBattleWaitOff = 122,
        vtLevel = 123,
        vtHp = 124,
        vtMp = 125,
        vtNormalCondition = 126,
        vtExpShort = 127,
        vtLevelShort = 128,
        vtHpShort = 129,
        vtMpShort = 130,
        vtMpCost = 131,
        vtAttack = 132,
        vtDefense = 133,
        vtSpirit = 134,
        vtAgility = 135,
        vtWeapon = 136,
        vtShield = 137,
        vtArmor = 138,
        vtHelmet = 139,
        vtAccessory = 140,
        vtSaveWhich = 146,
        vtLoadWhich = 147,
        vtSaveFile = 148,
        vtQuitConfirm = 151,
        vtYes = 152,
        vtNo = 153,
    };
    static constexpr int kShopCount = 3;
    static constexpr int kInnCount = 2;
    // Chunk id of the first text of each shop and inn style.
    static constexpr int kShopFirstId[kShopCount] = {41, 54, 67};
    static constexpr int kInnFirstId[kInnCount] = {80, 85};
    // Number of term ids in use.
    static constexpr int kTermCount = 125;

    TNoxVocabulary() { Clear(); }
    TFieldTable Fields() const override;
    void DescribeField(int id, TCatalogVarData& v) override;
    void DescribeStoredField(int id, TCatalogFieldView& v) const override;
    void Clear() override;

    // Shop style 0..2 / inn style 0..1; nullptr for any other index.
    TNoxVocabularyShop* GetShop(int index);
    const TNoxVocabularyShop* GetShop(int index) const;
    TNoxVocabularyInn* GetInn(int index);
    const TNoxVocabularyInn* GetInn(int index) const;

    // The term with a chunk id (shop and inn texts included); nullptr for an id that
    // holds no term.
    std::string* Term(int id);
    const std::string* Term(int id) const;
    static bool IsTermId(int id);

private:
    template <class TVocabulary>
    static auto* TermOf(TVocabulary& self, int id);

    static constexpr int kMaxId = 153;
    std::array<std::string, kMaxId + 1> FTerms; // by id; shop and inn ids unused here
    std::array<TNoxVocabularyShop, kShopCount> FShops;
    std::array<TNoxVocabularyInn, kInnCount> FInns;
};

} // namespace zev
