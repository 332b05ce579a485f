#pragma once
// A generated project database for benchmarks and fuzz seeds: every list table filled
// with `entries` entries whose fields vary (names, scripts, frames of cells, flag
// arrays, parameter curves), the terms, system and battle settings filled in.
#include "ZEV_RT/DataBaseObj.h"

namespace zevbench {

void FillSampleDataBase(zev::TNoxDataBase& db, int entries);

} // namespace zevbench
