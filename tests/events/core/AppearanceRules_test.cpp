// The rules of the appearance and key-input commands: the walking preview's cell at
// a tick, the face corner of a preview, the system slots a kind means and the
// reading of key-input lines of every length.
#include "events/core/AppearanceRules.h"

#include "ZEV_RT/ND_Event.h"
#include "ZEV_RT/ND_System.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

using namespace zev;

namespace {

TEST(AppearanceRules, WalkPreviewCellsOfActorsAndVehicles) {
    const struct {
        const TWalkRows* Rows;
        uint32_t Tick;
        int32_t X, Y;
    } cases[] = {
        // An actor: middle, left, middle, right; facing down, left, up, right.
        {&kActorWalkRows, 0, 24, 64},
        {&kActorWalkRows, 1, 0, 64},
        {&kActorWalkRows, 2, 24, 64},
        {&kActorWalkRows, 3, 48, 64},
        {&kActorWalkRows, 16, 24, 96},
        {&kActorWalkRows, 33, 0, 0},
        {&kActorWalkRows, 51, 48, 32},
        {&kActorWalkRows, 64, 24, 64},
        // A vehicle turns through its own rows at the same steps.
        {&kVehicleWalkRows, 0, 24, 96},
        {&kVehicleWalkRows, 1, 0, 96},
        {&kVehicleWalkRows, 2, 24, 96},
        {&kVehicleWalkRows, 3, 48, 96},
        {&kVehicleWalkRows, 16, 24, 0},
        {&kVehicleWalkRows, 17, 0, 0},
        {&kVehicleWalkRows, 33, 0, 32},
        {&kVehicleWalkRows, 48, 24, 64},
        {&kVehicleWalkRows, 63, 48, 64},
        {&kVehicleWalkRows, 64, 24, 96},
        // The last tick before the counter wraps.
        {&kVehicleWalkRows, 0xFFFFFFFFu, 48, 64},
        {&kActorWalkRows, 0xFFFFFFFFu, 48, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.Rows == &kActorWalkRows ? "actor " : "vehicle ") << c.Tick);
        const TWalkCell cell = WalkPreviewCell(c.Tick, *c.Rows);
        EXPECT_EQ(cell.X, c.X);
        EXPECT_EQ(cell.Y, c.Y);
    }
}

