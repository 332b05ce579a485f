/*
 * Builds a small project in memory and on disk for the skill dialog tests, and supplies the
 * colours they look for. The constructor draws the pictures as flat blocks of colour and saves
 * them, then fills the database tables with entries that refer to those pictures and to each other
 * by name or 1-based id. Tests compare a dialog's board with Cell, Grey or Red, usually through
 * Solid, so the picture layout and those lookups must change together.
 */
#include "database/items-skills/SkillWorld.h"

#include "database/core/ItemSkillRules.h"

#include "ZEV_RT/CindralBitmap.h"
#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Animation.h"
#include "ZEV_RT/ND_Animation2.h"
#include "ZEV_RT/ND_Battle.h"
#include "ZEV_RT/ND_MonGroup.h"
#include "ZEV_RT/ND_Monster.h"
#include "ZEV_RT/ND_Player.h"
#include "ZEV_RT/ND_System.h"
#include "ZEV_RT/RuntimeData.h"

#include <filesystem>

namespace zevtest {

namespace {

zev::TBitmap Picture(int width, int height) {
    zev::TBitmap bitmap(width, height, zev::TPixelFormat::pf8bit);
    bitmap.Palette.resize(256);
    return bitmap;
}

// Appends a cell under the next 1-based number. The frame must already exist, as it is
// dereferenced unchecked.
void AddRedCell(zev::TNoxAnimationItem& animation, int frame) {
    zev::TNoxAnimationCell& cells = animation.Frames.Items(frame)->Cells;
    zev::TNoxAnimationCellItem& c = cells.GetOrAdd(cells.Count() + 1);
    c.Visible = 1;
    c.CellIndex = 0;
    c.Zoom = 100;
    c.ToneR = c.ToneG = c.ToneB = c.ToneS = 100;
}

} // namespace

TSkillWorld::TSkillWorld() {
    // The battler picture: row r, frame f in colour 3r + f + 1; colour 0 grey.
    zev::TBitmap hero = Picture(144, 384);
    hero.Palette[0] = {128, 128, 128, 0};
    for (int i = 1; i < 256; ++i) hero.Palette[size_t(i)] = {uint8_t(i * 7), uint8_t(255 - i), uint8_t(i / 2), 0};
    // Indexes run from 1 to 24, so no cell contains colour 0. Pixel (100, 250) lies in row 5,
    // frame 2 and gets 3 * 5 + 2 + 1 = 18.
    for (int y = 0; y < 384; ++y)
        for (int x = 0; x < 144; ++x) hero.ScanLine(y)[x] = uint8_t(3 * (y / 48) + x / 48 + 1);
    SaveBitmap(hero, Project / "BattleCharSet" / "Hero.png");
    // Keeps the converted colour table, so that expected pixels are board colours and not palette
    // entries.
    FReference.LoadFromBitmap(hero);
    // The battle animation picture: one 96-pixel cell of red.
    zev::TBitmap burst = Picture(480, 96);
    burst.Palette[1] = {255, 0, 0, 0};
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) burst.ScanLine(y)[x] = 1;
    SaveBitmap(burst, Project / "Battle" / "Burst.png");
    zev::TBitmap monster = Picture(64, 64);
    monster.Palette[1] = {0, 0, 255, 0};
    // The block is 48 wide and 56 high; the dialog test counts blue pixels against 48 * 56.
    for (int y = 8; y < 64; ++y)
        for (int x = 8; x < 56; ++x) monster.ScanLine(y)[x] = 1;
    SaveBitmap(monster, Project / "Monster" / "Slime.png");
    zev::TBitmap field = Picture(320, 240);
    field.Palette[0] = {0, 128, 0, 0};
    SaveBitmap(field, Project / "Backdrop" / "Field.png");
    zev::DBSystem().TestBackdrop = "Field";

    zev::DBAnimation().Reset(3);
    const int frames[] = {3, 5, 40};
    for (int id = 1; id <= 3; ++id) {
        zev::TNoxAnimationItem& a = *zev::DBAnimation().GetById(id);
        a.Name = "Burst" + std::to_string(frames[id - 1]);
        a.AnimFile = "Burst";
        a.Scope = 1;
        // Frames must be there before AddRedCell fills them. Each one gets the red cell, so a
        // blank frame in a preview is an error of playback.
        a.SetFrameCount(frames[id - 1]);
        for (int f = 0; f < frames[id - 1]; ++f) AddRedCell(a, f);
    }

