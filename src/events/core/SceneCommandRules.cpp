/*
 * Builds the rows shown for shop, inn, battle animation and call-event commands, edits a shop's
 * goods list, and converts an animation target between its row number and the stored parameters.
 * Nothing is kept here between calls; the functions work from their arguments and the shared
 * database objects. The animation functions depend on one numbering: AnimationTargetRows assigns
 * it, WriteAnimationTarget turns it into parameters and ReadAnimationTarget turns those back into
 * a row, so the three must change together.
 */
#include "events/core/SceneCommandRules.h"

#include "ZEV_RT/DataBaseObj.h"
#include "events/core/EvCmdTextParts.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <string_view>

namespace zev {

namespace {

constexpr int kNameWidth = 20;
constexpr int kPriceWidth = 6;
// The id that stands for the edited event itself: CallEventRows offers it and CallEventPageMax
// recognises it.
constexpr int32_t kThisEvent = 10005;

// Width counts bytes, so a double-byte character fills two columns. The size comparison keeps the
// unsigned subtraction from wrapping when the text is longer than the width.
std::string Padded(std::string_view text, size_t width, bool left) {
    const std::string pad(text.size() < width ? width - text.size() : 0, ' ');
    return left ? std::string(text) + pad : pad + std::string(text);
}

// "模式A", "模式B", ... for the sets' index.
std::string SetCaption(int index) { return CP("模式") + char('A' + index); }

} // namespace

std::string GoodsLine(int32_t itemId) {
    const TNoxItemItem* item = DBItem().Find(itemId);
    if (!item) return "?";
    return Padded(item->Name, kNameWidth, true) + Padded(std::to_string(item->Price), kPriceWidth, false);
}

int AddGoods(std::vector<int32_t>& goods, std::span<const int> selectedItemIndexes) {
    // Sorting a copy gives list order whatever order the selection arrives in. An index given
    // twice is added twice.
    std::vector<int> selected(selectedItemIndexes.begin(), selectedItemIndexes.end());
    std::sort(selected.begin(), selected.end());
    int added = 0;
    for (int index : selected) {
        // A list already at or above the limit gains nothing, but is not cut either.
        if (goods.size() >= size_t(kMaxGoods)) break;
        // INT_MAX is left out because index + 1 would overflow.
        if (index < 0 || index == INT_MAX) continue; // no item stands there
        goods.push_back(index + 1);
        ++added;
    }
    return added;
}

void RemoveGoods(std::vector<int32_t>& goods, std::span<const int> selectedRows) {
    // Rows are marked before anything moves, so every row number refers to the original list and a
    // repeated row does no harm: rows {2, 0} of {5, 6, 7, 8} leave {6, 8}.
    std::vector<bool> removed(goods.size(), false);
    for (int row : selectedRows)
        if (row >= 0 && size_t(row) < goods.size()) removed[size_t(row)] = true;
    size_t kept = 0;
    for (size_t i = 0; i < goods.size(); ++i)
        if (!removed[i]) goods[kept++] = goods[i];
    goods.resize(kept);
}

std::vector<std::string> ShopMessageRows() {
    std::vector<std::string> rows;
    for (int i = 0; i < TNoxVocabulary::kShopCount; ++i) {
        std::string row = SetCaption(i);
        // A set that is not found still gives its bare caption, so the row number stays equal to
        // the set number.
        if (const TNoxVocabularyShop* shop = DBVocabulary().GetShop(i))
            row += shop->Texts[TNoxVocabularyShop::Greeting];
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> InnMessageRows() {
    const TNoxVocabulary& terms = DBVocabulary();
    const std::string* currency = terms.Term(TNoxVocabulary::vtCurrency);
    std::vector<std::string> rows;
    for (int i = 0; i < TNoxVocabulary::kInnCount; ++i) {
        std::string row = SetCaption(i);
        if (const TNoxVocabularyInn* inn = terms.GetInn(i)) {
            row += inn->Texts[TNoxVocabularyInn::OfferBeforePrice];
            row += 'x';
            if (currency) row += *currency;
            row += inn->Texts[TNoxVocabularyInn::OfferAfterPrice];
            row += inn->Texts[TNoxVocabularyInn::OfferNextLine];
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

TIdRows AnimationTargetRows(const TEventContext& context) {
    TIdRows rows{{-1, CP("敌方全体")}};
    TIdRows members = MemberRows(context);
    const auto n = int32_t(members.size());
    rows.insert(rows.end(), std::make_move_iterator(members.begin()), std::make_move_iterator(members.end()));
    rows.push_back({n, CP("全主角群体")});
    const TNoxPlayer& actors = DBPlayer();
    for (long j = 0; j < actors.Count(); ++j) rows.push_back({int32_t(n + 1 + j), actors[j].Name});
    return rows;
}

// With 3 members, target 2 gives (2, 0, 2), target 3 gives (-1, 1, 3), and target 5 gives the id
// of the actor at table position 1 with p3 = 1 and p4 = 5.
TAnimationTargetParams WriteAnimationTarget(int32_t target, int32_t memberCount) {
    if (target < memberCount) return {target, 0, target};
    if (target == memberCount) return {-1, 1, target};
    // The actor at table position target - n - 1; its id when the table has one there.
    const int64_t position = int64_t(target) - memberCount - 1;
    const TNoxPlayer& actors = DBPlayer();
    // Beyond the table's end the id is the position counted from 1, so position 7 gives 8.
    const int32_t id = position < actors.Count() ? actors[long(position)].Id : int32_t(position + 1);
    return {id, 1, target};
}

// The actor's row is rebuilt from the current member count: actor id 2 is row 5 with 3 members and
// row 3 once only 1 is left, whatever p4 says. This matches the rows of AnimationTargetRows where
// actor id a stands at table position a - 1.
int32_t ReadAnimationTarget(const TNoxEventScriptLine& line, int32_t memberCount, int32_t actorCount) {
    const int32_t p1 = line.GetParam(1);
    if (line.ParamCount() <= 3 || line.GetParam(3) == 0) {
        // The enemy side stays there: all enemies or a member the troop still has, else
        // the first member (all enemies in a troop without members), never a party row.
        if (p1 == -1 || (p1 >= 0 && p1 < memberCount)) return p1;
        return memberCount > 0 ? 0 : -1;
    }
    if (p1 == -1) return memberCount;
    // The sum is tested in 64 bits first, because adding two large 32-bit values could overflow.
    if (p1 >= 1 && p1 <= actorCount && int64_t(memberCount) + p1 <= INT32_MAX) return memberCount + p1;
    return line.GetParam(4);
}

TIdRows CallEventRows(const TEventContext& context) {
    TIdRows rows{{kThisEvent, CP("这个事件")}};
    TIdRows events = MapEventRows(context.Map, context.EventId, context.Event);
    rows.insert(rows.end(), std::make_move_iterator(events.begin()), std::make_move_iterator(events.end()));
    return rows;
}

int32_t CallEventPageMax(const TEventContext& context, int32_t eventId) {
    long pages = 1;
    if (eventId == kThisEvent || eventId == context.EventId) {
        pages = context.Event ? context.Event->Pages.Count() : 1;
    } else if (context.Map) {
        const TNoxEventItem* event = context.Map->Events.Find(eventId);
        pages = event ? event->Pages.Count() : 1;
    }
    // An event without pages still answers 1. The upper bound matters where long is wider than 32
    // bits.
    return int32_t(std::clamp<long>(pages, 1, INT32_MAX));
}

} // namespace zev
