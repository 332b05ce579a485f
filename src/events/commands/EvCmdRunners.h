#pragma once
// Runners: commands whose dialog is a picker. A runner is a declaration with a picker
// in place of controls; its working values are its line's (loaded from the
// remembered values or the line), and on the picker's OK they are remembered and
// the line is written. The pickers of the music and sound commands live here.
#include "EvCmdDecl.h"

namespace zev {

// 11510: the music picker; a new command starts from the music now playing.
bool PickMusic(TFormEvCmdDecl& dialog, bool fromLine);
// 11550: the sound picker, from the remembered sound or the line.
bool PickSound(TFormEvCmdDecl& dialog, bool fromLine);

} // namespace zev