// A face inside the set lies at its corner; any other index, however large, lies
// just outside the 192 x 192 set, so its 48 x 48 cell covers nothing of it.
TEST(AppearanceRules, PreviewFaceOriginKeepsDamagedIndexesOutsideTheSet) {
    const struct {
        int32_t Index;
        int X, Y;
    } inside[] = {{0, 0, 0}, {1, 48, 0}, {5, 48, 48}, {9, 48, 96}, {15, 144, 144}};
    for (const auto& c : inside) {
        SCOPED_TRACE(c.Index);
        EXPECT_EQ(PreviewFaceOrigin(c.Index).X, c.X);
        EXPECT_EQ(PreviewFaceOrigin(c.Index).Y, c.Y);
    }
    for (const int32_t index : {16, 17, 100, -1, -4, -16, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(index);
        const TPoint corner = PreviewFaceOrigin(index);
        const bool overlaps =
            corner.X > -kFaceSize && corner.X < kFaceSetSize && corner.Y > -kFaceSize && corner.Y < kFaceSetSize;
        EXPECT_FALSE(overlaps) << corner.X << "," << corner.Y;
    }
}

// Kind k of the system music command is the record's music after the title (fields
// 32 + k); sounds (41 + k), transitions (61 + t) and vehicles (11/14, 12/15, 13/16)
// go one to one.
TEST(AppearanceRules, KindsMeanTheSystemSlotsInListOrder) {
    TNoxSystem s;
    const TNoxMusic* musics[] = {&s.BattleMusic, &s.BattleEndMusic, &s.InnMusic,     &s.BoatMusic,
                                 &s.ShipMusic,   &s.AirshipMusic,   &s.GameOverMusic};
    for (int k = 0; k < kCommandMusicKinds; ++k) EXPECT_EQ(CommandMusicSlot(s, k), musics[k]) << k;
    for (const int outside : {-1, 7, INT_MAX}) EXPECT_EQ(CommandMusicSlot(s, outside), nullptr) << outside;
    const TNoxSound* sounds[] = {&s.CursorSound,       &s.DecisionSound, &s.CancelSound,        &s.BuzzerSound,
                                 &s.BattleStartSound,  &s.EscapeSound,   &s.EnemyAttackSound,   &s.EnemyDamagedSound,
                                 &s.ActorDamagedSound, &s.EvasionSound,  &s.EnemyDefeatedSound, &s.ItemUseSound};
    for (int k = 0; k < 12; ++k) EXPECT_EQ(SoundSlot(s, k), sounds[k]) << k;
    const uint8_t* transitions[] = {&s.TeleportErase,   &s.TeleportShow,   &s.BattleStartErase,
                                    &s.BattleStartShow, &s.BattleEndErase, &s.BattleEndShow};
    for (int t = 0; t < 6; ++t) EXPECT_EQ(TransitionSlot(s, t), transitions[t]) << t;
    const std::pair<const std::string*, const int32_t*> vehicles[] = {
        {&s.BoatName, &s.BoatIndex}, {&s.ShipName, &s.ShipIndex}, {&s.AirshipName, &s.AirshipIndex}};
    for (int v = 0; v < 3; ++v) {
        EXPECT_EQ(VehicleGraphic(s, v).Name, vehicles[v].first) << v;
        EXPECT_EQ(VehicleGraphic(s, v).Index, vehicles[v].second) << v;
    }
}

TNoxEventScriptLine KeyLine(const std::vector<int32_t>& params) {
    TNoxEventScriptLine line;
    line.Code = 11610;
    line.SetParamCount(int32_t(params.size()));
    for (size_t i = 0; i < params.size(); ++i) line.SetParam(int32_t(i), params[i]);
    return line;
}

using TKeyValues = std::array<int32_t, kKeyInputCount>;

TEST(AppearanceRules, KeyInputLinesAreReadByTheirLength) {
    // Remembered values that differ from everything a line below carries.
    const TKeyValues remembered = {21, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    const struct {
        const char* What;
        std::vector<int32_t> Line;
        TKeyValues Want;
    } cases[] = {
        {"14 parameters: each by its index",
         {4, 1, 0, 1, 0, 1, 1, 6, 1, 0, 1, 1, 0, 0},
         {4, 1, 0, 1, 0, 1, 1, 6, 1, 0, 1, 1, 0, 0}},
        {"12 parameters: the rest kept",
         {4, 1, 0, 1, 0, 1, 1, 6, 1, 0, 1, 1},
         {4, 1, 0, 1, 0, 1, 1, 6, 1, 0, 1, 1, 18, 19}},
        {"10 parameters: Shift and the directions",
         {3, 0, 1, 0, 1, 1, 1, 0, 1, 0},
         {3, 0, 1, 0, 1, 11, 12, 13, 14, 1, 1, 0, 1, 0}},
        {"9 parameters: digits .. option",
         {2, 1, 1, 0, 0, 1, 0, 5, 1},
         {2, 1, 1, 0, 0, 1, 0, 5, 1, 15, 16, 17, 18, 19}},
        {"8 parameters: digits .. second variable",
         {2, 1, 1, 0, 0, 1, 0, 5},
         {2, 1, 1, 0, 0, 1, 0, 5, 14, 15, 16, 17, 18, 19}},
        {"6 parameters: digits alone", {2, 1, 1, 0, 0, 1}, {2, 1, 1, 0, 0, 1, 12, 13, 14, 15, 16, 17, 18, 19}},
        {"5 parameters, [2] 0: no direction, no Shift",
         {3, 1, 0, 1, 1},
         {3, 1, 0, 1, 1, 11, 12, 13, 14, 0, 0, 0, 0, 0}},
        {"5 parameters, [2] 1", {3, 1, 1, 0, 0}, {3, 1, 1, 0, 0, 11, 12, 13, 14, 0, 1, 1, 1, 1}},
        {"3 parameters: the keys after [2] kept", {5, 0, 1}, {5, 0, 1, 9, 10, 11, 12, 13, 14, 0, 1, 1, 1, 1}},
        {"no parameters: the directions take the kept [2]", {}, {21, 7, 8, 9, 10, 11, 12, 13, 14, 0, 8, 8, 8, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TKeyValues values = remembered;
        ReadKeyInputLine(KeyLine(c.Line), values);
        EXPECT_EQ(values, c.Want);
    }
}

} // namespace
