// The event editor on a page whose settings are in use: switch A and timer 1 as
// start conditions, a character graphic, a custom move route and a few commands.
#include "ScreenRegistry.h"
#include "ScreenScript.h"

#include "events/EditAt.h"

#include "platform/qt/QtText.h"

using zevscreens::TSampleProject;

namespace {

std::unique_ptr<QWidget> EventPage(TSampleProject& project) {
    // The result of Find is dereferenced without a test, so the sample map must hold event 1.
    zev::TNoxEventItem& chest = static_cast<zev::TNoxEventItem&>(*project.Map().Events.Find(1));
    // The pages are reset before a reference to the first one is taken, so that the reference
    // belongs to the new set of two.
    chest.Pages.Reset(2);
    zev::TNoxEventPageItem& page = chest.Pages[0];
    // Both bits are set together with their values below: switch 1 for the switch condition, 90
    // for the timer.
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
    // The elements are single bytes, so sizeof gives the number of route bytes, here 8.
    page.MoveRoute.SetBytes(route, sizeof route);
    zevscreens::FillScript(page.Script, {
                                            {12410, 0, {}, "宝箱里有药草。"},
                                            {10310, 0, {0, 0, 50}, ""},
                                            {11410, 0, {10}, ""},
                                            {0, 0, {}, ""},
                                        });
    zevtest::TEditAtCall call;
    call.MapTree = &project.Tree();
    call.Map = &project.Map();
    // The editor is opened by position, so the event's own coordinates lead it back to the page
    // filled above.
    call.X = chest.X;
    call.Y = chest.Y;
    return zevtest::PrepareEditAt(call);
}

} // namespace

static const zevscreens::TScreenRegistrar gScreenEventPage("TFormEDEvent-page", EventPage);
