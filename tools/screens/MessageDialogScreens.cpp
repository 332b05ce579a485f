// The message dialogs, each opened on the lines of a command as a re-edit shows them.
#include "ScreenRegistry.h"
#include "ScreenScript.h"

#include "events/commands/EvCmdRegistry.h"
#include "platform/Cp936.h"

using zevscreens::TSampleProject;

using zevscreens::CommandDialog;

// Four lines, three of them long enough to cross the guide lines.
ZEV_SCREEN(TFormEvCmd10110, [](TSampleProject&) {
    // The first line carries the command's own code, the further text lines carry 20110, and all
    // stay at indent 0. The literals are UTF-8; FillScript converts them.
    return CommandDialog(10110, {{10110, 0, {}, "旅行者啊，欢迎来到湖边的小镇。这里的人们都很友善，"},
                                 {20110, 0, {}, "北边的山洞里住着一条老龙，没有人敢靠近。"},
                                 {20110, 0, {}, "如果你愿意帮忙，"},
                                 {20110, 0, {}, "请先到村长家里去听一听他的故事吧。好吗？"}});
});
ZEV_SCREEN(TFormEvCmd10120, [](TSampleProject&) { return CommandDialog(10120, {{10120, 0, {1, 0, 1, 1}, ""}}); });
ZEV_SCREEN(TFormEvCmd10130, [](TSampleProject&) { return CommandDialog(10130, {{10130, 0, {5, 1, 0}, "faces"}}); });
ZEV_SCREEN(TFormEvCmd10140, [](TSampleProject&) {
    // The first text joins the choices with '/', so "去/留//想想" gives 去, 留, an empty one and 想想, the
    // texts of branches 0 to 3 below. Branch 4 has an empty text too. Each 20140 line is followed
    // by a body of one code 10 line at indent 1, and 20141 closes the block at indent 0.
    return CommandDialog(10140, {{10140, 0, {5}, "去/留//想想"},
                                 {20140, 0, {0}, "去"},
                                 {10, 1, {}, ""},
                                 {20140, 0, {1}, "留"},
                                 {10, 1, {}, ""},
                                 {20140, 0, {2}, ""},
                                 {10, 1, {}, ""},
                                 {20140, 0, {3}, "想想"},
                                 {10, 1, {}, ""},
                                 {20140, 0, {4}, ""},
                                 {10, 1, {}, ""},
                                 {20141, 0, {}, ""}});
});
ZEV_SCREEN(TFormEvCmd10150, [](TSampleProject& p) {
    // Variable 2 is named before the dialog is created, in CP936 like the script texts. The name
    // stays in the project's database after this factory returns.
    p.DataBase().Variable.GetOrAdd(2).Name = zev::Utf8ToCp936("输入的数值");
    return CommandDialog(10150, {{10150, 0, {4, 2}, ""}});
});
