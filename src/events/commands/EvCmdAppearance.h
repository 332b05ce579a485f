#pragma once
// The appearance commands: an actor's name, title, walking graphic and face, a
// vehicle's graphic, the system music, sounds and screen transitions. They share one
// rule: a new command starts from the database's current setting for the remembered
// target, and every choice of a target by the user loads that target's setting;
// a re-edit shows its line, and a refresh never loads anything. Only the target is
// remembered (the working value 0, Kept); every other value and the text are not.
#include "EvCmdDecl.h"
#include "EvCmdGroups.h"

#include "ZEV_RT/DataBaseObj.h"

#include <array>
#include <cstdint>

class QTimer;

namespace zev {

class TFormEvCmdAppearance : public TFormEvCmdDecl {
    Q_OBJECT
public:
    // The user chose a target: its setting is loaded when it has a record, then the
    // controls are refreshed and the preview reloaded.
    void TargetChosen();

    // The tick of an animated preview, counted by Timer1 (graphic dialogs).
    uint32_t Tick = 0;
    QTimer* Timer1 = nullptr;
    // One tick more, and the preview repainted.
    void Timer1Timer();

protected:
    using TFormEvCmdDecl::TFormEvCmdDecl;

    // Copies the database's setting for the current target into the working values
    // and text; answers whether the target has a record (without one the values keep
    // what they held).
    virtual bool LoadTarget() = 0;
    // Reloads the preview from the working values, and repaints it (graphic dialogs).
    virtual void ReloadPreview() {}
    // Repaints the preview at the tick.
    virtual void PaintPreview() {}
    // Makes Timer1, ticking every Interval milliseconds.
    void StartTimer(int interval);

    // A new command loads its target's setting; every showing loads the preview.
    void AfterLoad() override;
};

// The handler of a target row: {.Handler = ChooseAppearanceTarget}.
inline constexpr TEvHandler ChooseAppearanceTarget = &Call<&TFormEvCmdAppearance::TargetChosen>;

// The actor group of the actor commands: "主角" with ComboBox1, the actors by id,
// bound to the working value Actor, its choice loading the actor's setting.
// clang-format off
constexpr std::array<TEvControl, 2> ActorTargetRows(int actor) {
    return {{{TKind::GroupBox, "GroupBox1", "主角", {8, 8, 265, 46}},
             {TKind::ComboBox, "ComboBox1", "", {8, 18, 249, 20}, "GroupBox1",
              {.Bind = evbind::TableCombo, .Value = int8_t(actor), .Table = &TableOf<&DBPlayer>,
               .Handler = ChooseAppearanceTarget}}}};
}
// clang-format on

} // namespace zev
