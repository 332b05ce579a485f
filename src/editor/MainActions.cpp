/*
 * Holds the main window's commands, menus and tool bars as constant tables, and decides from a
 * state snapshot whether a command is enabled. The menu and tool bar rows refer to an action by
 * its name string, which FindMainAction turns into the action's row; the compiler does not check
 * these names, so renaming an action means changing its string in each table that uses it. An
 * action row has either its own handler or a shared one that receives the row's tag. A row that
 * ends at its rule gets the need Nothing, and MainActionEnabled then goes by the rule alone.
 */
#include "editor/MainActions.h"

#include "editor/MainUnit.h"

#include <cstring>

namespace zev {

namespace {

using F = TFormNoxMain;
using enum TActionRule;
using enum TActionNeed;

// clang-format off
constexpr TMainActionDef kActions[] = {
    // field, name, caption, tooltip, status text, shortcut, image, tag, handler, shared handler, rule, need
    {&F::Action_ProjectNew, "Action_ProjectNew", "建立新工程(&N)", "建立新工程", "建立新的游戏工程。", "", 0, 0, &F::Action_ProjectNewExecute, nullptr, Closed},
    {&F::Action_ProjectOpen, "Action_ProjectOpen", "开启工程(&O)", "打开工程", "打开旧的游戏工程。", "", 1, 0, &F::Action_ProjectOpenExecute, nullptr, Closed},
    {&F::Action_ProjectClose, "Action_ProjectClose", "关闭工程(&C)", "关闭工程", "关闭编辑中的游戏工程。", "", 2, 0, &F::Action_ProjectCloseExecute, nullptr, Open},
    {&F::Action_ProjectPack, "Action_ProjectPack", "制作游戏磁碟(&G)", "制作游戏磁碟", "制作可供安装执行的游戏资料。", "", 3, 0, &F::Action_ProjectPackExecute, nullptr, Open},
    {&F::Action_Exit, "Action_Exit", "退出(&X)", "退出", "退出 ZEV 灵构 Lumo。", "Alt+F4", 6, 0, &F::Action_ExitExecute, nullptr, Always},
    {&F::Action_MapSave, "Action_MapSave", "保存地图资料(&S)", "保存地图资料", "将目前的地图资料全部保存起来。", "Ctrl+S", 4, 0, &F::Action_MapSaveExecute, nullptr, OpenModified},
    {&F::Action_MapRevert, "Action_MapRevert", "放弃地图资料(&R)", "放弃地图资料", "放弃目前编辑的地图资料。", "Ctrl+R", 5, 0, &F::Action_MapRevertExecute, nullptr, OpenModified},
    {&F::Action_MapModeLayer1, "Action_MapModeLayer1", "下层元件(&L)", "下层元件编辑模式", "切换为下层元件编辑模式。", "F5", 7, 1, nullptr, &F::Action_MapModeExecute, Open},
    {&F::Action_MapModeLayer2, "Action_MapModeLayer2", "上层元件(&U)", "上层元件编辑模式", "切换为上层元件编辑模式。", "F6", 8, 2, nullptr, &F::Action_MapModeExecute, Open},
    {&F::Action_MapModeEvent, "Action_MapModeEvent", "地图事件(&E)", "事件编辑模式", "切换为事件编辑模式。", "F7", 9, 3, nullptr, &F::Action_MapModeExecute, Open},
    {&F::Action_MapScale1, "Action_MapScale1", "1倍(&1)", "显示比例为1倍", "显示比例为1倍", "", 10, 1, nullptr, &F::Action_MapScaleExecute, Open},
    {&F::Action_MapScale2, "Action_MapScale2", "1/2倍(&2)", "显示比例为1/2倍", "显示比例为1/2倍", "", 11, 2, nullptr, &F::Action_MapScaleExecute, Open},
    {&F::Action_MapScale3, "Action_MapScale3", "1/4倍(&4)", "显示比例为1/4倍", "显示比例为1/4倍", "", 12, 3, nullptr, &F::Action_MapScaleExecute, Open},
    {&F::Action_MapScale4, "Action_MapScale4", "1/8倍(&8)", "显示比例为1/8倍", "显示比例为1/8倍", "", 13, 4, nullptr, &F::Action_MapScaleExecute, Open},
    {&F::Action_ToolDataBase, "Action_ToolDataBase", "资料设定(&D)...", "资料设定", "主角及物品等相关资料编辑。", "F8", 14, 0, &F::Action_ToolDataBaseExecute, nullptr, Open, DataBaseRunner},
    {&F::Action_ToolMaterial, "Action_ToolMaterial", "资料管理(&M)..", "资料管理", "图档等相关素材管理。", "", 15, 0, &F::Action_ToolMaterialExecute, nullptr, Open},
    {&F::Action_ToolSelectMusic, "Action_ToolSelectMusic", "背景音乐选择(&B)...", "背景音乐选择", "变更目前播放的背景音乐。", "", 16, 0, &F::Action_ToolSelectMusicExecute, nullptr, Open},
    {&F::Action_ToolFind, "Action_ToolFind", "搜索(&F)", "", "", "", 64, 0, &F::Action_ToolFindExecute, nullptr, Open, FindWindow},
    {&F::Action_GameTestPlay, "Action_GameTestPlay", "开始试玩测试(&S)", "开始试玩测试", "开始进行目前设计游戏的试玩测试。", "F9", 17, 0, &F::Action_GameTestPlayExecute, nullptr, Open},
    {&F::Action_GameFullScreen, "Action_GameFullScreen", "全屏幕显示(&F)", "全屏幕显示", "试玩测试时全屏幕显示的设定。", "", 18, 0, &F::Action_GameFullScreenExecute, nullptr, Open},
    {&F::Action_GameShowTitle, "Action_GameShowTitle", "标题画面显示(&T)", "显示标题画面", "试玩测试时标题画面显示的设定。", "", 59, 0, &F::Action_GameShowTitleExecute, nullptr, Open},
    {&F::Action_HelpContents, "Action_HelpContents", "目录(&C)", "帮助", "打开 ZEV 灵构 Lumo 的帮助文件。", "F1", 19, 0, &F::Action_HelpContentsExecute, nullptr, Always},
    {&F::Action_HelpAbout, "Action_HelpAbout", "关于 ZEV 灵构 Lumo (&A)...", "版本信息", "显示版本信息。", "", 20, 0, &F::Action_HelpAboutExecute, nullptr, Always},
    {&F::Action_MapToolUndo, "Action_MapToolUndo", "复原", "复原", "取消地图编辑器之前的操作。", "", 24, 0, &F::Action_MapToolUndoExecute, nullptr, OpenUndo},
    {&F::Action_MapToolSelect, "Action_MapToolSelect", "选择区域", "选择领域", "在地图视窗中以四角框线选择。", "", 26, 1, nullptr, &F::Action_MapToolExecute, OpenTile, EventPort},
    {&F::Action_MapToolZoom, "Action_MapToolZoom", "放大", "放大镜", "按左键放大地图、右键缩小地图。", "", 27, 2, nullptr, &F::Action_MapToolExecute, OpenTile},
    {&F::Action_MapToolPen, "Action_MapToolPen", "笔", "笔", "使用元件自由描绘。", "", 28, 3, nullptr, &F::Action_MapToolExecute, OpenTile},
    {&F::Action_MapToolRect, "Action_MapToolRect", "四角形", "四角形", "使用元件描绘四角形。", "", 29, 4, nullptr, &F::Action_MapToolExecute, OpenTile},
    {&F::Action_MapToolEllipse, "Action_MapToolEllipse", "椭圆形", "椭圆", "使用元件描绘椭圆形。", "", 30, 5, nullptr, &F::Action_MapToolExecute, OpenTile},
    {&F::Action_MapToolSeedFill, "Action_MapToolSeedFill", "涂满领域", "涂满领域", "将同一元件邻接的领域涂满。", "", 31, 6, nullptr, &F::Action_MapToolExecute, OpenTile},
};

// The sub-menu arrays stand before kMapMenu because it takes their addresses. Their items follow
// the tags 1 to 3 of the edit modes and, below, 1 to 4 of the scales.
constexpr TMainMenuItem kModeItems[] = {{"Action_MapModeLayer1"}, {"Action_MapModeLayer2"}, {"Action_MapModeEvent"}};
constexpr TMainMenuItem kScaleItems[] = {{"Action_MapScale1"}, {"Action_MapScale2"}, {"Action_MapScale3"}, {"Action_MapScale4"}};

// A row with a null action and nothing else is a separator, so this menu shows three groups: new,
// open and close, then pack, then exit.
constexpr TMainMenuItem kProjectMenu[] = {
    {"Action_ProjectNew"}, {"Action_ProjectOpen"}, {"Action_ProjectClose"}, {nullptr},
    {"Action_ProjectPack"}, {nullptr}, {"Action_Exit"}};
// A null action with a caption and items is a sub-menu. Sub is a bare pointer that loses the
// array's length, so the counts 3 and 4 are written by hand and must change together with
// kModeItems and kScaleItems; a count that is too large would read past the array.
constexpr TMainMenuItem kMapMenu[] = {
    {"Action_MapSave"}, {"Action_MapRevert"}, {nullptr},
    {nullptr, "编辑模式(&E)", kModeItems, 3}, {nullptr, "显示比例(&Z)", kScaleItems, 4}};
constexpr TMainMenuItem kToolMenu[] = {
    {"Action_ToolDataBase"}, {"Action_ToolMaterial"}, {"Action_ToolSelectMusic"}, {"Action_ToolFind"}};
// The last item has a caption of its own, so the menu shows a shorter text than the action's
// caption in kActions.
constexpr TMainMenuItem kGameMenu[] = {
    {"Action_GameTestPlay"}, {nullptr}, {"Action_GameFullScreen"}, {"Action_GameShowTitle", "显示标题(&T)"}};
constexpr TMainMenuItem kHelpMenu[] = {{"Action_HelpContents"}, {nullptr}, {"Action_HelpAbout"}};

// Items is a span and takes its length from the array, so a row added to a menu above needs no
// count here, unlike the sub-menus. The order of the rows is the order of the menus.
constexpr TMainMenuDef kMenus[] = {
    {"工程(&P)", kProjectMenu}, {"地图(&M)", kMapMenu}, {"工具(&T)", kToolMenu},
    {"游戏(&G)", kGameMenu}, {"帮助(&H)", kHelpMenu}};

// The search button brings its own tooltip and status text because both are empty in the action's
// row; the other buttons leave them null. Null actions are the dividers between the groups.
constexpr TMainToolButton kToolBar1[] = {
    {"Action_ProjectNew"}, {"Action_ProjectOpen"}, {"Action_ProjectClose"}, {nullptr},
    {"Action_ProjectPack"}, {nullptr},
    {"Action_MapSave"}, {"Action_MapRevert"}, {nullptr},
    {"Action_MapModeLayer1"}, {"Action_MapModeLayer2"}, {"Action_MapModeEvent"}, {nullptr},
    {"Action_MapScale1"}, {"Action_MapScale2"}, {"Action_MapScale3"}, {"Action_MapScale4"}, {nullptr},
    {"Action_ToolDataBase"}, {"Action_ToolMaterial"}, {"Action_ToolSelectMusic"}, {"Action_ToolFind", "搜索", "搜索"}, {nullptr},
    {"Action_GameTestPlay"}, {nullptr},
    {"Action_GameFullScreen"}, {"Action_GameShowTitle"}, {nullptr},
    {"Action_HelpContents"}};

// These are the undo command and the drawing tools. The tools follow the order of their tags, 1
// for the selection to 6 for the fill.
constexpr TMainToolButton kToolBar2[] = {
    {"Action_MapToolUndo"}, {nullptr},
    {"Action_MapToolSelect"}, {"Action_MapToolZoom"}, {"Action_MapToolPen"}, {"Action_MapToolRect"},
    {"Action_MapToolEllipse"}, {"Action_MapToolSeedFill"}};
// clang-format on

} // namespace

// The span points into a constant array that lasts for the whole run, so callers may keep it, or
// pointers to its rows, without copying.
std::span<const TMainActionDef> MainActionTable() { return kActions; }

// Compares the names one by one, with case, and returns the first match. The name must not be
// null, since strcmp reads it at once: a caller walking the menu or tool bar tables has to skip
// separators, dividers and sub-menus first.
const TMainActionDef* FindMainAction(const char* name) {
    for (const TMainActionDef& def : kActions)
        if (std::strcmp(def.Name, name) == 0) return &def;
    return nullptr;
}

std::span<const TMainMenuDef> MainMenuTable() { return kMenus; }
std::span<const TMainToolButton> ToolBar1Table() { return kToolBar1; }
std::span<const TMainToolButton> ToolBar2Table() { return kToolBar2; }

// Both parts must hold: a missing need returns false before the rule is looked at, and a need that
// is met still leaves the decision to the rule. For example, the select tool with Open and Tile
// set but EventPort unset is disabled, while the pen, which has no need, is enabled in the same
// state.
bool MainActionEnabled(TActionRule rule, TActionNeed need, const TMainActionState& s) {
    switch (need) {
    case Nothing: break;
    case DataBaseRunner:
        if (!s.DataBaseRunner) return false;
        break;
    case FindWindow:
        if (!s.FindWindow) return false;
        break;
    case EventPort:
        if (!s.EventPort) return false;
        break;
    }
    // Without a default, a compiler that warns about unhandled enumerators can point here when a
    // rule is added. The rules after Open test Open again, so a Modified, Undo or Tile flag left
    // set with no project open enables nothing.
    switch (rule) {
    case Always: return true;
    case Closed: return !s.Open;
    case Open: return s.Open;
    case OpenModified: return s.Open && s.Modified;
    case OpenUndo: return s.Open && s.Undo;
    case OpenTile: return s.Open && s.Tile;
    }
    // Reached only by a rule value outside the enumerators; such an action stays disabled.
    return false;
}

} // namespace zev
