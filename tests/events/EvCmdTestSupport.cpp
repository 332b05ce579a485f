/*
 * Fills the scoped database with small numbered tables and drives one dialog per Run call. The
 * remembered values and the playing music live outside the fixture, so they are reset on both
 * construction and destruction, which keeps one test from feeding the next. Run lends the dialog
 * the caller's lines and context before Execute.
 */
#include "EvCmdTestSupport.h"

#include "ZEV_RT/DataBaseObj.h"
#include "editor/NowPlaying.h"
#include "platform/Cp936.h"

using namespace zev;

namespace zevtest {

std::vector<uint8_t> ScriptBytes(const TNoxEventScriptList& list) {
    TMemoryStream stream;
    list.SaveToStream(stream);
    return stream.Bytes();
}

TEvCmdTest::TEvCmdTest() {
    TNoxDataBase& db = DataBase.DataBase();
    TNoxDataBase::ResetTable(db.Item, 20);
    for (int id = 1; id <= 20; ++id) db.Item.GetOrAdd(id).Name = "Item" + std::to_string(id);
    TNoxDataBase::ResetTable(db.Player, 5);
    for (int id = 1; id <= 5; ++id) db.Player.GetOrAdd(id).Name = "Actor" + std::to_string(id);
    TNoxDataBase::ResetTable(db.Variable, 10);
    TNoxDataBase::ResetTable(db.Switch, 10);
    ResetAllLastUsed();
    ResetNowPlayingMusic();
}

TEvCmdTest::~TEvCmdTest() {
    ResetAllLastUsed();
    ResetNowPlayingMusic();
}

bool TEvCmdTest::Run(int code, TNoxEventScriptList& lines, const TEventContext& context) {
    std::unique_ptr<TFormEvCmdBase> dialog = CreateEvCmdDialog(code, &Owner);
    if (!dialog) throw std::runtime_error("no dialog for the code");
    dialog->Script = &lines;
    dialog->Context = context;
    const bool ok = dialog->Execute();
    // Copied out while the dialog still exists, as it is destroyed on return. If Execute throws,
    // DbChanged keeps its earlier value.
    DbChanged = dialog->DbChanged;
    return ok;
}

} // namespace zevtest
