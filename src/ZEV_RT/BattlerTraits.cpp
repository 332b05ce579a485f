/*
 * Reads and writes growth curves in one flat array, where a parameter or level out of range reads
 * 0 and writes nothing, and names the stored fields of a learned skill.
 */
#include "ZEV_RT/BattlerTraits.h"

namespace zev {

namespace {
bool InCurve(int param, int level) {
    return param >= 0 && param < TParamCurves::ParamCount && level >= 1 && level <= TParamCurves::MaxLevel;
}
// Parameter 1 at level 1 gives 1 * 99 + 1 - 1 = 99, right after parameter 0's elements 0..98.
long CurveIndex(int param, int level) { return static_cast<long>(param) * TParamCurves::MaxLevel + level - 1; }

using L = TNoxSkillLearningItem;
using FL = TFields<L>;
constexpr TFieldDef kLearningFields[] = {FL::Int<&L::Level>(1, 1), FL::Int<&L::SkillId>(2, 1)};
} // namespace

int TParamCurves::GetParam(int param, int level) const {
    return InCurve(param, level) ? Get(CurveIndex(param, level)) : 0;
}

void TParamCurves::SetParam(int param, int level, int value) {
    if (InCurve(param, level)) Set(CurveIndex(param, level), static_cast<uint16_t>(value));
}

void TParamCurves::Reset() {
    Fill(1);
    for (int level = 1; level <= MaxLevel; ++level) SetParam(paramMaxMp, level, 0);
}

TFieldTable TNoxSkillLearningItem::Fields() const { return kLearningFields; }

} // namespace zev
