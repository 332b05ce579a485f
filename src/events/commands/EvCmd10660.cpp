// Change a system music: the kind (battle .. game over), and the music with its
// fade-in, volume, tempo and balance, chosen in the music picker.
#include "EvCmdAppearance.h"

#include "controls/Placement.h"
#include "editor/SelMusic.h"
#include "events/core/AppearanceRules.h"

#include "ZEV_RT/ND_System.h"

namespace zev {

namespace {

using namespace evbind;

enum { Kind, FadeIn, Volume, Tempo, Balance, ValueCount };

void OpenMusicPicker(TFormEvCmdDecl& dialog);

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 0},                  // Kind
    {.Start = 0, .Kept = false},   // FadeIn
    {.Start = 100, .Kept = false}, // Volume
    {.Start = 100, .Kept = false}, // Tempo
    {.Start = 50, .Kept = false},  // Balance
};
static_assert(std::size(kValues) == ValueCount);

constexpr TEvControl kControls[] = {
    {TKind::GroupBox, "GroupBox1", "种类", {8, 8, 265, 46}},
    {TKind::ComboBox, "ComboBox1", "战斗\n战斗结束\n旅馆\n小型船\n大型船\n飞行船\n游戏结束", {8, 18, 249, 20}, "GroupBox1",
     {.Bind = WordCombo, .Value = Kind, .Handler = &ChooseAppearanceTarget}},
    {TKind::GroupBox, "GroupBox2", "背景音乐", {8, 60, 265, 46}},
    {TKind::DashBox, "DashBox1", "", {8, 18, 249, 20}, "GroupBox2", {.Bind = TextBox, .Handler = &OpenMusicPicker}},
};

constexpr TEvParam kParams[] = {{0, Kind}, {1, FadeIn}, {2, Volume}, {3, Tempo}, {4, Balance}};

constexpr TEvCmdDecl kDecl{10660, {"变更系统背景音乐", 281, 147, "确定(&O)"}, kValues, kControls, kParams, kParams,
                           {"FileName", "", nullptr, false}};
// clang-format on

} // namespace

class TFormEvCmd10660 final : public TFormEvCmdAppearance {
    Q_OBJECT
public:
    explicit TFormEvCmd10660(QWidget* owner) : TFormEvCmdAppearance(owner, kDecl) {}

    // The music picker, owned by the dialog and centred on it, on a copy of the
    // working music; its OK copies the picker's music back (the box then shows it).
    void OpenPicker() {
        TFormSelMusic picker(this);
        CenterPickerOnOwner(picker, *this);
        picker.Music.Name = Text;
        picker.Music.FadeIn = Values[FadeIn];
        picker.Music.Volume = Values[Volume];
        picker.Music.Tempo = Values[Tempo];
        picker.Music.Balance = Values[Balance];
        if (picker.ShowModal() != mrOk) return;
        Text = picker.Music.Name;
        Values[FadeIn] = picker.Music.FadeIn;
        Values[Volume] = picker.Music.Volume;
        Values[Tempo] = picker.Music.Tempo;
        Values[Balance] = picker.Music.Balance;
    }

protected:
    bool LoadTarget() override {
        const TNoxMusic* music = CommandMusicSlot(DBSystem(), Values[Kind]);
        if (!music) return false;
        Text = music->Name;
        Values[FadeIn] = music->FadeIn;
        Values[Volume] = music->Volume;
        Values[Tempo] = music->Tempo;
        Values[Balance] = music->Balance;
        return true;
    }
};

namespace {

void OpenMusicPicker(TFormEvCmdDecl& dialog) { static_cast<TFormEvCmd10660&>(dialog).OpenPicker(); }

} // namespace

std::unique_ptr<TFormEvCmdBase> NewEvCmd10660(QWidget* owner) { return std::make_unique<TFormEvCmd10660>(owner); }

} // namespace zev

#include "EvCmd10660.moc"
