// The main window's action table, menus and tool bars against the editor's command
// list, and the rule of each action's enabled state.
#include "editor/MainActions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zev;

namespace {

// The table test holds the program's action table to this literal copy row by row, the menu and
// tool bar test flattens each layout into one line of text, and the last test runs the enabling
// rule over a small truth table. The layouts refer to actions by name, so the first two tests lean
// on FindMainAction to turn a name into a caption or an image index. Adding, moving or rewording
// an action means changing the rows here and, where it is shown, the expected menu or bar text as
// well.
struct TExpected {
    const char* Name;
    const char* Caption;
    const char* Hint;
    const char* Status;
    const char* Shortcut;
    // No two rows share an index, so the tool bar test can print this number alone and still tell
    // which action a button runs.
    int Image;
    // Unique only within a group: the layer modes use 1 to 3, the scales 1 to 4 and the drawing
    // tools 1 to 6, while the remaining commands carry 0.
    int Tag;
};

// clang-format off
const TExpected kExpected[] = {
    {"Action_ProjectNew", "建立新工程(&N)", "建立新工程", "建立新的游戏工程。", "", 0, 0},
    {"Action_ProjectOpen", "开启工程(&O)", "打开工程", "打开旧的游戏工程。", "", 1, 0},
    {"Action_ProjectClose", "关闭工程(&C)", "关闭工程", "关闭编辑中的游戏工程。", "", 2, 0},
    {"Action_ProjectPack", "制作游戏磁碟(&G)", "制作游戏磁碟", "制作可供安装执行的游戏资料。", "", 3, 0},
    {"Action_Exit", "退出(&X)", "退出", "退出 ZEV 灵构 Lumo。", "Alt+F4", 6, 0},
    {"Action_MapSave", "保存地图资料(&S)", "保存地图资料", "将目前的地图资料全部保存起来。", "Ctrl+S", 4, 0},
    {"Action_MapRevert", "放弃地图资料(&R)", "放弃地图资料", "放弃目前编辑的地图资料。", "Ctrl+R", 5, 0},
    {"Action_MapModeLayer1", "下层元件(&L)", "下层元件编辑模式", "切换为下层元件编辑模式。", "F5", 7, 1},
    {"Action_MapModeLayer2", "上层元件(&U)", "上层元件编辑模式", "切换为上层元件编辑模式。", "F6", 8, 2},
    {"Action_MapModeEvent", "地图事件(&E)", "事件编辑模式", "切换为事件编辑模式。", "F7", 9, 3},
    {"Action_MapScale1", "1倍(&1)", "显示比例为1倍", "显示比例为1倍", "", 10, 1},
    {"Action_MapScale2", "1/2倍(&2)", "显示比例为1/2倍", "显示比例为1/2倍", "", 11, 2},
    {"Action_MapScale3", "1/4倍(&4)", "显示比例为1/4倍", "显示比例为1/4倍", "", 12, 3},
    {"Action_MapScale4", "1/8倍(&8)", "显示比例为1/8倍", "显示比例为1/8倍", "", 13, 4},
    {"Action_ToolDataBase", "资料设定(&D)...", "资料设定", "主角及物品等相关资料编辑。", "F8", 14, 0},
    {"Action_ToolMaterial", "资料管理(&M)..", "资料管理", "图档等相关素材管理。", "", 15, 0},
    {"Action_ToolSelectMusic", "背景音乐选择(&B)...", "背景音乐选择", "变更目前播放的背景音乐。", "", 16, 0},
    {"Action_ToolFind", "搜索(&F)", "", "", "", 64, 0},
    {"Action_GameTestPlay", "开始试玩测试(&S)", "开始试玩测试", "开始进行目前设计游戏的试玩测试。", "F9", 17, 0},
    {"Action_GameFullScreen", "全屏幕显示(&F)", "全屏幕显示", "试玩测试时全屏幕显示的设定。", "", 18, 0},
    {"Action_GameShowTitle", "标题画面显示(&T)", "显示标题画面", "试玩测试时标题画面显示的设定。", "", 59, 0},
    {"Action_HelpContents", "目录(&C)", "帮助", "打开 ZEV 灵构 Lumo 的帮助文件。", "F1", 19, 0},
    {"Action_HelpAbout", "关于 ZEV 灵构 Lumo (&A)...", "版本信息", "显示版本信息。", "", 20, 0},
    {"Action_MapToolUndo", "复原", "复原", "取消地图编辑器之前的操作。", "", 24, 0},
    {"Action_MapToolSelect", "选择区域", "选择领域", "在地图视窗中以四角框线选择。", "", 26, 1},
    {"Action_MapToolZoom", "放大", "放大镜", "按左键放大地图、右键缩小地图。", "", 27, 2},
    {"Action_MapToolPen", "笔", "笔", "使用元件自由描绘。", "", 28, 3},
    {"Action_MapToolRect", "四角形", "四角形", "使用元件描绘四角形。", "", 29, 4},
    {"Action_MapToolEllipse", "椭圆形", "椭圆", "使用元件描绘椭圆形。", "", 30, 5},
    {"Action_MapToolSeedFill", "涂满领域", "涂满领域", "将同一元件邻接的领域涂满。", "", 31, 6},
};
// clang-format on

TEST(MainActionTable, EqualsTheCommandList) {
    const auto table = MainActionTable();
    // Fatal on purpose: the loop indexes both tables with the same i, so unequal lengths would
    // read past the shorter one.
    ASSERT_EQ(table.size(), std::size(kExpected));
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(kExpected[i].Name);
        // Rows are matched by position, so a swapped pair fails even if both actions exist. STREQ
        // compares the text, and it takes a null pointer as different from "", so an absent hint
        // or shortcut has to be an empty string.
        EXPECT_STREQ(table[i].Name, kExpected[i].Name);
        EXPECT_STREQ(table[i].Caption, kExpected[i].Caption);
        EXPECT_STREQ(table[i].Hint, kExpected[i].Hint);
        EXPECT_STREQ(table[i].Status, kExpected[i].Status);
        EXPECT_STREQ(table[i].Shortcut, kExpected[i].Shortcut);
        EXPECT_EQ(table[i].ImageIndex, kExpected[i].Image);
        EXPECT_EQ(table[i].Tag, kExpected[i].Tag);
        // Exactly one of the two handlers must be set; the comparison fails both for an action
        // with none and for one with both.
        EXPECT_TRUE((table[i].Handler != nullptr) != (table[i].TagHandler != nullptr));
    }
}

