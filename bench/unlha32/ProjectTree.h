#pragma once
// A generated tree shaped like a game project: 8-bit pictures with tiles and
// sprites, already-compressed pictures, MIDI files, wave sounds, maps of tile
// numbers and a database of records with text. Deterministic for a given seed.
#include <cstdint>
#include <string>

namespace zevbench {

// Writes the tree below root (which must exist); answers the total file bytes.
uint64_t WriteProjectTree(const std::string& root);

} // namespace zevbench
