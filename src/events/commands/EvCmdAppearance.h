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
#include <span>
#include <string>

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

// The face picker of the face commands (the message face 10130, an actor's face
// 10640): owned by the dialog's owner (the palette) and centred on it, at the working
// text (the face set) and the working value FaceIndex; its OK takes both. Answers
// whether it was confirmed.
bool PickFace(TFormEvCmdDecl& dialog, int faceIndex);

// The handler of a target row: {.Handler = ChooseAppearanceTarget}.
inline constexpr TEvHandler ChooseAppearanceTarget = &Call<&TFormEvCmdAppearance::TargetChosen>;

// The actor group of the actor commands: "主角" with ComboBox1, the actors by id,
// bound to the working value Actor, its choice loading the actor's setting.
// clang-format off
constexpr std::array<TEvControl, 2> ActorTargetRows(int actor) {
    return {{{TKind::GroupBox, "GroupBox1", "主角", {8, 8, 265, 46}},
             {TKind::ComboBox, "ComboBox1", "", {8, 18, 249, 20}, "GroupBox1",
              {.Bind = bind::TableCombo, .Value = int8_t(actor), .Table = &TableOf<&DBPlayer>,
               .Handler = ChooseAppearanceTarget}}}};
}
// clang-format on

// The actor's name (10610) and title (10620): the actor, and the new text of at most
// 12 bytes in a group of its own, starting from the actor's text in the database.
// Each command gives its code, caption, group, the line's text and the actor's field.
struct TActorText {
    int32_t Code;
    const char* Caption;
    const char* Group;
    const char* TextName;
    std::string TNoxPlayerItem::*Setting;
};

namespace actortext {
enum { Actor, ValueCount };
inline constexpr TEvValue kValues[] = {{.Start = 1}}; // Actor
static_assert(std::size(kValues) == ValueCount);
inline constexpr TEvParam kParams[] = {{0, Actor}};
} // namespace actortext

// clang-format off
constexpr std::array<TEvControl, 4> ActorTextControls(const TActorText& p) {
    return Concat(ActorTargetRows(actortext::Actor), std::to_array<TEvControl>({
        {TKind::GroupBox, "GroupBox2", p.Group, {8, 60, 265, 46}},
        {TKind::Edit, "OverEdit1", "", {8, 18, 249, 20}, "GroupBox2", {.Bind = bind::TextEdit, .Tag = 12}},
    }));
}
// clang-format on

// The tables of one of them, in static storage.
template <const TActorText& P>
struct TActorTextDecl {
    static constexpr std::array<TEvControl, 4> Controls = ActorTextControls(P);
    static constexpr TEvCmdDecl Decl{P.Code,
                                     {P.Caption, 281, 147, "确定(&O)"},
                                     actortext::kValues,
                                     Controls,
                                     actortext::kParams,
                                     actortext::kParams,
                                     {P.TextName, "", nullptr, false}};
};

class TFormEvCmdActorText : public TFormEvCmdAppearance {
    Q_OBJECT
protected:
    template <const TActorText& P>
    TFormEvCmdActorText(QWidget* owner, TActorTextDecl<P> decl)
        : TFormEvCmdAppearance(owner, decl.Decl), FSetting(P.Setting) {}

    bool LoadTarget() override;

private:
    std::string TNoxPlayerItem::*FSetting;
};

// The system music (10660) and the system sounds (10670): the kind (ComboBox1 of the
// kinds' words in GroupBox1 "种类"), its choice loading the kind's setting, and the
// music or sound in a dash box (DashBox1 in Group) whose click runs OpenPicker. The
// line's p0 is the kind, its text the file; the values after the kind are the
// picker's, written to the parameters of their indexes.
struct TSystemAudio {
    int32_t Code;
    const char* Caption;
    const char* Kinds;
    const char* Group;
    std::span<const TEvValue> Values;
    std::span<const TEvParam> Params;
    TEvHandler OpenPicker;
};

// clang-format off
constexpr std::array<TEvControl, 4> SystemAudioControls(const TSystemAudio& p) {
    using namespace bind;
    return {{
        {TKind::GroupBox, "GroupBox1", "种类", {8, 8, 265, 46}},
        {TKind::ComboBox, "ComboBox1", p.Kinds, {8, 18, 249, 20}, "GroupBox1",
         {.Bind = WordCombo, .Value = 0, .Handler = ChooseAppearanceTarget}},
        {TKind::GroupBox, "GroupBox2", p.Group, {8, 60, 265, 46}},
        {TKind::DashBox, "DashBox1", "", {8, 18, 249, 20}, "GroupBox2", {.Bind = TextBox, .Handler = p.OpenPicker}},
    }};
}
// clang-format on

// The tables of one of them, in static storage.
template <const TSystemAudio& P>
struct TSystemAudioDecl {
    static constexpr std::array<TEvControl, 4> Controls = SystemAudioControls(P);
    static constexpr TEvCmdDecl Decl{P.Code,   {P.Caption, 281, 147, "确定(&O)"}, P.Values, Controls, P.Params,
                                     P.Params, {"FileName", "", nullptr, false}};
};

} // namespace zev