// A menu as text: captions of actions, "-" for separators, sub-menus in brackets.
std::string MenuText(std::span<const TMainMenuItem> items) {
    std::string text;
    // The sub-menu test comes first, since an entry without an Action would otherwise print as a
    // separator. An item's own caption wins over its action's: Action_GameShowTitle reads
    // "标题画面显示(&T)" in the table but "显示标题(&T)" in the menu. An action name that FindMainAction
    // can't find is not handled here.
    for (const TMainMenuItem& item : items) {
        if (!text.empty()) text += ' ';
        // Recursion lets a sub-menu be spelled by the same rules, giving for instance
        // "编辑模式(&E)[下层元件(&L) ...]".
        if (item.Sub) text += std::string(item.Caption) + "[" + MenuText({item.Sub, size_t(item.SubCount)}) + "]";
        else if (!item.Action) text += "-";
        else text += item.Caption ? item.Caption : FindMainAction(item.Action)->Caption;
    }
    return text;
}

TEST(MainActionTable, MenusAndToolBarsInTheirOrder) {
    std::vector<std::string> menus;
    for (const TMainMenuDef& menu : MainMenuTable())
        menus.push_back(std::string(menu.Caption) + ": " + MenuText(menu.Items));
    // Comparing the whole vector also catches a missing, extra or moved menu.
    EXPECT_EQ(menus,
              (std::vector<std::string>{
                  "工程(&P): 建立新工程(&N) 开启工程(&O) 关闭工程(&C) - 制作游戏磁碟(&G) - 退出(&X)",
                  "地图(&M): 保存地图资料(&S) 放弃地图资料(&R) - 编辑模式(&E)[下层元件(&L) 上层元件(&U) 地图事件(&E)] "
                  "显示比例(&Z)[1倍(&1) 1/2倍(&2) 1/4倍(&4) 1/8倍(&8)]",
                  "工具(&T): 资料设定(&D)... 资料管理(&M).. 背景音乐选择(&B)... 搜索(&F)",
                  "游戏(&G): 开始试玩测试(&S) - 全屏幕显示(&F) 显示标题(&T)",
                  "帮助(&H): 目录(&C) - 关于 ZEV 灵构 Lumo (&A)...",
              }));
    // Unlike MenuText, this puts a space after every entry, the last included, which is why the
    // expected strings end in one.
    auto bar = [](std::span<const TMainToolButton> rows) {
        std::string text;
        for (const TMainToolButton& row : rows)
            text += row.Action ? std::to_string(FindMainAction(row.Action)->ImageIndex) + " " : "| ";
        return text;
    };
    EXPECT_EQ(bar(ToolBar1Table()), "0 1 2 | 3 | 4 5 | 7 8 9 | 10 11 12 13 | 14 15 16 64 | 17 | 18 59 | 19 ");
    EXPECT_EQ(bar(ToolBar2Table()), "24 | 26 27 28 29 30 31 ");
    // The search button's own tooltip and status text.
    const TMainToolButton& find = ToolBar1Table()[21];
    // Index 21 counts separators too: sixteen buttons and five bars come before this one. A row
    // inserted ahead of it shifts the index.
    EXPECT_STREQ(find.Action, "Action_ToolFind");
    // The action's own hint and status are empty in the table, so these texts can only come from
    // the button row.
    EXPECT_STREQ(find.Hint, "搜索");
    EXPECT_STREQ(find.Status, "搜索");
}

