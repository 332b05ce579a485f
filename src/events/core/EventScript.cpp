/*
 * Turns one script line into the single row of text a list shows. LineText guards BuildLineText,
 * which writes the indentation, finds the command by its code and lets that catalog row append its
 * text; the other methods supply names, operands, times and the move-route tail. Names come from
 * Context or the database, so Context has to be filled before a line is asked for. A map, event or
 * enemy that cannot be found becomes a question mark, while an exception other than out of memory
 * replaces the whole row with the damage mark.
 */
#include "events/core/EventScript.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/DataBaseUtils.h"
#include "ZEV_RT/ND_MoveRoute.h"
#include "events/core/EvCmdCatalog.h"
#include "events/core/EvCmdTextParts.h"
#include "events/core/PlaceRules.h"

#include <new>

namespace zev {

namespace {

// The move-route tail stops once the body holds this many code page 936 bytes.
constexpr size_t kMoveRouteBodyLimit = 120;

// A line whose indentation is beyond any real script.
class EDamagedLine : public Exception {
public:
    EDamagedLine() : Exception("Damaged script line") {}
};

} // namespace

std::string TEventScriptConverter::LineText(const TNoxEventScriptLine& line) const {
    try {
        return BuildLineText(line);
    } catch (const std::bad_alloc&) {
        // bad_alloc is itself a std::exception, so this handler has to come first; otherwise
        // running out of memory would be shown as a damaged line.
        throw;
    } catch (const std::exception&) {
        // The partly built text is lost with BuildLineText's local string, which is why the mark
        // stands alone without indentation.
        return CP("◇资料毁损");
    }
}

std::string TEventScriptConverter::BuildLineText(const TNoxEventScriptLine& line) const {
    // Has to stand before the reserve and the loop, since both grow with Indent. An indent of
    // exactly 1000 still passes.
    if (line.Indent > kMaxIndent) throw EDamagedLine();
    std::string out;
    // An ideographic space takes two bytes in code page 936, so an indent of 3 reserves 70 bytes.
    // A negative indent reserves only the 64 and skips the loop, giving an unindented row.
    out.reserve(64 + (line.Indent > 0 ? 2 * static_cast<size_t>(line.Indent) : 0));
    for (int32_t i = 0; i < line.Indent; ++i) out += CP("　");
    // The size is taken after the indentation, so it marks where the command's own text begins.
    TCmdText text{*this, line, out, out.size()};
    if (const TEvCmdRow* row = FindEvCmd(line.Code)) row->Text(text);
    else out += CP("◇未知的指令");
    return out;
}

std::string TEventScriptConverter::MapName(int32_t id) const { return MapTreeName(Context.MapTree, id); }

std::string TEventScriptConverter::EventName(int32_t id) const {
    static const TWords kFixed(10001, {"主角", "小型船", "大型船", "飞行船", "这个事件"});
    // Answered before the map is consulted, so these five names work without a Map.
    if (id >= 10001 && id <= 10005) return kFixed.Of(id);
    const TNoxEventItem* item = Context.Map ? Context.Map->Events.Find(id) : nullptr;
    if (!item) return "?";
    // Reached only when the map holds the event: an edited copy whose id is not in the map still
    // reads "?".
    if (id == Context.EventId && Context.Event) return Context.Event->Name;
    return item->Name;
}

std::string TEventScriptConverter::EnemyName(int32_t index) const {
    std::string s;
    // Widened before the addition, so the largest 32-bit index does not overflow.
    const int64_t number = int64_t(index) + 1;
    const TNoxMonGroupItem* troop = Context.Troop;
    // Tested before the negative index, so -1 without a troop gives "0:?" and not the name for the
    // whole group.
    if (!troop || index >= troop->Members.Count()) {
        AppendDec(s, number);
        return s + ":?";
    }
    // Has to precede the Members access below, which needs an index of 0 or more.
    if (index < 0) return CP("全敌人群体");
    AppendDec(s, number);
    const TNoxMonsterItem* enemy = DBMonster().Find(troop->Members[index].MonsterId);
    return s + ":" + (enemy ? enemy->Name : std::string("?"));
}

std::string TEventScriptConverter::ActorOrPartyName(int32_t id) const {
    if (id < 0) return CP("全主角群体");
    return ActorName(id);
}

std::string TEventScriptConverter::EraseTransitionName(int32_t n) {
    // The first word belongs to -1, so 0 is "淡出" and the last word is 20.
    static const TWords kNames(-1, {
                                       "场所移动设定",     "淡出",           "全画面随机方块", "由上到下随机方块",
                                       "由下到上随机方块", "百叶窗效果关闭", "线条从上下开始", "线条从左右开始",
                                       "由外向内",         "由内向外",       "向上卷动",       "向下卷动",
                                       "向左卷动",         "向右卷动",       "上下分割",       "左右分割",
                                       "上下左右分割",     "拉近",           "马赛克",         "波浪卷动",
                                       "瞬间消除",         "不消除",
                                   });
    return kNames.Of(n);
}

std::string TEventScriptConverter::ShowTransitionName(int32_t n) {
    static const TWords kNames(-1, {
                                       "场所移动设定",     "淡入",           "全画面随机方块", "由上到下随机方块",
                                       "由下到上随机方块", "百叶窗效果开启", "线条从上下开始", "线条从左右开始",
                                       "由外向内",         "由内向外",       "由下卷动",       "由上卷动",
                                       "由右卷动",         "由左卷动",       "上下结合",       "左右结合",
                                       "上下左右结合",     "拉远",           "马赛克",         "波浪卷动",
                                       "瞬间显示",
                                   });
    return kNames.Of(n);
}

// Variable 12 becomes "V[0012]".
std::string TEventScriptConverter::VariableRef(int32_t n) {
    std::string s = "V[";
    AppendZeroPadded(s, n, 4);
    return s + "]";
}

std::string TEventScriptConverter::OperandText(int32_t mode, int32_t v) {
    std::string s;
    if (mode == 0) AppendDec(s, v);
    else if (mode == 1) s = VariableRef(v);
    return s;
}

// The mode decides how id is read; mode 0 ignores it. In mode 1 a negative id is not taken as the
// whole party, unlike in ActorOrPartyName.
std::string TEventScriptConverter::TargetText(int32_t mode, int32_t id) {
    switch (mode) {
    case 0: return CP("队员全体");
    case 1: return ActorName(id);
    case 2: return VariableRef(id);
    default: return {};
    }
}

// 125 seconds become 2 minutes and a padded 05.
std::string TEventScriptConverter::ClockText(int32_t seconds) {
    std::string s;
    AppendDec(s, seconds / 60);
    s += CP("分");
    AppendZeroPadded(s, seconds % 60, 2);
    return s + CP("秒");
}

// The value counts tenths of a second, so 15 reads "1.5" before the unit.
std::string TEventScriptConverter::Tenths(int32_t tenths) {
    std::string s;
    AppendDec(s, tenths / 10);
    s += '.';
    AppendDec(s, tenths % 10);
    return s + CP("秒");
}

std::string TEventScriptConverter::WaitMark(int32_t p) { return p == 1 ? "(W)" : ""; }

void TEventScriptConverter::AppendMoveRoute(const TNoxEventScriptLine& line, std::string& out, size_t bodyStart) const {
    const std::vector<int32_t>& params = line.Params();
    // The first four parameters are the route's settings; without a fifth there are no commands to
    // name. This also keeps the subtraction below from wrapping.
    if (params.size() <= 4) return;
    TMemoryStream bytes;
    bytes.SetSize(params.size() - 4);
    for (size_t i = 4; i < params.size(); ++i) bytes.Bytes()[i - 4] = static_cast<uint8_t>(params[i] & 0xFF);
    TNoxMoveRouteItem command;
    while (bytes.Remaining() > 0) {
        command.Clear();
        // Each load consumes one command's bytes, which is what ends the loop. A command cut short
        // raises EReadError, so through LineText the whole row becomes the damage mark, whereas
        // ReadRouteLine keeps the commands before the damage.
        command.LoadFromStream(bytes);
        out += ',';
        out += MoveCommandName(command.Code);
        // Checked after the name is added, so names are never cut and the body may pass the limit:
        // at 118 bytes one more command is still written. Measuring from bodyStart keeps the
        // indentation out of the count.
        if (out.size() - bodyStart >= kMoveRouteBodyLimit) break;
    }
}

} // namespace zev
