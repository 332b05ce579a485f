/*
 * Fills a database with made-up but repeatable content, table by table, with the same number of
 * entries in most tables. One seeded generator is passed by reference through the helpers for
 * names, scripts, sounds, flags, ranks and curves, and its state is the only thing they share. The
 * order of the draws therefore decides the result: adding, removing or moving one draw changes
 * nearly everything generated after it. References between tables are drawn from the entry count
 * and not looked up, so the tables can be filled without regard to which one refers to which.
 */
#include "SampleDataBase.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

using namespace zev;

namespace zevbench {

namespace {

// A small deterministic generator, so every run builds the same database.
class TRandom {
public:
    // The same seed gives the same sequence, whatever the platform, since the arithmetic is on
    // 32-bit unsigned values.
    explicit TRandom(uint32_t seed) : FState(seed) {}
    // A linear congruential step that wraps modulo 2^32 by the rules of unsigned arithmetic. The
    // low 8 bits are dropped because they repeat after short periods; the lowest one merely
    // alternates, as multiplier and increment are both odd. Results run from 0 to 16777215.
    uint32_t Next() {
        FState = FState * 1664525u + 1013904223u;
        return FState >> 8;
    }
    // Both ends are included. Range(-50, 200) has 251 possible values, so a draw of 300 gives -50
    // + 300 % 251 = -1. hi must not be below lo: with hi = lo - 1 the divisor would be 0.
    int32_t Range(int32_t lo, int32_t hi) {
        return lo + static_cast<int32_t>(Next() % static_cast<uint32_t>(hi - lo + 1));
    }
    // Uses up a full draw for its single bit, so it moves the sequence on just as Next does.
    uint8_t Flag() { return static_cast<uint8_t>(Next() & 1); }

private:
    uint32_t FState;
};

// Words of code page 936 text and plain ASCII, joined into names of varying length.
const char* const kWords[] = {
    "\xBB\xF0\xD1\xE6", // fire
    "\xB1\xF9\xB6\xB3", // ice
    "\xC0\xD7\xB5\xE7", // thunder
    "\xBD\xA3",         // sword
    "\xB6\xDC",         // shield
    "Slime",
    "Knight",
    "Potion",
    "Ether",
    "Dragon",
    "Forest",
    "Castle",
    "Echo",
};

// The number of words is drawn first, then one draw per word; the same word may come twice. The
// result mixes code page 936 bytes with ASCII and is not valid UTF-8 in general.
std::string Words(TRandom& rnd, int minWords, int maxWords) {
    std::string s;
    int n = rnd.Range(minWords, maxWords);
    for (int i = 0; i < n; ++i) {
        if (i) s += ' ';
        s += kWords[rnd.Next() % (sizeof kWords / sizeof kWords[0])];
    }
    return s;
}

// Pads the number to four digits, so "Actor" and 7 give "Actor0007". The buffer holds 31
// characters and snprintf cuts off what goes beyond, so prefixes must stay short.
std::string Numbered(const char* prefix, int id) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%04d", prefix, id);
    return buf;
}

// A script of message, switch, variable and branch commands, ending with the end line.
void FillScript(TNoxEventScriptList& script, TRandom& rnd, int lines) {
    // Replaces what the script held. With lines = 0 the end line alone remains; otherwise the list
    // ends up with lines + 1 entries.
    script.Clear();
    int indent = 0;
    for (int i = 0; i < lines; ++i) {
        auto line = std::make_unique<TNoxEventScriptLine>();
        // One draw picks the command, each kind about equally often, and the further draws depend
        // on that choice. The size is set before the values in the cases with parameters.
        switch (rnd.Next() % 4) {
        case 0: // message
            line->Code = 10110;
            line->Text = Words(rnd, 2, 8);
            break;
        case 1: // switch operation
            line->Code = 10210;
            line->SetParamCount(4);
            for (int k = 0; k < 4; ++k) line->SetParam(k, rnd.Range(0, 500));
            break;
        case 2: // variable operation
            line->Code = 10220;
            line->SetParamCount(7);
            for (int k = 0; k < 7; ++k) line->SetParam(k, rnd.Range(-100000, 100000));
            break;
        default: // conditional branch
            line->Code = 12010;
            line->SetParamCount(6);
            for (int k = 0; k < 6; ++k) line->SetParam(k, rnd.Range(0, 9999));
            break;
        }
        // The depth follows the position and not the command: 0, 1, 2, 0, 1 and so on. A branch is
        // therefore not followed by a properly nested body; the lines serve as data of realistic
        // size and variety.
        line->Indent = indent;
        indent = (indent + 1) % 3;
        // The list takes ownership; line is empty after the move and must not be used again.
        script.Add(std::move(line));
    }
    script.Add(std::make_unique<TNoxEventScriptLine>()); // end of the script
}

void FillSound(TNoxAudioRef& sound, TRandom& rnd) {
    sound.Name = Words(rnd, 1, 2);
    sound.Volume = rnd.Range(0, 100);
    sound.Tempo = rnd.Range(50, 150);
    sound.Balance = rnd.Range(0, 100);
}

// Entries are addressed by id from 1 to count, not from 0. Resizing first gives Set a place for
// each id.
void FillFlags(TByteArray& flags, TRandom& rnd, int count) {
    flags.Resize(count, 0);
    for (int id = 1; id <= count; ++id) flags.Set(id, rnd.Flag());
}

// Like FillFlags, with the values 0 to 4 in place of a bit.
void FillRanks(TByteArray& ranks, TRandom& rnd, int count) {
    ranks.Resize(count, 0);
    for (int id = 1; id <= count; ++id) ranks.Set(id, static_cast<uint8_t>(rnd.Range(0, 4)));
}

// Each level draws its own factor, so a curve rises on the whole but can drop from one level to
// the next. Level 1 lies between 11 and 40, level 50 between 60 and 1510.
void FillCurves(TParamCurves& curves, TRandom& rnd) {
    for (int p = 0; p < TParamCurves::ParamCount; ++p)
        for (int level = 1; level <= TParamCurves::MaxLevel; ++level)
            curves.SetParam(p, level, 10 + level * rnd.Range(1, 30));
}

void FillCbaData(TNoxCBAData& data, TRandom& rnd, int actors) {
    data.Clear();
    for (int k = 0; k < 4; ++k) {
        // The ids are random, so one may be drawn twice; the later pass then overwrites the
        // earlier entry and fewer than four remain. With actors = 1 there is a single entry.
        auto& cba = data.GetOrAdd(rnd.Range(1, actors));
        cba.AnimationKind = rnd.Range(0, 1);
        cba.WeaponGraphic = rnd.Range(0, 31);
        cba.Animation = rnd.Range(1, 500);
        cba.Movement = rnd.Range(0, 3);
        cba.Attacks = rnd.Range(0, 2);
    }
}

} // namespace

