/*
 * Builds the database, map tree, map and edited event that the event tests run against, and turns
 * script lists into plain line records and back. Text literals are UTF-8 while the stored form is
 * code page 936, so names and texts pass through Cp on the way in and Utf8 on the way out. The
 * contexts hold pointers into the TEventWorld, so it must outlive every context or converter set
 * up from it.
 */
#include "EventFixture.h"

#include "platform/Cp936.h"

using namespace zev;

namespace zevtest {

std::string Cp(std::string_view utf8) { return Utf8ToCp936(utf8); }
std::string Utf8(std::string_view cp936) { return Cp936ToUtf8(cp936); }

// Text is converted here, so a caller that passes code page 936 bytes would have them converted
// twice. The parameter list is sized before it is filled by index.
TNoxEventScriptLine MakeLine(int32_t code, const std::vector<int32_t>& params, std::string_view text, int32_t indent) {
    TNoxEventScriptLine line;
    line.Code = code;
    line.Indent = indent;
    line.Text = Cp(text);
    line.SetParamCount(static_cast<int32_t>(params.size()));
    for (size_t i = 0; i < params.size(); ++i) line.SetParam(static_cast<int32_t>(i), params[i]);
    return line;
}

std::ostream& operator<<(std::ostream& out, const TEvLine& l) {
    // Code 10110 at indent 1 with parameter 5 and text "早安" prints as [10110@1 5 "早安"]; an empty
    // text leaves out the quotes.
    out << "[" << l.Code << "@" << l.Indent;
    for (int32_t p : l.Params) out << " " << p;
    return out << (l.Text.empty() ? "" : " \"" + Utf8(l.Text) + "\"") << "]";
}

std::vector<TEvLine> Lines(const zev::TNoxEventScriptList& list) {
    std::vector<TEvLine> lines;
    for (int i = 0; i < list.Count(); ++i) {
        const zev::TNoxEventScriptLine& l = list.Lines(i);
        lines.push_back({l.Code, l.Indent, l.Params(), l.Text});
    }
    return lines;
}

zev::TNoxEventScriptList Script(const std::vector<TEvLine>& lines, int32_t shift) {
    zev::TNoxEventScriptList list;
    for (const TEvLine& l : lines) {
        // The text stays empty in MakeLine and is assigned below, because l.Text is already code
        // page 936. With shift 2, a line at indent 1 lands at 3.
        auto line = std::make_unique<zev::TNoxEventScriptLine>(MakeLine(l.Code, l.Params, {}, l.Indent + shift));
        line->Text = l.Text;
        list.Add(std::move(line));
    }
    return list;
}

std::vector<TEvLine> Utf8Lines(const zev::TNoxEventScriptList& list) {
    std::vector<TEvLine> lines = Lines(list);
    for (TEvLine& l : lines) l.Text = Utf8(l.Text);
    return lines;
}

zev::TNoxEventScriptList Utf8Script(const std::vector<TEvLine>& lines, int32_t shift) {
    std::vector<TEvLine> stored = lines;
    for (TEvLine& l : stored) l.Text = Cp(l.Text);
    return Script(stored, shift);
}

namespace {

template <class TList>
void Fill(TList& table, int count, std::initializer_list<std::pair<int32_t, const char*>> names) {
    // Ids left out of names get no name here: Item has 5 entries, of which 2 and 4 stay unnamed.
    TNoxDataBase::ResetTable(table, count);
    for (const auto& [id, name] : names) table.GetOrAdd(id).Name = Cp(name);
}

} // namespace

TEventWorld::TEventWorld() {
    TNoxDataBase& db = DataBase.DataBase();
    Fill(db.Switch, 20, {{12, "门"}});
    Fill(db.Variable, 10, {{2, "score"}}); // variable 1 has no name
    Fill(db.Player, 2, {{1, "阿明"}, {2, "小红"}});
    Fill(db.Job, 3, {{3, "剑士"}});
    Fill(db.Item, 5, {{1, "短剑"}, {3, "药草"}, {5, "解毒剂"}});
    Fill(db.Skill, 1, {{1, "火焰"}});
    Fill(db.Status, 1, {{1, "毒"}});
    Fill(db.Animation, 1, {{1, "斩击"}});
    Fill(db.Monster, 2, {{1, "史莱姆"}, {2, "蝙蝠"}});
    Fill(db.Ground, 1, {{1, "草原"}});
    Fill(db.ChipSet, 1, {{1, "野外"}});
    Fill(db.CommonEvent, 1, {{1, "开门"}});
    db.Battle.ResetCommands(2);
    db.Battle.Commands.GetOrAdd(1).Name = Cp("攻击");
    db.Battle.Commands.GetOrAdd(2).Name = Cp("特技");
    Fill(db.MonGroup, 1, {{1, "Slimes"}});
    // Troop() indexes group 0, so MonGroup must be filled first. Enemy 99 lies beyond the two
    // monsters above.
    for (int32_t enemy : {1, 2, 99}) Troop().Members.Append().MonsterId = enemy;

    MapTree.GetOrAdd(0).Name = Cp("Game");
    MapTree.Order.push_back(0);
    TNoxMapTreeItem& map = MapTree.AddMap(0, 1);
    map.NodeType = ntMap;
    map.Name = Cp("MAP0001");

    Map.Id = 1;
    Map.Events.GetOrAdd(3).Name = Cp("门卫");
    Map.Events.GetOrAdd(5).Name = Cp("宝箱");
    // The same id as the map's "门卫" but another name, so a test can tell which source a name came
    // from.
    WorkingEvent.Id = 3;
    WorkingEvent.Name = Cp("新名字");
}

TEventContext TEventWorld::MapContext() { return {.MapTree = &MapTree, .Map = &Map}; }

TEventContext TEventWorld::EditedEventContext() {
    return {.EventId = 3, .Event = &WorkingEvent, .MapTree = &MapTree, .Map = &Map};
}

TEventContext TEventWorld::TroopContext() { return {.Troop = &Troop()}; }

void TEventWorld::UseMap(TEventScriptConverter& conv) {
    conv.Context.MapTree = &MapTree;
    conv.Context.Map = &Map;
}

void TEventWorld::UseEditedEvent(TEventScriptConverter& conv) {
    UseMap(conv);
    conv.Context.EventId = 3;
    conv.Context.Event = &WorkingEvent;
}

// Sets the troop alone; a map or event already in the context stays there.
void TEventWorld::UseTroop(TEventScriptConverter& conv) { conv.Context.Troop = &Troop(); }

} // namespace zevtest