TEST(MainActionTable, EnabledRules) {
    using enum TActionRule;
    using enum TActionNeed;
    struct TRow {
        TMainActionState State;
        std::vector<bool> Expected; // Always, Closed, Open, OpenModified, OpenUndo, OpenTile
    };
    // The second row sets Modified, Undo and Tile without Open and expects the same as the empty
    // state: those flags count only while a project is open.
    const TRow rows[] = {
        {{}, {true, true, false, false, false, false}},
        {{.Modified = true, .Undo = true, .Tile = true}, {true, true, false, false, false, false}},
        {{.Open = true}, {true, false, true, false, false, false}},
        {{.Open = true, .Modified = true}, {true, false, true, true, false, false}},
        {{.Open = true, .Undo = true, .Tile = true}, {true, false, true, false, true, true}},
    };
    // Must stay in the column order of TRow::Expected, because the loop pairs them by index; a
    // failure prints that index, not the row.
    const TActionRule rules[] = {Always, Closed, Open, OpenModified, OpenUndo, OpenTile};
    for (const TRow& row : rows)
        for (size_t i = 0; i < std::size(rules); ++i)
            EXPECT_EQ(MainActionEnabled(rules[i], Nothing, row.State), row.Expected[i]) << i;
    // A window that is not registered keeps its action disabled whatever the rule says.
    TMainActionState open{.Open = true, .Tile = true};
    // The state already satisfies both Open and OpenTile, so a false result here can only come
    // from the missing window or port.
    EXPECT_FALSE(MainActionEnabled(Open, DataBaseRunner, open));
    EXPECT_FALSE(MainActionEnabled(Open, FindWindow, open));
    EXPECT_FALSE(MainActionEnabled(OpenTile, EventPort, open));
    // Nothing but the registrations changes, so the same three calls turning true shows that the
    // need was what held them back.
    open.DataBaseRunner = open.FindWindow = open.EventPort = true;
    EXPECT_TRUE(MainActionEnabled(Open, DataBaseRunner, open));
    EXPECT_TRUE(MainActionEnabled(Open, FindWindow, open));
    EXPECT_TRUE(MainActionEnabled(OpenTile, EventPort, open));
    // Exit is never disabled.
    EXPECT_EQ(FindMainAction("Action_Exit")->Rule, Always);
}

} // namespace