// entries must be at least 1, because Range(1, n) needs a value to choose from. Flag and rank
// arrays stop at 400: 250 entries give arrays of 250, 1000 entries give arrays of 400, which keeps
// their total size from growing with the square of the count.
void FillSampleDataBase(TNoxDataBase& db, int entries) {
    TRandom rnd(20240521u);
    const int n = entries;
    // Flag arrays run per actor, condition, attribute and class, as the editor sizes them.
    const int flagCount = n < 400 ? n : 400;

    // The pattern used for the tables below: Reset makes the entries, then the loop fills them in
    // place. The list hands out its elements by a base type, so the static_cast has to name the
    // very type this table holds; nothing checks it at run time.
    db.Player.Reset(n);
    for (auto& p : db.Player) {
        auto& a = static_cast<TNoxPlayerItem&>(*p);
        a.Name = Words(rnd, 1, 2);
        a.Title = Words(rnd, 1, 3);
        // The remainder limits the names to 50 different ones, so entries share graphics: ids 1
        // and 51 both get "Actor0001", and id 50 gets "Actor0000".
        a.CharName = Numbered("Actor", a.Id % 50);
        a.CharIndex = rnd.Range(0, 7);
        a.FaceName = Numbered("Face", a.Id % 40);
        a.FaceIndex = rnd.Range(0, 15);
        a.InitialLevel = rnd.Range(1, 20);
        a.MaxLevel = rnd.Range(50, 99);
        a.CriticalRate = rnd.Range(10, 40);
        a.TwoWeapons = rnd.Flag();
        FillCurves(a.Parameters, rnd);
        a.ExpBase = rnd.Range(10, 50);
        a.ExpIncrease = rnd.Range(10, 50);
        // The range starts at 0 here, while references such as SkillId below start at 1.
        for (int slot = 0; slot < TNoxPlayerItem::EquipSlots; ++slot) a.SetInitialEquip(slot, rnd.Range(0, n));
        // Levels rise in fixed steps, 5, 10 and so on up to 40, so the list is in level order;
        // only the skill is random.
        for (int k = 1; k <= 8; ++k) {
            auto& learn = a.Learning.GetOrAdd(k);
            learn.Level = k * 5;
            learn.SkillId = rnd.Range(1, n);
        }
        a.ClassId = rnd.Range(0, n);
        for (int slot = 0; slot < TBattleCommandSlots::UsedSlots; ++slot) a.SetBattleCommand(slot, rnd.Range(1, 7));
        FillRanks(a.StateRanks, rnd, flagCount);
        FillRanks(a.AttribRanks, rnd, flagCount);
    }

    db.Skill.Reset(n);
    for (auto& p : db.Skill) {
        auto& s = static_cast<TNoxSkillItem&>(*p);
        s.Name = Words(rnd, 1, 2);
        s.Description = Words(rnd, 3, 8);
        s.SkillType = static_cast<uint8_t>(rnd.Range(0, 3));
        s.MpCost = rnd.Range(0, 99);
        s.Scope = static_cast<uint8_t>(rnd.Range(0, 4));
        s.BattleAnimation = rnd.Range(1, n);
        FillSound(s.Sound, rnd);
        s.AttackInfluence = rnd.Range(0, 10);
        s.SpiritInfluence = rnd.Range(0, 10);
        s.BaseEffect = rnd.Range(0, 999);
        s.SuccessRate = rnd.Range(50, 100);
        s.AffectHp = rnd.Flag();
        FillFlags(s.StateFlags, rnd, flagCount);
        FillFlags(s.AttribFlags, rnd, flagCount);
        FillCbaData(s.BattleAnimations, rnd, n);
    }

    db.Item.Reset(n);
    for (auto& p : db.Item) {
        auto& it = static_cast<TNoxItemItem&>(*p);
        it.Name = Words(rnd, 1, 2);
        it.Description = Words(rnd, 3, 8);
        it.ItemType = static_cast<uint8_t>(rnd.Range(0, 10));
        it.Price = rnd.Range(0, 99999);
        it.AttackChange = rnd.Range(-50, 200);
        it.DefenseChange = rnd.Range(-50, 200);
        it.HitRate = rnd.Range(50, 100);
        it.Preemptive = rnd.Flag();
        it.AttackTwice = rnd.Flag();
        it.OneHitKill = rnd.Flag();
        it.HpRecovery = rnd.Range(0, 9999);
        it.SkillId = rnd.Range(0, n);
        FillFlags(it.ActorFlags, rnd, flagCount);
        FillFlags(it.StateFlags, rnd, flagCount);
        FillFlags(it.AttribFlags, rnd, flagCount);
        // One longer than the other arrays: with 100 entries it has 101 flags.
        FillFlags(it.ClassFlags, rnd, flagCount + 1);
        FillCbaData(it.BattleAnimations, rnd, n);
    }

    db.Monster.Reset(n);
    for (auto& p : db.Monster) {
        auto& m = static_cast<TNoxMonsterItem&>(*p);
        m.Name = Words(rnd, 1, 2);
        m.PictureName = Numbered("Monster", m.Id % 60);
        m.Hue = rnd.Range(0, 359);
        m.MaxHp = rnd.Range(10, 99999);
        m.MaxMp = rnd.Range(0, 999);
        m.Attack = rnd.Range(1, 999);
        m.Defense = rnd.Range(1, 999);
        m.Exp = rnd.Range(0, 9999);
        m.Gold = rnd.Range(0, 9999);
        m.DropItem = rnd.Range(0, n);
        m.Flying = rnd.Flag();
        for (int k = 1; k <= 6; ++k) {
            auto& act = m.Actions.GetOrAdd(k);
            act.ActionKind = static_cast<uint8_t>(rnd.Range(0, 2));
            act.SkillId = rnd.Range(1, n);
            act.ConditionKind = static_cast<uint8_t>(rnd.Range(0, 4));
            act.ConditionMax = rnd.Range(0, 100);
            act.Priority = rnd.Range(1, 100);
        }
        FillRanks(m.StateRanks, rnd, flagCount);
        FillRanks(m.AttribRanks, rnd, flagCount);
    }

    db.MonGroup.Reset(n);
    for (auto& p : db.MonGroup) {
        auto& g = static_cast<TNoxMonGroupItem&>(*p);
        g.Name = Words(rnd, 1, 3);
        for (int k = 1; k <= 5; ++k) {
            auto& member = g.Members.GetOrAdd(k);
            member.MonsterId = rnd.Range(1, n);
            member.X = rnd.Range(0, 320);
            member.Y = rnd.Range(0, 160);
            member.Invisible = rnd.Flag();
        }
        // The count must come before the flags, which are then set by id from 1.
        g.SetTerrainCount(flagCount);
        for (int id = 1; id <= flagCount; ++id) g.SetTerrainFlag(id, rnd.Flag());
        for (int k = 1; k <= 3; ++k) {
            auto& page = g.Pages.GetOrAdd(k);
            // Any combination of the ten lowest bits can come up, including none of them.
            page.Trigger.SetFlags(rnd.Range(0, 0x3FF));
            page.Trigger.SwitchA = rnd.Range(1, n);
            page.Trigger.TurnA = rnd.Range(0, 5);
            // The length is an argument, so it is drawn before FillScript makes its own draws.
            // With the end line a page has 11 to 41 lines.
            FillScript(page.Script, rnd, rnd.Range(10, 40));
        }
    }

    db.Ground.Reset(n);
    for (auto& p : db.Ground) {
        auto& g = static_cast<TNoxGroundItem&>(*p);
        g.Name = Words(rnd, 1, 2);
        g.Damage = rnd.Range(-10, 10);
        g.EncounterRate = rnd.Range(0, 200);
        g.BackdropName = Numbered("Backdrop", g.Id % 30);
        g.BoatPass = rnd.Flag();
        FillSound(g.StepSound, rnd);
        g.BackLayerName = Numbered("Back", g.Id % 20);
        g.BackSpeedH = rnd.Range(-8, 8);
        g.SpecialBattles = rnd.Range(0, 15);
    }

    db.Attrib.Reset(n);
    for (auto& p : db.Attrib) {
        auto& a = static_cast<TNoxAttribItem&>(*p);
        a.Name = Words(rnd, 1, 2);
        a.AttribKind = rnd.Flag();
        a.RateA = rnd.Range(0, 300);
        a.RateC = rnd.Range(0, 300);
        a.RateE = rnd.Range(0, 300);
    }

    db.Status.Reset(n);
    for (auto& p : db.Status) {
        auto& s = static_cast<TNoxStatusItem&>(*p);
        s.Name = Words(rnd, 1, 2);
        s.StatusKind = rnd.Flag();
        s.Colour = rnd.Range(0, 19);
        s.Priority = rnd.Range(0, 100);
        s.RecoveryTurns = rnd.Range(0, 10);
        s.Message1 = Words(rnd, 2, 5);
        s.Message2 = Words(rnd, 2, 5);
        if (s.Id != 1) s.Message3 = Words(rnd, 2, 5); // condition 1 (normal) keeps no third message
        s.HpBattlePercent = rnd.Range(0, 100);
    }

    db.Animation.Reset(n);
    for (auto& p : db.Animation) {
        auto& a = static_cast<TNoxAnimationItem&>(*p);
        a.Name = Words(rnd, 1, 2);
        a.AnimFile = Numbered("Anim", a.Id % 80);
        a.Scope = rnd.Flag();
        // Kept in a variable because the timings further down must name a frame that exists, from
        // 1 to this count.
        int frames = rnd.Range(8, 24);
        a.SetFrameCount(frames);
        for (auto& f : a.Frames) {
            auto& frame = static_cast<TNoxAnimationPatternItem&>(*f);
            int cells = rnd.Range(1, 8);
            for (int k = 1; k <= cells; ++k) {
                auto& cell = frame.Cells.GetOrAdd(k);
                cell.CellIndex = rnd.Range(0, 24);
                cell.X = rnd.Range(-160, 160);
                cell.Y = rnd.Range(-120, 120);
                cell.Zoom = rnd.Range(50, 200);
                cell.Transparency = rnd.Range(0, 100);
                // The second draw happens only when the flag is 1; otherwise the cell keeps the
                // tone it was created with. The number of draws per cell thus varies.
                if (rnd.Flag()) cell.ToneR = rnd.Range(0, 200);
            }
        }
        for (int k = 1; k <= 4; ++k) {
            auto& t = a.Timings.GetOrAdd(k);
            // Frames are drawn independently, so several timings can fall on the same frame and
            // they are not in frame order.
            t.Frame = rnd.Range(1, frames);
            FillSound(t.Sound, rnd);
            t.FlashScope = static_cast<uint8_t>(rnd.Range(0, 2));
            t.FlashV = rnd.Range(0, 31);
        }
    }

    db.ChipSet.Reset(n);
    for (auto& p : db.ChipSet) {
        auto& c = static_cast<TNoxChipSetItem&>(*p);
        c.Name = Words(rnd, 1, 2);
        c.ChipSetName = Numbered("ChipSet", c.Id % 25);
        // Tiles are counted from 0, unlike the ids in the loops above. The lower flags use six
        // bits (0 to 63), the upper ones seven (0 to 127).
        for (long i = 0; i < TNoxChipSetItem::LowerCount; ++i) {
            c.SetTerrain(i, rnd.Range(1, 30));
            c.SetLowerFlags(i, rnd.Range(0, 63));
        }
        for (long i = 0; i < TNoxChipSetItem::UpperCount; ++i) c.SetUpperFlags(i, rnd.Range(0, 127));
        c.SeaAnimation = rnd.Flag();
    }

    // Term may return null for a number without a term. Such a number is passed over and uses up
    // no draw.
    for (int id = 1; id <= 200; ++id)
        if (std::string* term = db.Vocabulary.Term(id)) *term = Words(rnd, 1, 4);

    db.System.Edition = kOwnEdition;
    db.System.BoatName = "Boat";
    db.System.TitleName = "Title";
    db.System.SystemName = "System";
    // The size is set before the members. They are drawn independently, so the same actor may
    // appear twice in the party.
    db.System.SetPartyCount(4);
    for (int i = 0; i < 4; ++i) db.System.SetPartyMember(i, rnd.Range(1, n));
    FillSound(db.System.TitleMusic, rnd);
    FillSound(db.System.CursorSound, rnd);
    db.System.TestParty.Reset(4);

    // The name is reachable through the base type, so these two tables need no cast.
    db.Switch.Reset(n);
    for (auto& p : db.Switch) p->Name = Words(rnd, 1, 3);
    db.Variable.Reset(n);
    for (auto& p : db.Variable) p->Name = Words(rnd, 1, 3);

    db.CommonEvent.Reset(n);
    for (auto& p : db.CommonEvent) {
        auto& e = static_cast<TNoxCommonEventItem&>(*p);
        e.Name = Words(rnd, 1, 3);
        e.Trigger = static_cast<uint8_t>(rnd.Range(3, 5));
        e.SwitchUsed = rnd.Flag();
        e.SwitchId = rnd.Range(1, n);
        // The largest scripts of the database: 20 to 120 commands and the end line, for each
        // common event.
        FillScript(e.Script, rnd, rnd.Range(20, 120));
    }

    db.Battle.ResetCommands(6);
    db.Battle.WindowLayout = 2;
    db.Battle.DefeatEvent = rnd.Range(1, n);

    db.Job.Reset(n);
    for (auto& p : db.Job) {
        auto& j = static_cast<TNoxJobItem&>(*p);
        j.Name = Words(rnd, 1, 2);
        j.TwoWeapons = rnd.Flag();
        FillCurves(j.Parameters, rnd);
        j.ExpBase = rnd.Range(10, 50);
        // The same scheme as for the actors, with six entries at levels 7 to 42.
        for (int k = 1; k <= 6; ++k) {
            auto& learn = j.Learning.GetOrAdd(k);
            learn.Level = k * 7;
            learn.SkillId = rnd.Range(1, n);
        }
        j.BattlerAnimation = rnd.Range(1, n);
        FillRanks(j.StateRanks, rnd, flagCount);
        FillRanks(j.AttribRanks, rnd, flagCount);
    }

    db.Animation2.Reset(n);
    for (auto& p : db.Animation2) {
        auto& a = static_cast<TNoxAnimation2Item&>(*p);
        a.Name = Words(rnd, 1, 2);
        a.Speed = rnd.Range(8, 20);
        // Poses and weapons are not sized here; the loops fill whatever the new entry already
        // contains.
        for (auto& pose : a.Poses) {
            auto& ps = static_cast<TNoxBattleMyCharacterItem&>(*pose);
            // The name depends on the entry's id, so its poses share one picture and differ by
            // row, kind and animation.
            ps.PictureName = Numbered("Battler", a.Id % 40);
            ps.Row = rnd.Range(0, 7);
            ps.PoseKind = rnd.Flag();
            ps.Animation = rnd.Range(1, n);
        }
        for (auto& weapon : a.Weapons) {
            auto& w = static_cast<TNoxCBAWeaponItem&>(*weapon);
            w.PictureName = Numbered("Weapon", a.Id % 30);
            w.Row = rnd.Range(0, 7);
        }
    }
}

} // namespace zevbench
