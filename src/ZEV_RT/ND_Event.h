#pragma once
// Map events with their pages and start conditions, and the event scripts that map
// event pages, troop battle event pages and common events share.
#include "ZEV_RT/Catalog.h"
#include "ZEV_RT/ND_MoveRoute.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zev {

// One event command: its code (0 ends a script), nesting depth, one text operand and
// integer parameters.
class TNoxEventScriptLine {
public:
    int32_t Code = 0;
    int32_t Indent = 0;
    std::string Text;

    int32_t ParamCount() const { return static_cast<int32_t>(FParams.size()); }
    const std::vector<int32_t>& Params() const { return FParams; }
    // Resizes the parameters; entries kept keep their values, new entries are 0.
    void SetParamCount(int32_t count);
    // The parameter, 0 outside 0..ParamCount-1.
    int32_t GetParam(int32_t index) const;
    // Sets the parameter; ignored outside 0..ParamCount-1.
    void SetParam(int32_t index, int32_t value);
    // Copies code, indent, text and all parameters.
    void Assign(const TNoxEventScriptLine& source) { *this = source; }

    // Byte form: code, indent, text, parameter count, parameters.
    void LoadFromStream(TMemoryStream& stream);
    void SaveToStream(TMemoryStream& stream) const;

private:
    std::vector<int32_t> FParams;
};

// An owning, ordered list of script lines. Its byte form is the lines one after the
// other, without a count or an end mark.
class TNoxEventScriptList {
public:
    int Count() const { return static_cast<int>(FLines.size()); }
    // The line at a position; EListError outside 0..Count-1.
    TNoxEventScriptLine& Lines(long index) const;
    // Appends the line; the list takes ownership.
    void Add(std::unique_ptr<TNoxEventScriptLine> line);
    void Delete(long index);
    void Clear() { FLines.clear(); }
    // Inserts copies of all lines of source before index. The first copy gets the
    // indent of the line at min(index, Count-1) plus indentDelta, the others keep their
    // depth relative to it. An index above Count or an empty source is an assertion
    // failure and nothing is inserted.
    void InsertLines(long index, const TNoxEventScriptList& source, int32_t indentDelta);

    // Reads lines to the end of the stream (after clearing). A stream that ends inside
    // a line raises EReadError; the lines read before it stay.
    void LoadFromStream(TMemoryStream& stream);
    void SaveToStream(TMemoryStream& stream) const;

private:
    std::vector<std::unique_ptr<TNoxEventScriptLine>> FLines;
};

// Reads the lines of script bytes one at a time into one line object that is reused,
// so that a reader that only looks at each line once allocates nothing per line.
class TScriptLineReader {
public:
    // Starts on a copy of the bytes (the reader's buffer is reused between scripts).
    void Start(const std::vector<uint8_t>& bytes);
    // Reads the next line into Line(); false at the end of the bytes. Bytes that end
    // inside a line raise EReadError, as TNoxEventScriptList::LoadFromStream does.
    bool Next();
    const TNoxEventScriptLine& Line() const { return FLine; }

private:
    TMemoryStream FStream;
    TNoxEventScriptLine FLine;
};

// While one of these lives on a thread, the records with a script that this thread
// clears or reads keep only the script's bytes (ScriptBytes, ScriptSize) and leave
// Script empty; nothing checks the bytes. For readers that go through the lines once
// with TScriptLineReader (the editor's search over every map), which saves building
// an object per line. They nest.
class TScriptsKeptAsBytes {
public:
    TScriptsKeptAsBytes();
    ~TScriptsKeptAsBytes();
    TScriptsKeptAsBytes(const TScriptsKeptAsBytes&) = delete;
    TScriptsKeptAsBytes& operator=(const TScriptsKeptAsBytes&) = delete;
    static bool Active();

private:
    bool FOuter;
};

// A numbered record that carries a script, stored as two chunks: the byte count
// (ScriptSize, chunk default 0, initial 4) and the bytes (ScriptBytes). Everybody edits
// Script; loading parses the bytes into it and saving rebuilds them from it first, so
// Assign, clipboard blocks and list streams always carry the current script. Derived
// classes put ScriptSizeRow and ScriptBytesRow into their field tables.
class TNoxBaseEventPageItem : public TCatalogItem {
public:
    mutable int32_t ScriptSize = 0;
    mutable std::vector<uint8_t> ScriptBytes;
    TNoxEventScriptList Script;

    // A script of the single end line.
    void Clear() override;
    // Reads the record and parses its script bytes into Script. A record made for
    // reading gets the end line's bytes here when the stream holds no script bytes.
    void LoadFromStream(TMemoryStream& stream) override;
    void DescribeField(int id, TCatalogVarData& v) override;
    void SaveToStream(TMemoryStream& stream) const override;

