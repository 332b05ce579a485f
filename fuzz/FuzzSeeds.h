#pragma once
// What every fuzz source defines besides LLVMFuzzerTestOneInput: the seed inputs of
// its target, made by our own writers. The replay main (FuzzReplay.cpp) writes them
// into the target's seed folder at build time and replays them as a CTest test; the
// libFuzzer program starts from the same folder.
#include <cstdint>
#include <vector>

using TFuzzSeeds = std::vector<std::vector<uint8_t>>;

TFuzzSeeds ZevFuzzSeeds();
