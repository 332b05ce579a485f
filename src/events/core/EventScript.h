#pragma once
// The one-line text of a script line, as the script lists of the event editor, the
// common events page and the troop battle events page show it: the indentation as
// ideographic spaces, then the command's text (EvCmdCatalog.h gives the text of every
// code). Every text is code page 936 bytes, exactly what TScriptListBox holds.
#include "events/core/EventContext.h"

#include "ZEV_RT/ND_Event.h"

#include <cstdint>
#include <string>

namespace zev {

class TEventScriptConverter {
public:
    // The context the names come from, only read: the map tree names maps, the map
    // its events (the edited one by its working copy's name), the troop its members.
    // A field its owner never sets stays 0 or null, and the names that need it
    // answer "?".
    TEventContext Context;

    // Deepest indentation a line may have; a deeper one is damage, not a request to
    // build a text of gigabytes.
    static constexpr int32_t kMaxIndent = 1000;

    // The text of a line; "◇资料毁损" (not indented) when it cannot be built. Only out
    // of memory passes on.
    std::string LineText(const TNoxEventScriptLine& line) const;
    // The text of a line; raises whatever its lookups and the move-route reader raise.
    std::string BuildLineText(const TNoxEventScriptLine& line) const;

    // The name of map Id in MapTree; "?" for an id of 0 or less, without a tree or
    // without such a map.
    std::string MapName(int32_t id) const;
    // 10001..10005 the hero, the three vehicles and "this event"; any other id "?" when
    // Map is null or holds no such event, else the name of the edited copy for EventId
    // (the map's own name while no copy is set) and the map event's name for the others.
    std::string EventName(int32_t id) const;
    // A 0-based troop member: "n:?" without a troop or beyond its members, "全敌人群体"
    // for a negative index, else "n:" and the enemy's name ("n:?" for a missing enemy);
    // n is index + 1.
    std::string EnemyName(int32_t index) const;
    // "全主角群体" for a negative id, else the actor's name.
    std::string ActorOrPartyName(int32_t id) const;
    // The screen transitions of values -1..20 (erase) and -1..19 (show); "" for others.
    static std::string EraseTransitionName(int32_t n);
    static std::string ShowTransitionName(int32_t n);

    // The pieces the texts are made of.
    static std::string VariableRef(int32_t n);               // "V[%.4d]"
    static std::string OperandText(int32_t mode, int32_t v); // 0 v, 1 VariableRef(v), else ""
    static std::string TargetText(int32_t mode, int32_t id); // 0 "队员全体", 1 actor, 2 VariableRef
    static std::string ClockText(int32_t seconds);           // "%d分%.2d秒"
    static std::string Tenths(int32_t tenths);               // "%d.%d秒"
    static std::string WaitMark(int32_t p);                  // "(W)" for 1, else ""

    // The move-route tail of a 11330 line: from parameter 4 on, one route byte each (the
    // low 8 bits), read command by command; "," and the command's name after each, until
    // the bytes end or the body holds 120 code page 936 bytes. EReadError for bytes that
    // end inside a command.
    void AppendMoveRoute(const TNoxEventScriptLine& line, std::string& out, size_t bodyStart) const;
};

} // namespace zev
