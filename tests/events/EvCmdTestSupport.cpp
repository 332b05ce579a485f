#include "EvCmdTestSupport.h"

#include "ZEV_RT/DataBaseObj.h"
#include "editor/NowPlaying.h"
#include "platform/Cp936.h"

using namespace zev;

namespace zevtest {

std::ostream& operator<<(std::ostream& out, const TEvLine& l) {
    out << "[" << l.Code << "@" << l.Indent;
    for (int32_t p : l.Params) out << " " << p;
    return out << (l.Text.empty() ? "" : " \"" + Cp936ToUtf8(l.Text) + "\"") << "]";
}

std::vector<TEvLine> Lines(const TNoxEventScriptList& list) {
    std::vector<TEvLine> lines;
    for (int i = 0; i < list.Count(); ++i) {
        const TNoxEventScriptLine& l = list.Lines(i);
        lines.push_back({l.Code, l.Indent, l.Params(), l.Text});
    }
    return lines;
}

TNoxEventScriptList Script(const std::vector<TEvLine>& lines) {
    TNoxEventScriptList list;
    for (const TEvLine& l : lines) {
        auto line = std::make_unique<TNoxEventScriptLine>();
        line->Code = l.Code;
        line->Indent = l.Indent;
        line->Text = l.Text;
        line->SetParamCount(int32_t(l.Params.size()));
        for (size_t i = 0; i < l.Params.size(); ++i) line->SetParam(int32_t(i), l.Params[i]);
        list.Add(std::move(line));
    }
    return list;
}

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

bool TEvCmdTest::Run(int code, TNoxEventScriptList& lines) {
    std::unique_ptr<TFormEvCmdBase> dialog = CreateEvCmdDialog(code, &Owner);
    if (!dialog) throw std::runtime_error("no dialog for the code");
    dialog->Script = &lines;
    const bool ok = dialog->Execute();
    DbChanged = dialog->DbChanged;
    return ok;
}

} // namespace zevtest
