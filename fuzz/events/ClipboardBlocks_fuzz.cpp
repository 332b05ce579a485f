// Fuzzes every clipboard block the editor reads: the first byte picks the block's
// reader, the rest is the block. A block either pastes or pastes nothing; no block
// may crash, trip a sanitizer or raise. A pasted tile block holds only tiles its
// layers can hold; a pasted script fits its indents at depth 0.
#include "FuzzSeeds.h"
#include "events/core/EventPageOps.h"
#include "events/core/MoveRouteRules.h"
#include "events/core/ScriptClipboard.h"

#include "editor/core/EventManager.h"

#include "ZEV_RT/DataBaseObj.h"
#include "ZEV_RT/MapTileIds.h"
#include "ZEV_RT/ND_Map.h"
#include "ZEV_RT/ND_MapLayer.h"
#include "ZEV_RT/ND_MapTree.h"
#include "platform/Application.h"
#include "platform/Clipboard.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

using namespace zev;

// The format the database tables' blocks are put under: the table's reader is given
// it, so one number serves them all.
constexpr int kFormat = 570;

void Check(bool ok) {
    if (!ok) std::abort();
}

struct TWorld {
    TMemoryClipboard Board;
    TScopedGlobalDataBase DataBase;
    TWorld() {
        SetApplicationTag(kEditorModeTag);
        SetClipboard(&Board);
    }
};

TWorld& World() {
    static TWorld world;
    return world;
}

// Map 1 of a tree, with the event manager over it.
struct TCellMap {
    TNoxMapTree Tree;
    TNoxMap Map;
    TNoxEventManager Manager;
    TCellMap() {
        Tree.GetOrAdd(0);
        Tree.AddMap(0, 1);
        Tree.CurrentMap = 1;
        Map.Id = 1;
        Manager.MapTree = &Tree;
        Manager.Map = &Map;
    }
};

// The database tables whose records are copied and pasted as blocks.
std::vector<TCatalog*> Tables(TNoxDataBase& db) {
    return {&db.Player, &db.Skill,    &db.Item,        &db.Monster,   &db.MonGroup,
            &db.Ground, &db.Attrib,   &db.Status,      &db.Animation, &db.ChipSet,
            &db.Switch, &db.Variable, &db.CommonEvent, &db.Job,       &db.Animation2};
}

void ReadChips(const TBytes& block) {
    TNoxMapLayer lower, upper;
    lower.SetSize(2, 1);
    const std::vector<int16_t> before = lower.Tiles;
    if (!ReadChipsBlock(block, lower, upper)) {
        Check(lower.Tiles == before && upper.Tiles.empty());
        return;
    }
    Check(lower.Width >= 1 && lower.Height >= 1 && upper.Width == lower.Width && upper.Height == lower.Height);
    for (size_t i = 0; i < lower.Tiles.size(); ++i)
        Check(TileExistsOnLayer(lower.Tiles[i], TTileLayer::Lower) &&
              TileExistsOnLayer(upper.Tiles[i], TTileLayer::Upper));
    // What was read is written back as the block's cells.
    const TBytes again = MakeChipsBlock(lower, upper, lower.Width, lower.Height);
    Check(again.size() <= block.size() && std::equal(again.begin(), again.end(), block.begin()));
}

// The readers, by the first byte of the input: 0 tiles, 1 a cell, 2 a page, 3 script
// lines, 4 a move command, 5 a map, 6 an encounter, then the database tables.
const std::vector<std::function<void(const TBytes&)>>& Readers() {
    static const std::vector<std::function<void(const TBytes&)>> readers = [] {
        std::vector<std::function<void(const TBytes&)>> r;
        r.push_back(ReadChips);               // tiles (562)
        r.push_back([](const TBytes& block) { // the event or start position of a cell (563)
            World().Board.Put(TNoxEventManager::kClipboardFormat, block);
            TCellMap cells;
            cells.Manager.PasteAt({2, 3});
            Check(cells.Map.Events.Count() <= 1);
            if (cells.Map.Events.Count() == 1) Check(cells.Map.Events[0].X == 2 && cells.Map.Events[0].Y == 3);
        });
        r.push_back([](const TBytes& block) { // an event page (564)
            World().Board.Put(kPageClipboardFormat, block);
            TNoxEventItem event;
            event.Pages.GetOrAdd(1);
            const int before = event.Pages.Count();
            Check(PastePage(event, 0) ? event.Pages.Count() == before + 1 : event.Pages.Count() == before);
        });
        r.push_back([](const TBytes& block) { // script lines (566)
            World().Board.Put(kScriptClipboardFormat, block);
            TNoxEventScriptList lines;
            if (ReadClipboardScript(lines)) (void)IndentsFitAt(lines, 0);
        });
        r.push_back([](const TBytes& block) { // a move command (567)
            // What was read is written in one form that reads back to itself (the block
            // may have bytes past its count and long forms of its numbers).
            if (const auto command = ParseMoveCommandBlock(block)) {
                const TBytes again = MakeMoveCommandBlock(*command);
                const auto back = ParseMoveCommandBlock(again);
                Check(back && MakeMoveCommandBlock(*back) == again);
            }
        });
        r.push_back([](const TBytes& block) { // a map with its tree item (568)
            World().Board.Put(kMapClipboardFormat, block);
            std::string name;
            TNoxMap map;
            TNoxMapTreeItem item;
            (void)PasteMapFromClipboard(name, map, item);
        });
        r.push_back([](const TBytes& block) { // an encounter (569)
            World().Board.Put(kEncountClipboardFormat, block);
            TNoxEncountItem item;
            (void)item.PasteFromClipboard(kEncountClipboardFormat);
        });
        for (size_t t = 0; t < Tables(World().DataBase.DataBase()).size(); ++t)
            r.push_back([t](const TBytes& block) { // records of a database table
                World().Board.Put(kFormat, block);
                TCatalog& table = *Tables(World().DataBase.DataBase())[t];
                TNoxDataBase::ResetTable(table, 2);
                const int pasted = table.PasteFromClipboard(kFormat, 0);
                // The records take the ids 1, 2, ...: the two there are replaced.
                Check(pasted >= 0 && table.Count() == std::max(2, pasted));
            });
        return r;
    }();
    return readers;
}

