// Change an actor's walking graphic: the character set, the character in it and
// whether it is translucent, previewed walking and turning.
#include "EvCmdAppearance.h"
#include "EvCmdPickerFields.h"

#include "controls/Placement.h"
#include "controls/ScrollFrame.h"
#include "events/commands/AppearancePreview.h"
#include "events/pickers/SelChar.h"

#include "ZEV_RT/ND_Player.h"

#include <optional>

namespace zev {

namespace {

using namespace bind;

enum { Actor, CharIndex, Translucent, ValueCount };

// The picker's file and character are the working text and CharIndex.
constexpr TPickerFields<TFormSelChar, 1> kCharFields{&TFormSelChar::FileName,
                                                     {{{&TFormSelChar::CharIndex, CharIndex}}}};

} // namespace

class TFormEvCmd10630 final : public TFormEvCmdAppearance {
    Q_OBJECT
public:
    explicit TFormEvCmd10630(QWidget* owner);

    TScrollFrame* ScrollFrame1 = nullptr;
    std::optional<TWalkPreview> Preview;

    // "设定": the character picker, owned by the dialog, at the working file and
    // character; its OK takes both, reloads the block and starts the walk again.
    void OpenPicker() {
        TFormSelChar picker(this);
        CenterPickerOnOwner(picker, *this);
        if (!RunPicker(picker, *this, kCharFields)) return;
        Tick = 0;
        ReloadPreview();
    }
    void PaintPreview() override { Preview->Paint(Tick, Values[Translucent] != 0); }

protected:
    bool LoadTarget() override {
        const TNoxPlayerItem* actor = DBPlayer().Find(Values[Actor]);
        if (!actor) return false;
        Text = actor->CharName;
        Values[CharIndex] = actor->CharIndex;
        Values[Translucent] = actor->Translucent;
        return true;
    }
    void ReloadPreview() override {
        Preview->Load(Text, Values[CharIndex]);
        PaintPreview();
    }
};

namespace {

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 1},               // Actor
    {.Start = 0, .Kept = false}, // CharIndex
    {.Start = 0, .Kept = false}, // Translucent
};
static_assert(std::size(kValues) == ValueCount);

constexpr auto kControls = Concat(ActorTargetRows(Actor), std::to_array<TEvControl>({
    {TKind::GroupBox, "GroupBox2", "步行图", {8, 60, 265, 84}},
    {TKind::ScrollFrame, "ScrollFrame1", "", {8, 14, 60, 68}, "GroupBox2"},
    {TKind::Button, "Button1", "设定", {84, 14, 75, 25}, "GroupBox2", {.Handler = &Call<&TFormEvCmd10630::OpenPicker>}},
    {TKind::CheckBox, "CheckBox1", "半透明", {84, 52, 120, 18}, "GroupBox2",
     {.Bind = Check, .Value = Translucent, .Handler = &Call<&TFormEvCmd10630::PaintPreview>}},
}));

constexpr TEvParam kParams[] = {{0, Actor}, {1, CharIndex}, {2, Translucent}};

constexpr TEvCmdDecl kDecl{10630, {"变更角色步行图", 281, 185, "确定(&O)"}, kValues, kControls, kParams, kParams,
                           {"CharName", "", nullptr, false}};
// clang-format on

} // namespace

TFormEvCmd10630::TFormEvCmd10630(QWidget* owner) : TFormEvCmdAppearance(owner, kDecl) {
    StoreControl(RowNamed(kControls, "ScrollFrame1"), ScrollFrame1);
    Preview.emplace(*this, *ScrollFrame1, kActorWalkShape, [this] { OpenPicker(); });
    StartTimer(200);
}

std::unique_ptr<TFormEvCmdBase> NewEvCmd10630(QWidget* owner) { return std::make_unique<TFormEvCmd10630>(owner); }

} // namespace zev

#include "EvCmd10630.moc"
