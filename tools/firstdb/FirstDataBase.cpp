// Writes the first database of new projects (ZEV_RT.ndb.dat): a reset database saved
// by the data model itself, so the template always matches the format the editor
// writes. Its first chip set and its system graphic name the shared resource
// package's materials, so that a new project shows its tiles and windows at once;
// the chip set record bears its material's name, so that the lists that offer chip
// sets show it by name. Every term the terms pages show holds a word or message of
// ours, within its edit's byte limit, so that a new game speaks from the start; the
// terms the pages do not show stay empty.
// Usage: zev_firstdb <output file>
#include "ZEV_RT/DataBaseObj.h"
#include "platform/Cp936.h"
#include "platform/Exceptions.h"
#include "qrb/QrbPackage.h"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

namespace {

struct TTerm {
    int Id;
    const char* Text; // UTF-8
};

// clang-format off
constexpr TTerm kTerms[] = {
    // Battle messages; 7, 9 and 10 follow the value the game puts before them.
    {38, "敌人出现了！"},    {2, "我方抢得先机！"},  {39, "闪避"},           {4, "逃走失败了！"},
    {5, "战斗胜利！"},       {6, "我方全军覆没……"}, {7, "点经验值到手了。"}, {8, "获得了"},
    {9, "！"},               {10, "到手了！"},       {36, "升级了！"},       {37, "习得了！"},
    // Shop style 1.
    {41, "欢迎光临！"}, {42, "欢迎再次光临！"}, {43, "买入"}, {44, "卖出"}, {45, "离开"},
    {46, "要买什么？"}, {47, "要买多少？"}, {48, "谢谢惠顾！"}, {49, "要卖什么？"}, {50, "要卖多少？"},
    {51, "谢谢！"},
    // Shop style 2.
    {54, "这里是道具店，请随便看看。"}, {55, "又见面了，请随便看看。"}, {56, "购买"}, {57, "出售"},
    {58, "不用了"}, {59, "请选择要购买的物品。"}, {60, "请输入购买数量。"}, {61, "多谢购买。"},
    {62, "请选择要出售的物品。"}, {63, "请输入出售数量。"}, {64, "多谢。"},
    // Shop style 3.
    {67, "哟，来得正好！"}, {68, "哟，又来了！"}, {69, "买"}, {70, "卖"}, {71, "走了"},
    {72, "想买哪个？"}, {73, "买几个？"}, {74, "成交！"}, {75, "想卖哪个？"}, {76, "卖几个？"},
    {77, "成交！"},
    // Inn styles 1 and 2: the offer before the price, after the price and the
    // currency unit, the line that follows, stay, cancel.
    {80, "住一晚要"}, {81, "，要住宿吗？"}, {82, "可以完全恢复体力哦。"}, {83, "住宿"}, {84, "取消"},
    {85, "欢迎光临，一晚"}, {86, "，请问要住宿吗？"}, {87, "好好休息吧。"}, {88, "住下"}, {89, "不住"},
    // Shop display.
    {92, "持有数"}, {93, "装备中"}, {95, "G"},
    // Commands.
    {101, "战斗"}, {102, "自动"}, {103, "逃跑"}, {106, "物品"}, {107, "特殊技能"}, {108, "装备"},
    {110, "储存"}, {112, "结束游戏"}, {114, "开始游戏"}, {115, "继续游戏"}, {117, "离开游戏"},
    {118, "状态"}, {119, "队形调整"}, {120, "队伍排列"}, {121, "等待 ON"}, {122, "等待 OFF"},
    // Statistics and equipment slots.
    {123, "等级"}, {124, "HP"}, {125, "MP"}, {126, "正常"}, {127, "E"}, {128, "L"}, {129, "H"},
    {130, "M"}, {131, "消耗MP"}, {132, "攻击力"}, {133, "防御力"}, {134, "精神力"}, {135, "敏捷力"},
    {136, "武器"}, {137, "盾牌"}, {138, "铠甲"}, {139, "头盔"}, {140, "装饰品"},
    // Save, load and quit.
    {146, "要储存到哪个档案？"}, {147, "要载入哪个档案？"}, {148, "档案"},
    {151, "结束游戏吗？"}, {152, "是"}, {153, "否"},
};
// clang-format on

void FillTerms(zev::TNoxVocabulary& vocabulary) {
    for (const TTerm& term : kTerms) {
        std::string* text = vocabulary.Term(term.Id);
        if (!text) throw std::logic_error("no term " + std::to_string(term.Id));
        *text = zev::Utf8ToCp936(term.Text);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
        return 2;
    }
    try {
        zev::TNoxDataBase db; // created reset
        db.ChipSet[0].Name = zev::qrb::kChipSetName;
        db.ChipSet[0].ChipSetName = zev::qrb::kChipSetName;
        db.System.SystemName = zev::qrb::kSystemName;
        FillTerms(db.Vocabulary);
        zev::TMemoryStream stream;
        db.SaveToStream(stream);
        stream.SaveToFile(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
