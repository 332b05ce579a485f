/*
 * Loads, draws and animates the slots that show the poses of the current set. LoadSlot prepares
 * two sources for a slot, a picture strip and an animation preview, and DrawSlot and
 * AnimationTimerTimer choose between them by PoseKind, where 1 means a battle animation. Poses are
 * reached through PoseOf, which gives null when there is no set, so a page without a set has empty
 * names and no entries.
 */
#include "database/battlers/EDCBAStandard.h"

#include "database/core/BattlerPreviewRules.h"

#include "events/pickers/SelCBAStandard.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/ND_Animation.h"
#include "ZEV_RT/ND_Animation2.h"

#include <QTimer>

namespace zev {

namespace {

constexpr int kCell = 48;
// The last pose whose name is fixed.
constexpr int kLastFixedName = TNoxAnimation2Item::StandardPoseCount - 1;

TNoxBattleMyCharacterItem* PoseOf(const TNoxAnimation2Item* set, int entry) {
    return set ? set->Poses.Items(entry) : nullptr;
}

} // namespace

TFormEDCBAStandard::TFormEDCBAStandard(QWidget* owner)
    : TFormEDCBASlots(owner, {"1～8\n9～16\n17～24\n25～32", kCell, &DataBaseMemory().CbaStandardTab}) {
    // LoadSlot, DrawSlot and the timer dereference these pointers without a check, so they are
    // filled before the timer starts.
    for (auto& preview : Previews) preview = std::make_unique<TBattleAnimationPreview>();
    for (auto& strip : Strips) strip.Transparent = true;
    AnimationTimer = new QTimer(this);
    AnimationTimer->setInterval(TAnimationClock::kFrameMs);
    connect(AnimationTimer, &QTimer::timeout, this, [this] { Dispatch([this] { AnimationTimerTimer(); }); });
    AnimationTimer->start();
}

TFormEDCBAStandard::~TFormEDCBAStandard() = default;

std::string TFormEDCBAStandard::NameOf(int entry) const {
    const TNoxBattleMyCharacterItem* pose = PoseOf(Set(), entry);
    return pose ? pose->Name : std::string();
}

void TFormEDCBAStandard::SetName(int entry, const std::string& name) {
    if (TNoxBattleMyCharacterItem* pose = PoseOf(Set(), entry)) pose->Name = name;
}

// Entries are 0-based: with twelve standard poses the last fixed name is entry 11, and entry 12 is
// the first that can be renamed.
bool TFormEDCBAStandard::NameEditable(int entry) const { return entry > kLastFixedName && HasEntry(entry); }

bool TFormEDCBAStandard::HasEntry(int entry) const { return PoseOf(Set(), entry) != nullptr; }

void TFormEDCBAStandard::LoadSlot(int slot) {
    const size_t at = size_t(slot);
    const TNoxAnimation2Item* set = Set();
    const int entry = EntryOf(slot);
    LoadPoseStrip(Strips[at], set, entry);
    Strips[at].Transparent = true;
    const TNoxBattleMyCharacterItem* pose = PoseOf(set, entry);
    TBattleAnimationPreview& preview = *Previews[at];
    // A picture pose or a missing one binds null, so the slot does not keep the animation of the
    // entry it showed before.
    preview.Bind(pose && pose->PoseKind == 1 ? DBAnimation().Find(pose->Animation) : nullptr);
    preview.Restart(0);
}

void TFormEDCBAStandard::DrawSlot(int slot, TCindralBoard& board) {
    const size_t at = size_t(slot);
    const int entry = EntryOf(slot);
    const TNoxBattleMyCharacterItem* pose = PoseOf(Set(), entry);
    if (pose && pose->PoseKind == 1) {
        // An animation pose: its frame at full size around the slot's centre, whatever
        // its base line; frame 0 stays black.
        TBattleAnimationPreview& preview = *Previews[at];
        if (preview.Clock.Frame == 0) board.SetSize(kCell, kCell);
        else preview.PaintAt(kCell, kCell, {kCell / 2, kCell / 2}, board);
        return;
    }
    DrawPoseCell(board, Strips[at], pose, entry);
}

bool TFormEDCBAStandard::Pick(int entry) { return PickPictureRow<TFormSelCBAStandard>(PoseOf(Set(), entry)); }

void TFormEDCBAStandard::AnimationTimerTimer() {
    const TNoxAnimation2Item* set = Set();
    for (int k = 0; k < kSlots; ++k) {
        const TNoxBattleMyCharacterItem* pose = PoseOf(set, EntryOf(k));
        // The same test as in DrawSlot: a picture pose has no clock to step here.
        if (!pose || pose->PoseKind != 1) continue;
        // The slot is repainted only when Tick reports true.
        if (Previews[size_t(k)]->Tick()) RepaintSlot(k);
    }
}

} // namespace zev