    // Parses ScriptBytes into Script (EReadError for bytes that end inside a line).
    void BytesToScript();
    // Serialises Script into ScriptBytes and ScriptSize.
    void ScriptToBytes() const;

    template <class T>
    static constexpr TFieldDef ScriptSizeRow(int id) {
        return TFields<T>::template Int<&TNoxBaseEventPageItem::ScriptSize>(id, 0, 4);
    }
    template <class T>
    static constexpr TFieldDef ScriptBytesRow(int id) {
        return TFields<T>::template Sized<&TNoxBaseEventPageItem::ScriptBytes>(id);
    }

protected:
    TNoxBaseEventPageItem() = default;
    // Made for reading: Clear leaves the script bytes and lines empty, which the read
    // fills (TMadeForReading).
    explicit TNoxBaseEventPageItem(TMadeForReading) : FScriptPending(true) {}

private:
    // The script of Clear is still to be made: set from construction for reading until
    // the script bytes are read or the read ends.
    bool FScriptPending = false;
    // Gives a record made for reading the script Clear gives, as far as the read did
    // not supply it.
    void MakePendingScript();
};

// The start conditions of an event page.
class TNoxEventCondition final : public TCatalogBaseItem {
public:
    enum : uint8_t {
        ecSwitchA = 0x01,
        ecSwitchB = 0x02,
        ecVariable = 0x04,
        ecItem = 0x08,
        ecActor = 0x10,
        ecTimer1 = 0x20,
        ecTimer2 = 0x40,
    };
    uint8_t Flags = 0;
    int32_t SwitchA = 1;
    int32_t SwitchB = 1;
    int32_t VariableId = 1;
    int32_t VariableValue = 0;
    int32_t ItemId = 1;
    int32_t ActorId = 1;
    int32_t Timer1 = 0; // seconds; holds at or below it
    int32_t Timer2 = 0;
    int32_t VariableCompare = 1; // 0 =, 1 >=, 2 <=, 3 >, 4 <, 5 !=

    TNoxEventCondition() { Clear(); }
    TFieldTable Fields() const override;
};

// One page of a map event.
class TNoxEventPageItem final : public TNoxBaseEventPageItem {
public:
    TNoxEventCondition Condition;
    std::string CharName; // empty for a chip-set tile or no graphic
    int32_t CharIndex = 0;
    uint8_t CharDirection = 2;
    int32_t CharPattern = 1;
    uint8_t Translucent = 0;
    uint8_t MoveType = 0;      // 0 none .. 6 custom route
    int32_t MoveFrequency = 3; // 1..8
    uint8_t Trigger = 0;       // 0 action key, 1 hero touch, 2 event touch, 3 auto, 4 parallel
    uint8_t Layer = 0;         // 0 below, 1 same level, 2 above the characters
    uint8_t NoOverlap = 0;
    uint8_t AnimationType = 0;
    int32_t MoveSpeed = 3; // 1..6
    TNoxMoveRoute MoveRoute;

    TNoxEventPageItem() { Clear(); }
    explicit TNoxEventPageItem(TMadeForReading tag) : TNoxBaseEventPageItem(tag) { Clear(); }
    TFieldTable Fields() const override;
    void Clear() override;
};

class TNoxEventPage : public TCatalogOf<TNoxEventPageItem> {
public:
    const char* LookupMessage() const override { return "指定了无效的事件页。"; }
    int32_t MaxCount() const override { return 100; } // pages per event
};

// A map event: a name, a cell and its pages (a new event has one page with id 1).
class TNoxEventItem final : public TCatalogItem {
public:
    int32_t X = 0;
    int32_t Y = 0;
    TNoxEventPage Pages;

    TNoxEventItem() { Clear(); }
    // Made for reading: without the first page, which the read's page list replaces
    // (TMadeForReading).
    explicit TNoxEventItem(TMadeForReading);
    TFieldTable Fields() const override;
    void Clear() override;
    void LoadFromStream(TMemoryStream& stream) override;
    void DescribeField(int id, TCatalogVarData& v) override;

private:
    // The first page of Clear is still to be made: set from construction for reading
    // until the page list is read or the read ends.
    bool FFirstPagePending = false;
};

// The events of one map.
// The events of a map, ids 1..5000 (the list's default bound).
class TNoxEvent : public TCatalogOf<TNoxEventItem> {
public:
    const char* LookupMessage() const override { return "指定了无效的事件。"; }
};

} // namespace zev
