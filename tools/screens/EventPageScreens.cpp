// The event editor on a page whose settings are in use: switch A and timer 1 as
// start conditions, a character graphic, a custom move route and a few commands.
#include "ScreenRegistry.h"

#include "events/EditAt.h"

#include "platform/qt/QtText.h"

using zevscreens::TSampleProject;

namespace {

std::unique_ptr<QWidget> EventPage(TSampleProject& project) {
    zev::TNoxEventItem& chest = static_cast<zev::TNoxEventItem&>(*project.Map().Events.Find(1));
    chest.Pages.Reset(2);
    zev::TNoxEventPageItem& page = chest.Pages[0];
    page.Condition.Flags = zev::TNoxEventCondition::ecSwitchA | zev::TNoxEventCondition::ecTimer1;
    page.Condition.SwitchA = 1;
    page.Condition.Timer1 = 90;
    page.CharName = "travellers";
    page.CharIndex = 2;
    page.CharDirection = 2;
    page.MoveType = 6;
    page.MoveFrequency = 4;
    page.Trigger = 1;
    page.Layer = 1;
    page.AnimationType = 1;
    page.MoveSpeed = 4;
    const uint8_t route[] = {1, 1, 2, 14, 23, 3, 3, 0};
    page.MoveRoute.SetBytes(route, sizeof route);
    const struct {
        int32_t Code;
        std::vector<int32_t> Params;
        const char* Text;
    } lines[] = {
        {12410, {}, "宝箱里有药草。"},
        {10310, {0, 0, 50}, ""},
        {11410, {10}, ""},
        {0, {}, ""},
    };
    page.Script.Clear();
    for (const auto& l : lines) {
        auto line = std::make_unique<zev::TNoxEventScriptLine>();
        line->Code = l.Code;
        line->Text = zev::ToCp936(QString::fromUtf8(l.Text));
        line->SetParamCount(int32_t(l.Params.size()));
        for (size_t i = 0; i < l.Params.size(); ++i) line->SetParam(int32_t(i), l.Params[i]);
        page.Script.Add(std::move(line));
    }
    zevtest::TEditAtCall call;
    call.MapTree = &project.Tree();
    call.Map = &project.Map();
    call.X = chest.X;
    call.Y = chest.Y;
    return zevtest::PrepareEditAt(call);
}

} // namespace

static const zevscreens::TScreenRegistrar gScreenEventPage("TFormEDEvent-page", EventPage);