    zev::DBAnimation2().Reset(2);
    zev::TNoxAnimation2Item& set1 = *zev::DBAnimation2().GetById(1);
    set1.Poses.Items(1)->PictureName = "Hero";
    set1.Poses.Items(1)->Row = kPictureRow1;
    set1.Poses.Items(3)->PictureName = "Hero";
    set1.Poses.Items(3)->Row = kPictureRow3;
    set1.Poses.Items(kAnimationPose)->PictureName = "Hero";
    set1.Poses.Items(kAnimationPose)->Row = kPictureRow1;
    // This pose has both a picture row and an animation: the pose picture cycles the row while the
    // scene plays the animation.
    set1.Poses.Items(kAnimationPose)->PoseKind = 1;
    set1.Poses.Items(kAnimationPose)->Animation = kRedAnimation5;
    zev::TNoxAnimation2Item& set2 = *zev::DBAnimation2().GetById(2);
    set2.Poses.Items(3)->PictureName = "Hero";
    set2.Poses.Items(3)->Row = kSet2Row3;

    zev::DBPlayer().Reset(2);
    zev::DBPlayer().GetById(1)->Name = "Alex";
    zev::DBPlayer().GetById(1)->BattlerAnimation = 1;
    zev::DBPlayer().GetById(2)->Name = "Brian";
    zev::DBPlayer().GetById(2)->BattlerAnimation = 2;

    zev::DBMonster().Reset(1);
    zev::DBMonster().GetById(1)->Name = "Slime";
    zev::DBMonster().GetById(1)->PictureName = "Slime";
    zev::DBMonGroup().Reset(3);
    const int members[] = {3, 4, 0};
    for (int id = 1; id <= 3; ++id) {
        zev::TNoxMonGroupItem& troop = *zev::DBMonGroup().GetById(id);
        troop.Name = "Troop" + std::to_string(id);
        troop.Arrangement = 1;
        for (int m = 0; m < members[id - 1]; ++m) troop.Members.Append().MonsterId = 1;
    }

    // Commands: fight, then two used for subdivided skills around an item command.
    zev::DBBattle().ResetCommands(4);
    const char* names[] = {"Fight", "Magic", "Item", "Arts"};
    const int kinds[] = {0, 2, 1, 2};
    for (int id = 1; id <= 4; ++id) {
        zev::DBBattle().Commands.GetById(id)->Name = names[id - 1];
        zev::DBBattle().Commands.GetById(id)->Kind = kinds[id - 1];
    }

    zev::DBSkill().Reset(3);
    const char* skills[] = {"Fire", "Heal", "Warp"};
    for (int id = 1; id <= 3; ++id) {
        Skill(id).Name = skills[id - 1];
        // Tests edit these entries before a dialog's Setup runs, so they must exist here; 2
        // matches the number of actors above.
        zev::TopUpCBAData(Skill(id).BattleAnimations, 2); // one entry per actor, as the page keeps them
    }
    Skill(2).Scope = zev::ssAllAllies;
    Save();
}

// Repeats the numbering of the battler picture without a range check: row 0 to 7, frame 0 to 2.
uint16_t TSkillWorld::Cell(int row, int frame) const { return FReference.ColorTable[size_t(3 * row + frame + 1)]; }
uint16_t TSkillWorld::Grey() const { return FReference.ColorTable[0]; }
uint16_t TSkillWorld::Red() const { return zev::Rgb565(31, 0, 0); }

// A square reaching past the board gives false without reading outside it. A false result
// therefore means only that at least one pixel differs or is missing.
bool TSkillWorld::Solid(const zev::TCindralBoard& board, int left, int top, int size, uint16_t colour) {
    for (int y = top; y < top + size; ++y)
        for (int x = left; x < left + size; ++x)
            if (y < 0 || x < 0 || y >= board.Height() || x >= board.Width() || board.ScanLine(y)[x] != colour)
                return false;
    return true;
}

} // namespace zevtest
