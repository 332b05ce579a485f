#pragma once
// A project for the skill page and its pose dialog: two actors on two battler sets
// (picture poses over one battler picture whose row r, frame f holds colour 3r + f + 1
// and whose colour 0 is grey; an animation pose), battle animations of 3, 5 and 40
// frames on a picture of one red cell, troops of 3, 4 and no members, a backdrop,
// two subdivided battle commands and three skills. A clock the test moves by hand.
#include "database/DataBaseFixture.h"

#include "events/core/AnimationPreview.h"

#include "ZEV_RT/CindralSheet.h"
#include "ZEV_RT/ND_Skill.h"

#include <cstdint>

namespace zevtest {

// Poses of battler set 1 (0-based): pose 1 row 2, pose 3 row 5, pose 4 the 5-frame
// animation; set 2 has pose 3 on row 7.
inline constexpr int kPictureRow1 = 2, kPictureRow3 = 5, kSet2Row3 = 7, kAnimationPose = 4;
inline constexpr int kRedAnimation3 = 1, kRedAnimation5 = 2, kRedAnimation40 = 3;

class TSkillWorld : public TDataBaseFixture {
protected:
    TSkillWorld();

    uint32_t Ms = 10000;
    zev::TAnimationClock::TNow Now() {
        return [this] { return Ms; };
    }
    // The colour the battler picture shows for row r, frame f, and its colour 0.
    uint16_t Cell(int row, int frame) const;
    uint16_t Grey() const;
    uint16_t Red() const;
    static zev::TNoxSkillItem& Skill(int id) { return *zev::DBSkill().GetById(id); }
    static bool Solid(const zev::TCindralBoard& board, int left, int top, int size, uint16_t colour);

private:
    zev::TCindralSheet FReference;
};

} // namespace zevtest
