/*
 * Holds the fixed layout of the vocabulary pages as two tables, groups and rows, each built on the
 * first request and shared by later callers. A row names its group by index, so the enum, the rows
 * and the groups table have to agree on one order. MakeRows writes out the irregular rows and
 * generates the shop and inn rows from shared string lists, computing their field numbers from a
 * base.
 */
#include "VocabularyTable.h"

namespace zev {

namespace {

// Group indices, in the order of the groups table below.
enum : int {
    // These values index the vector in VocabularyGroups(), and nothing checks the match. A group
    // inserted in one place but not the other would move the rows after it under a wrong caption.
    // The enum is unscoped, so its values convert to the int Group of a row without a cast.
    gBattle,
    gBattle2,
    gShop1,
    gShop2,
    gShop3,
    gInn1,
    gInn2,
    gShopStatus,
    gCommands,
    gStatus,
    gSave,
};

// The eleven strings of a shop set: caption (set 1, sets 2 and 3 where they differ,
// set 3 where it differs) and byte limit.
struct TShopString {
    const char* Set1;
    const char* Set2;
    const char* Set3;
    // Counted in bytes, not characters: a limit of 12 holds six two-byte characters.
    int MaxBytes;
};

// clang-format off
const TShopString kShopStrings[11] = {
    {"首次光临信息",           "首次光临信息",           "首次光临信息",   50},
    {"第二次以后光临显示讯息", "第二次以后光临显示信息", "第二次以后光临显示信息", 50},
    {"买入",                   "买入",                   "买入",           12},
    {"卖出",                   "卖出",                   "卖出",           12},
    {"取消",                   "取消",                   "取消",           12},
    {"选择买入物品",           "选择买入物品",           "选择买入物品",   50},
    {"选择买入数量",           "选择买入数量",           "选择买入数量",   50},
    {"完成买入",               "完成买入",               "完成买入",       50},
    {"选择卖出物品",           "选择卖出物品",           "选择卖出物品",   50},
    {"选择卖出数量",           "选择卖出数量",           "选择卖出物数量", 50},
    {"完成卖出",               "完成卖出",               "完成卖出",       50},
};

// The five strings of an inn set.
const struct {
    // Both inn sets use these entries, so a change here shows in each. Caption and Prefix may both
    // be empty, as in the third entry, which leaves a row with nothing before its edit.
    const char* Caption;
    const char* Prefix;
    int MaxBytes;
} kInnStrings[5] = {
    {"住宿选择", "",              16},
    {"",         "( X ) (单位)",  20},
    {"",         "",              50},
    {"住宿",     "",              12},
    {"取消",     "",              12},
};

std::vector<TVocabRow> MakeRows() {
    // Rows stand in display order, and Field does not follow it: the first three are 38, 2 and 39.
    // A term therefore has to be found by Field, not by its position in the table.
    std::vector<TVocabRow> rows = {
        {1, gBattle, "战斗开始",   "",                          38, 30},
        {1, gBattle, "先发攻击",   "",                           2, 50},
        {1, gBattle, "闪避攻击",   "",                          39,  8},
        {1, gBattle, "逃走失败",   "",                           4, 50},
        {1, gBattle, "我方战胜",   "",                           5, 50},
        {1, gBattle, "我方战败",   "",                           6, 50},
        {1, gBattle, "获得经验值", "( X )",                      7, 38},
        {1, gBattle, "获得金钱",   "",                           8, 10},
        {1, gBattle, "",           "( X ) (单位)",               9, 24},
        {1, gBattle, "获得物品",   "(物品名称)",                10, 30},
        {2, gBattle2, "等级提升",     "(角色的名字)(等级) ( X )", 36, 16},
        {2, gBattle2, "习得特殊技能", "(特殊技能名称)",          37, 26},
    };
    // Shop string k of set s is field 40 + k, 53 + k or 66 + k.
    const struct {
        // Base is one below the first field because k starts at 1. The sets cover fields 41 to 51,
        // 54 to 64 and 67 to 77, so they do not overlap; the inn sets follow in the same way with
        // 80 to 84 and 85 to 89.
        int Page, Group, Base, Set;
    } shops[] = {{3, gShop1, 40, 1}, {3, gShop2, 53, 2}, {4, gShop3, 66, 3}};
    for (const auto& shop : shops) {
        for (int k = 1; k <= 11; ++k) {
            // The list counts from 0 while k counts from 1, hence the k - 1.
            const TShopString& s = kShopStrings[k - 1];
            // Any set number other than 1 or 2 takes the third caption.
            const char* caption = shop.Set == 1 ? s.Set1 : shop.Set == 2 ? s.Set2 : s.Set3;
            rows.push_back({shop.Page, shop.Group, caption, "", shop.Base + k, s.MaxBytes});
        }
    }
    // Inn string k of set s is field 79 + k or 84 + k.
    for (const auto& inn : {std::pair{gInn1, 79}, std::pair{gInn2, 84}})
        for (int k = 1; k <= 5; ++k)
            rows.push_back({4, inn.first, kInnStrings[k - 1].Caption, kInnStrings[k - 1].Prefix, inn.second + k,
                            kInnStrings[k - 1].MaxBytes});
    // These fields have gaps, such as 93 to 95 and 103 to 106, so no base plus k formula fits and
    // each number is written out.
    const std::vector<TVocabRow> rest = {
        {4, gShopStatus, "身上持有量", "", 92, 16},
        {4, gShopStatus, "装备持有量", "", 93, 16},
        {4, gShopStatus, "货币单位",   "", 95,  6},
        {5, gCommands, "战斗",         "", 101, 10},
        {5, gCommands, "自动",         "", 102, 10},
        {5, gCommands, "逃跑",         "", 103, 10},
        {5, gCommands, "物品",         "", 106, 10},
        {5, gCommands, "特殊技能",     "", 107, 10},
        {5, gCommands, "装备",         "", 108, 12},
        {5, gCommands, "储存",         "", 110, 12},
        {5, gCommands, "结束游戏",     "", 112, 12},
        {5, gCommands, "开始游戏",     "", 114, 16},
        {5, gCommands, "继续游戏",     "", 115, 16},
        {5, gCommands, "离开游戏",     "", 117, 16},
        {5, gCommands, "状态",         "", 118, 12},
        {5, gCommands, "队形调整",     "", 119, 10},
        {5, gCommands, "队伍排列",     "", 120, 12},
        {5, gCommands, "战斗时间 ON",  "", 121, 12},
        {5, gCommands, "战斗时间 OFF", "", 122, 12},
        {5, gStatus, "等级",         "", 123, 10},
        {5, gStatus, "HP值",         "", 124, 10},
        {5, gStatus, "MP值",         "", 125, 10},
        {5, gStatus, "正常状态",     "", 126,  8},
        {5, gStatus, "经验值(简称)", "", 127,  2},
        {5, gStatus, "等级(简称)",   "", 128,  2},
        {5, gStatus, "HP值(简称)",   "", 129,  2},
        {5, gStatus, "MP值 (简称)",  "", 130,  2},
        {5, gStatus, "消耗MP值",     "", 131, 10},
        {5, gStatus, "攻击力",       "", 132, 10},
        {5, gStatus, "防御力",       "", 133, 10},
        {5, gStatus, "精神力",       "", 134, 10},
        {5, gStatus, "敏捷力",       "", 135, 10},
        {5, gStatus, "武器",         "", 136, 10},
        {5, gStatus, "盾牌",         "", 137, 10},
        {5, gStatus, "铠甲",         "", 138, 10},
        {5, gStatus, "头盔",         "", 139, 10},
        {5, gStatus, "装饰",         "", 140, 10},
        {5, gSave, "储存档案选择", "", 146, 50},
        {5, gSave, "载入档案选择", "", 147, 50},
        {5, gSave, "档案",         "", 148, 10},
        {5, gSave, "游戏结束确认", "", 151, 50},
        {5, gSave, "确定",         "", 152, 10},
        {5, gSave, "取消",         "", 153, 10},
    };
    // Appended last because the shop status group closes page 4, after the third shop set and both
    // inn sets, and page 5 follows it. Putting these rows in earlier would break the page order.
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
}
// clang-format on

} // namespace

// The order must match the group enum. Groups on one page are kept apart by Left and Top: page 5
// has three columns of width 256 at 8, 272 and 536, with 8 between them. In the right column of
// page 4 an inn set needs 18 + 5 * 22 = 128, so the one at Top 4 ends at 132 and the next starts
// at 140. Adding a row to a group means checking the Top of the group below it.
const std::vector<TVocabGroup>& VocabularyGroups() {
    // clang-format off
    static const std::vector<TVocabGroup> groups = {
        {1, "战斗信息",                     8,   4, 784, 84, 96},
        {2, "战斗信息2",                    8,   4, 784, 96, 172},
        {3, "商店信息：模式一",             8,   4, 388, 140, 0},
        {3, "商店信息：模式二",           404,   4, 388, 140, 0},
        {4, "商店信息：模式三",             8,   4, 388, 140, 0},
        {4, "旅馆信息：模式一",           404,   4, 388, 72, 84},
        {4, "旅馆信息：模式二",           404, 140, 388, 72, 84},
        {4, "商店属性显示",               404, 276, 388, 84, 0},
        {5, "指令",                         8,   4, 256, 96, 0},
        {5, "能力值与装备部位",           272,   4, 256, 96, 0},
        {5, "储存进度·载入进度·游戏结束", 536,   4, 256, 96, 0},
    };
    // clang-format on
    return groups;
}

const std::vector<TVocabRow>& VocabularyRows() {
    // MakeRows runs once, on the first call; the vector is const and lives until the program ends,
    // so references to its rows stay valid.
    static const std::vector<TVocabRow> rows = MakeRows();
    return rows;
}

} // namespace zev
