// Change a system sound: the kind (cursor .. item use), and the sound with its
// volume, tempo and balance, chosen in the sound picker.
#include "EvCmdAppearance.h"

#include "controls/Placement.h"
#include "editor/SelSound.h"

#include "ZEV_RT/ND_System.h"

namespace zev {

namespace {

using namespace evbind;

enum { Kind, Volume, Tempo, Balance, ValueCount };

void OpenSoundPicker(TFormEvCmdDecl& dialog);

// clang-format off
constexpr TEvValue kValues[] = {
    {.Start = 0},                  // Kind
    {.Start = 100, .Kept = false}, // Volume
    {.Start = 100, .Kept = false}, // Tempo
    {.Start = 50, .Kept = false},  // Balance
};
static_assert(std::size(kValues) == ValueCount);

constexpr TEvControl kControls[] = {
    {TKind::GroupBox, "GroupBox1", "种类", {8, 8, 265, 46}},
    {TKind::ComboBox, "ComboBox1",
     "指标移动\n决定\n取消\n警告\n战斗开始\n战斗脱逃\n敌方一般攻击\n敌方受伤\n我方受伤\n闪避\n消减敌方\n使用道具",
     {8, 18, 249, 20}, "GroupBox1", {.Bind = WordCombo, .Value = Kind, .Handler = &ChooseAppearanceTarget}},
    {TKind::GroupBox, "GroupBox2", "音效", {8, 60, 265, 46}},
    {TKind::DashBox, "DashBox1", "", {8, 18, 249, 20}, "GroupBox2", {.Bind = TextBox, .Handler = &OpenSoundPicker}},
};

constexpr TEvParam kParams[] = {{0, Kind}, {1, Volume}, {2, Tempo}, {3, Balance}};

constexpr TEvCmdDecl kDecl{10670, {"变更系统音效", 281, 147, "确定(&O)"}, kValues, kControls, kParams, kParams,
                           {"FileName", "", nullptr, false}};
// clang-format on

} // namespace

class TFormEvCmd10670 final : public TFormEvCmdAppearance {
    Q_OBJECT
public:
    explicit TFormEvCmd10670(QWidget* owner) : TFormEvCmdAppearance(owner, kDecl) {}

    // The sound picker, owned by the dialog and centred on it, on a copy of the
    // working sound; its OK copies the picker's sound back (the box then shows it).
    void OpenPicker() {
        TFormSelSound picker(this);
        CenterPickerOnOwner(picker, *this);
        picker.Sound.Name = Text;
        picker.Sound.Volume = Values[Volume];
        picker.Sound.Tempo = Values[Tempo];
        picker.Sound.Balance = Values[Balance];
        if (picker.ShowModal() != mrOk) return;
        Text = picker.Sound.Name;
        Values[Volume] = picker.Sound.Volume;
        Values[Tempo] = picker.Sound.Tempo;
        Values[Balance] = picker.Sound.Balance;
    }

protected:
    bool LoadTarget() override {
        const TNoxSound* sound = SoundSlot(DBSystem(), Values[Kind]);
        if (!sound) return false;
        Text = sound->Name;
        Values[Volume] = sound->Volume;
        Values[Tempo] = sound->Tempo;
        Values[Balance] = sound->Balance;
        return true;
    }
};

namespace {

void OpenSoundPicker(TFormEvCmdDecl& dialog) { static_cast<TFormEvCmd10670&>(dialog).OpenPicker(); }

} // namespace

std::unique_ptr<TFormEvCmdBase> NewEvCmd10670(QWidget* owner) { return std::make_unique<TFormEvCmd10670>(owner); }

} // namespace zev

#include "EvCmd10670.moc"
