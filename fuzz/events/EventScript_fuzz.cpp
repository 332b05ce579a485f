// Fuzzes the command texts: any bytes are read as a script (up to the first read error)
// and every line's text is built without context, in a map event's context and in a
// troop's. No text may crash, trip a sanitizer or raise anything but out of memory; a
// text is the damage mark or starts with its indentation and a head or a colon.
#include "FuzzSeeds.h"
#include "events/core/EvCmdCatalog.h"
#include "events/core/EventScript.h"

#include "ZEV_RT/DataBaseObj.h"
#include "platform/Application.h"
#include "platform/Cp936.h"

#include <cstdlib>

namespace {

using namespace zev;

void Check(bool ok) {
    if (!ok) std::abort();
}

struct TWorld {
    TScopedGlobalDataBase DataBase;
    TNoxMapTree MapTree;
    TNoxMap Map;
    TNoxEventItem Edited;
    TEventScriptConverter Plain, OnMap, InTroop;

    TWorld() {
        SetApplicationTag(kEditorModeTag);
        TNoxDataBase& db = DataBase.DataBase();
        TNoxDataBase::ResetTable(db.Switch, 20);
        TNoxDataBase::ResetTable(db.Variable, 20);
        TNoxDataBase::ResetTable(db.Monster, 3);
        db.Monster.GetOrAdd(2).Name = Utf8ToCp936("蝙蝠");
        TNoxMonGroupItem& troop = db.MonGroup[0];
        for (int32_t enemy : {1, 2, 99}) troop.Members.Append().MonsterId = enemy;
        MapTree.GetOrAdd(0);
        MapTree.AddMap(0, 1).Name = "MAP0001";
        Map.Events.GetOrAdd(3).Name = "Guard";
        Map.Events.GetOrAdd(5);
        Edited.Id = 3;
        OnMap.Context.MapTree = &MapTree;
        OnMap.Context.Map = &Map;
        OnMap.Context.EventId = 3;
        OnMap.Context.Event = &Edited;
        InTroop.Context.Troop = &troop;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TWorld world;
    static const std::string kDamaged = Utf8ToCp936("◇资料毁损");
    TNoxEventScriptList script;
    TMemoryStream in(data, size);
    try {
        script.LoadFromStream(in);
    } catch (const EReadError&) {
        // the lines read before the damage stay
    }
    for (int i = 0; i < script.Count(); ++i) {
        const TNoxEventScriptLine& line = script.Lines(i);
        for (const TEventScriptConverter* conv : {&world.Plain, &world.OnMap, &world.InTroop}) {
            const std::string text = conv->LineText(line);
            if (text == kDamaged) continue;
            const size_t indent = line.Indent > 0 ? 2 * static_cast<size_t>(line.Indent) : 0;
            Check(text.size() > indent);
            const unsigned char first = static_cast<unsigned char>(text[indent]);
            Check(first == ':' || first == 0xA1 || first == 0xA3); // ◇ (A1 F3) or ： (A3 BA)
        }
    }
    return 0;
}

// Scripts of every command of the catalogue: once with its parameters counting up from
// 0 and a text, once with large and negative parameters at indent 2.
TFuzzSeeds ZevFuzzSeeds() {
    TFuzzSeeds seeds;
    for (int variant = 0; variant < 2; ++variant) {
        TNoxEventScriptList script;
        for (const TEvCmdRow& row : EvCmdRows()) {
            auto line = std::make_unique<TNoxEventScriptLine>();
            line->Code = row.Code;
            line->Indent = variant * 2;
            line->Text = variant == 0 ? "a/b" : "";
            line->SetParamCount(row.ParamCount + (row.ParamTail ? 3 : 0));
            for (int32_t i = 0; i < line->ParamCount(); ++i)
                line->SetParam(i, variant == 0 ? i : (i % 2 ? -2147483647 - 1 : 2147483647));
            script.Add(std::move(line));
        }
        TMemoryStream out;
        script.SaveToStream(out);
        seeds.push_back(out.Bytes());
    }
    return seeds;
}
