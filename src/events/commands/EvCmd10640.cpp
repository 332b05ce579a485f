// Change an actor's face: the face set and the face in it, previewed twice its size.
#include "EvCmdAppearance.h"

#include "controls/Placement.h"
#include "controls/ScrollFrame.h"
#include "events/commands/AppearancePreview.h"

#include "ZEV_RT/ND_Player.h"

#include <optional>

namespace zev {

namespace {

using namespace bind;

// These index both kValues and the dialog's Values, so their order must match the rows of kValues.
enum { Actor, FaceIndex, ValueCount };

} // namespace

class TFormEvCmd10640 final : public TFormEvCmdAppearance {
    Q_OBJECT
public:
    explicit TFormEvCmd10640(QWidget* owner);

    TScrollFrame* ScrollFrame1 = nullptr;
    // Empty until the constructor body fills it, because the preview needs the scroll frame, which
    // has to be looked up first.
    std::optional<TFacePreview> Preview;

    // "设定": the face picker at the working file and face; its OK takes both.
    void OpenPicker() {
        if (PickFace(*this, FaceIndex)) ReloadPreview();
    }

protected:
    // An actor number that Find does not know returns false before Text or FaceIndex is touched,
    // so both keep their earlier contents.
    bool LoadTarget() override {
        const TNoxPlayerItem* actor = DBPlayer().Find(Values[Actor]);
        if (!actor) return false;
        Text = actor->FaceName;
        Values[FaceIndex] = actor->FaceIndex;
        return true;
    }
    void ReloadPreview() override { Preview->Load(Text, Values[FaceIndex]); }
};

namespace {

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 1},                // Actor
    {.Start = 0, .Kept = false}, // FaceIndex
};
static_assert(std::size(kValues) == ValueCount);

constexpr int kFrame = TFacePreview::kSize + 4;
// The button row takes the address of OpenPicker, so these tables must follow the class, and the
// constructor that uses them is defined after both.
constexpr auto kControls = Concat(ActorTargetRows(Actor), std::to_array<TEvControl>({
    {TKind::GroupBox, "GroupBox2", "脸部图", {8, 60, 265, kFrame + 22}},
    {TKind::ScrollFrame, "ScrollFrame1", "", {8, 14, kFrame, kFrame}, "GroupBox2"},
    {TKind::Button, "Button1", "设定", {124, 14, 75, 25}, "GroupBox2", {.Handler = &Call<&TFormEvCmd10640::OpenPicker>}},
}));

constexpr TEvParam kParams[] = {{0, Actor}, {1, FaceIndex}};

// The height follows the preview: 60 above the group box, kFrame + 22 for the box and 45 below,
// which makes kSize + 131.
constexpr TEvCmdDecl kDecl{10640, {"变更角色脸部图", 281, 60 + kFrame + 22 + 45, "确定(&O)"}, kValues, kControls,
                           kParams, kParams, {"FaceName", "", nullptr, false}};
// clang-format on

} // namespace

TFormEvCmd10640::TFormEvCmd10640(QWidget* owner) : TFormEvCmdAppearance(owner, kDecl) {
    // This must come before the emplace, which dereferences ScrollFrame1 while it would still be
    // null.
    StoreControl(RowNamed(kControls, "ScrollFrame1"), ScrollFrame1);
    Preview.emplace(*this, *ScrollFrame1, [this] { OpenPicker(); });
}

std::unique_ptr<TFormEvCmdBase> NewEvCmd10640(QWidget* owner) { return std::make_unique<TFormEvCmd10640>(owner); }

} // namespace zev

#include "EvCmd10640.moc"
