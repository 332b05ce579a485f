#pragma once
// Script lines of the sample scenes, written compactly with their texts in UTF-8, and
// the command dialogs opened on them.
#include "ZEV_RT/ND_Event.h"
#include "events/core/EventContext.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

namespace zevscreens {

struct TScreenLine {
    int32_t Code;
    int32_t Indent;
    std::vector<int32_t> Params;
    const char* Text = ""; // UTF-8
};

// Replaces the lines of Script by Lines.
void FillScript(zev::TNoxEventScriptList& script, const std::vector<TScreenLine>& lines);
// The dialog of Code opened on Lines in Context, as a palette opens it (the map
// event editor's, a common event's or a troop's; none by default). The lines live
// as long as the tool, since the dialog keeps a pointer to them.
std::unique_ptr<QWidget> CommandDialog(int code, const std::vector<TScreenLine>& lines,
                                       const zev::TEventContext& context = {});

} // namespace zevscreens
