#pragma once
// The world the event tests name things in: a database built in code (switches,
// variables, actors, classes, items, skills, conditions, animations, troops, enemies,
// terrain, chip sets, common events, battle commands), a map tree with map 1 "MAP0001",
// a map holding events 3 "门卫" and 5 "宝箱", and troop 1 "Slimes" whose members are
// enemy 1 "史莱姆", enemy 2 "蝙蝠" and the missing enemy 99. The editor mode is on, so
// missing entries answer "?". Names are code page 936, converted once here.
#include "events/core/EventScript.h"

#include "ZEV_RT/DataBaseObj.h"
#include "platform/Application.h"
#include "support/PlatformDoubles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zevtest {

// UTF-8 -> code page 936 and back.
std::string Cp(std::string_view utf8);
std::string Utf8(std::string_view cp936);

// A line as the tests compare it: code, indent, parameters, text (code page 936).
struct TEvLine {
    int32_t Code;
    int32_t Indent;
    std::vector<int32_t> Params;
    std::string Text;
    bool operator==(const TEvLine&) const = default;
};
std::ostream& operator<<(std::ostream& out, const TEvLine& line);

// The lines of a list, and a list made of lines (each indent moved by Shift).
std::vector<TEvLine> Lines(const zev::TNoxEventScriptList& list);
zev::TNoxEventScriptList Script(const std::vector<TEvLine>& lines, int32_t shift = 0);
// The same with the texts in UTF-8.
std::vector<TEvLine> Utf8Lines(const zev::TNoxEventScriptList& list);
zev::TNoxEventScriptList Utf8Script(const std::vector<TEvLine>& lines, int32_t shift = 0);

// A script line; Text is given in UTF-8.
zev::TNoxEventScriptLine MakeLine(int32_t code, const std::vector<int32_t>& params, std::string_view text = {},
                                  int32_t indent = 0);

class TEventWorld {
public:
    TEventWorld();
    TEventWorld(const TEventWorld&) = delete;
    TEventWorld& operator=(const TEventWorld&) = delete;

    zev::TScopedEditorMode EditorMode;
    zev::TScopedGlobalDataBase DataBase;
    zev::TNoxMapTree MapTree;
    zev::TNoxMap Map;
    // The editor's working copy of event 3, renamed to "新名字" and not yet saved.
    zev::TNoxEventItem WorkingEvent;

    zev::TNoxMonGroupItem& Troop() { return DataBase.DataBase().MonGroup[0]; }

    // The contexts a palette hands on: a common event's (map tree and map), the map
    // event editor's on event 3 with its working copy, the troop page's (troop 1).
    zev::TEventContext MapContext();
    zev::TEventContext EditedEventContext();
    zev::TEventContext TroopContext();

    // The context of a common event: map tree and map.
    void UseMap(zev::TEventScriptConverter& conv);
    // The context of the map event editor on event 3.
    void UseEditedEvent(zev::TEventScriptConverter& conv);
    // The context of the troop page: troop 1.
    void UseTroop(zev::TEventScriptConverter& conv);
};

// A converter without context over the world; Text answers a line's text in UTF-8.
class TEventFixture : public ::testing::Test {
protected:
    TEventWorld World;
    zev::TEventScriptConverter Conv;

    std::string Text(const zev::TNoxEventScriptLine& line) const { return Utf8(Conv.LineText(line)); }
    std::string Text(int32_t code, const std::vector<int32_t>& params, std::string_view text = {},
                     int32_t indent = 0) const {
        return Text(MakeLine(code, params, text, indent));
    }
};

} // namespace zevtest