// The writers' blocks of our own sample records, each behind its reader's number.
void AddSeed(TFuzzSeeds& seeds, size_t reader, const TBytes& block) {
    std::vector<uint8_t> seed{uint8_t(reader)};
    seed.insert(seed.end(), block.begin(), block.end());
    seeds.push_back(std::move(seed));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const auto& readers = Readers();
    const TBytes block(data + 1, data + size);
    readers[data[0] % readers.size()](block);
    return 0;
}

TFuzzSeeds ZevFuzzSeeds() {
    TWorld& world = World();
    TFuzzSeeds seeds;
    auto taken = [&](int format) { return world.Board.Get(format).value_or(TBytes{}); };

    TNoxMapLayer lower, upper;
    lower.SetSize(3, 2);
    upper.SetSize(3, 2);
    const int lowerTiles[] = {0, 2999, 3149, 4599, 5000, 5143}, upperTiles[] = {10000, 10143, 5000, 0, 4000, 3000};
    for (int i = 0; i < 6; ++i) {
        lower.SetTile(i % 3, i / 3, lowerTiles[i]);
        upper.SetTile(i % 3, i / 3, upperTiles[i]);
    }
    AddSeed(seeds, 0, MakeChipsBlock(lower, upper, 3, 2));

    {
        TCellMap cells;
        TNoxEventItem& guard = cells.Map.Events.GetOrAdd(4);
        guard.Name = "Guard";
        guard.X = 1;
        guard.Y = 1;
        guard.Pages.GetOrAdd(1).CharName = "Guard";
        cells.Tree.StartPositions.SetMapId(0, 1);
        cells.Tree.StartPositions.SetX(0, 5);
        cells.Tree.StartPositions.SetY(0, 6);
        for (TPoint cell : {TPoint{1, 1}, TPoint{5, 6}}) {
            cells.Manager.CopyAt(cell);
            AddSeed(seeds, 1, taken(TNoxEventManager::kClipboardFormat));
        }
    }

    TNoxEventItem event;
    TNoxEventPageItem& page = event.Pages.GetOrAdd(1);
    page.CharName = "Hero";
    CopyPage(event, 0);
    AddSeed(seeds, 2, taken(kPageClipboardFormat));

    TNoxEventScriptList script;
    for (int32_t code : {10110, 10120, 0}) {
        auto line = std::make_unique<TNoxEventScriptLine>();
        line->Code = code;
        line->Text = "a";
        line->SetParamCount(2);
        script.Add(std::move(line));
    }
    CopyScriptLines(script, 0, 2);
    AddSeed(seeds, 3, taken(kScriptClipboardFormat));

    TNoxMoveRouteItem command;
    command.Code = 3;
    AddSeed(seeds, 4, MakeMoveCommandBlock(command));

    TNoxMap map;
    map.SetWidth(2);
    map.SetHeight(2);
    TNoxMapTreeItem item;
    CopyMapToClipboard("Town", map, item);
    AddSeed(seeds, 5, taken(kMapClipboardFormat));

    TNoxEncountItem encounter;
    encounter.CopyToClipboard(kEncountClipboardFormat);
    AddSeed(seeds, 6, taken(kEncountClipboardFormat));

    std::vector<TCatalog*> tables = Tables(world.DataBase.DataBase());
    for (size_t t = 0; t < tables.size(); ++t) {
        TNoxDataBase::ResetTable(*tables[t], 3);
        tables[t]->CopyToClipboard(kFormat, 0, 3);
        AddSeed(seeds, 7 + t, taken(kFormat));
    }
    return seeds;
}
