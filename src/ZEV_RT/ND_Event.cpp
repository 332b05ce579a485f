#include "ZEV_RT/ND_Event.h"

#include "ZEV_RT/StreamUtils.h"

#include <algorithm>

namespace zev {

// ---------------------------------------------------------------- script lines

void TNoxEventScriptLine::SetParamCount(int32_t count) { FParams.resize(static_cast<size_t>(std::max(count, 0)), 0); }

int32_t TNoxEventScriptLine::GetParam(int32_t index) const {
    if (index < 0 || index >= ParamCount()) return 0;
    return FParams[static_cast<size_t>(index)];
}

void TNoxEventScriptLine::SetParam(int32_t index, int32_t value) {
    if (index < 0 || index >= ParamCount()) return;
    FParams[static_cast<size_t>(index)] = value;
}

namespace {

// Reads the numbers of one script line from the stream's bytes without going back to
// the stream for each of them (a script is mostly such numbers). Errors leave the
// stream where ReadVarInt and ReadVarCount would: at the end for a number cut off,
// after the count for a count the bytes cannot hold.
struct TLineCursor {
    TMemoryStream& Stream;
    const uint8_t* Data;
    size_t Pos, Size;

    int32_t VarInt() {
        uint32_t value = 0;
        for (;;) {
            if (Pos >= Size) Fail();
            const uint8_t b = Data[Pos++];
            value = (value << 7) + (b & 0x7F);
            if (!(b & 0x80)) return static_cast<int32_t>(value);
        }
    }
    size_t Count() {
        const int32_t n = VarInt();
        if (n < 0 || static_cast<size_t>(n) > Size - Pos) Fail();
        return static_cast<size_t>(n);
    }
    [[noreturn]] void Fail() {
        Stream.Seek(Pos);
        throw EReadError();
    }
};

} // namespace

void TNoxEventScriptLine::LoadFromStream(TMemoryStream& stream) {
    TLineCursor in{stream, stream.Data(), stream.Position(), stream.Size()};
    Code = in.VarInt();
    Indent = in.VarInt();
    const size_t textSize = in.Count();
    if (textSize == 0) Text.clear();
    else Text.assign(reinterpret_cast<const char*>(in.Data + in.Pos), textSize);
    in.Pos += textSize;
    // The count comes from a file or the clipboard: every parameter takes at least one
    // byte, so a count beyond the remaining bytes is refused before allocating.
    FParams.resize(in.Count(), 0);
    for (int32_t& p : FParams) p = in.VarInt();
    stream.Seek(in.Pos);
}

void TNoxEventScriptLine::SaveToStream(TMemoryStream& stream) const {
    WriteVarInt(stream, Code);
    WriteVarInt(stream, Indent);
    WriteVarString(stream, Text);
    WriteVarInt(stream, ParamCount());
    for (int32_t p : FParams) WriteVarInt(stream, p);
}

// ---------------------------------------------------------------- scripts

TNoxEventScriptLine& TNoxEventScriptList::Lines(long index) const {
    if (index < 0 || static_cast<size_t>(index) >= FLines.size()) throw EListError(index);
    return *FLines[static_cast<size_t>(index)];
}

void TNoxEventScriptList::Add(std::unique_ptr<TNoxEventScriptLine> line) { FLines.push_back(std::move(line)); }

void TNoxEventScriptList::Delete(long index) {
    Lines(index); // range check
    FLines.erase(FLines.begin() + index);
}

void TNoxEventScriptList::InsertLines(long index, const TNoxEventScriptList& source, int32_t indentDelta) {
    if (index > Count()) throw EAssertionFailed("ND_Event", 410);
    if (source.Count() == 0) throw EAssertionFailed("ND_Event", 411);
    const int32_t base = Lines(std::min<long>(index, Count() - 1)).Indent;
    const int32_t first = source.Lines(0).Indent;
    // Copy first: inserting a list into itself must not see its own new lines.
    std::vector<std::unique_ptr<TNoxEventScriptLine>> copies;
    copies.reserve(source.FLines.size());
    for (const auto& line : source.FLines) {
        auto copy = std::make_unique<TNoxEventScriptLine>(*line);
        copy->Indent = base + indentDelta + (line->Indent - first);
        copies.push_back(std::move(copy));
    }
    FLines.insert(FLines.begin() + index, std::make_move_iterator(copies.begin()),
                  std::make_move_iterator(copies.end()));
}

void TNoxEventScriptList::LoadFromStream(TMemoryStream& stream) {
    Clear();
    while (stream.Position() < stream.Size()) {
        auto line = std::make_unique<TNoxEventScriptLine>();
        line->LoadFromStream(stream);
        FLines.push_back(std::move(line));
    }
}

void TNoxEventScriptList::SaveToStream(TMemoryStream& stream) const {
    for (const auto& line : FLines) line->SaveToStream(stream);
}

void TScriptLineReader::Start(const std::vector<uint8_t>& bytes) {
    FStream.Bytes().assign(bytes.begin(), bytes.end());
    FStream.Seek(0);
}

bool TScriptLineReader::Next() {
    if (FStream.Position() >= FStream.Size()) return false;
    FLine.LoadFromStream(FStream);
    return true;
}

// ---------------------------------------------------------------- records with a script

namespace {

thread_local bool ScriptsKeptAsBytes = false;

} // namespace

TScriptsKeptAsBytes::TScriptsKeptAsBytes() : FOuter(ScriptsKeptAsBytes) { ScriptsKeptAsBytes = true; }

TScriptsKeptAsBytes::~TScriptsKeptAsBytes() { ScriptsKeptAsBytes = FOuter; }

bool TScriptsKeptAsBytes::Active() { return ScriptsKeptAsBytes; }

void TNoxBaseEventPageItem::Clear() {
    TCatalogItem::Clear();
    ScriptSize = 4;
    Script.Clear();
    // Made for reading: the read gives the bytes and the lines (MakePendingScript when
    // it does not).
    if (FScriptPending) return;
    ScriptBytes.assign(4, 0);
    // The four zero bytes hold the end line: code 0, indent 0, no text, no parameters.
    if (!ScriptsKeptAsBytes) Script.Add(std::make_unique<TNoxEventScriptLine>());
}

void TNoxBaseEventPageItem::MakePendingScript() {
    if (!FScriptPending) return;
    FScriptPending = false;
    ScriptBytes.assign(4, 0);
}

void TNoxBaseEventPageItem::DescribeField(int id, TCatalogVarData& v) {
    TCatalogItem::DescribeField(id, v);
    // The stream holds the script bytes: they replace those of Clear.
    if (v.Data == &ScriptBytes) FScriptPending = false;
}

void TNoxBaseEventPageItem::LoadFromStream(TMemoryStream& stream) {
    const bool madeForReading = FScriptPending;
    try {
        TCatalogItem::LoadFromStream(stream);
    } catch (...) {
        // A failed read leaves what a cleared record would hold: the bytes read (or the
        // end line's bytes), the end line in Script.
        MakePendingScript();
        if (madeForReading && !ScriptsKeptAsBytes) Script.Add(std::make_unique<TNoxEventScriptLine>());
        throw;
    }
    MakePendingScript();
    if (ScriptsKeptAsBytes) {
        ScriptSize = static_cast<int32_t>(ScriptBytes.size());
        Script.Clear();
    } else {
        BytesToScript();
    }
}

void TNoxBaseEventPageItem::SaveToStream(TMemoryStream& stream) const {
    ScriptToBytes();
    TCatalogItem::SaveToStream(stream);
}

// The bytes themselves are parsed; the stored count is only what the data claimed
// and is made to agree with them.
void TNoxBaseEventPageItem::BytesToScript() {
    ScriptSize = static_cast<int32_t>(ScriptBytes.size());
    // The bytes are read where they are: lent to the stream and given back, also when
    // the read fails.
    TMemoryStream stream(std::move(ScriptBytes));
    struct TGiveBack {
        TMemoryStream& Stream;
        std::vector<uint8_t>& Bytes;
        ~TGiveBack() { Bytes = Stream.TakeBytes(); }
    } giveBack{stream, ScriptBytes};
    Script.LoadFromStream(stream);
}

void TNoxBaseEventPageItem::ScriptToBytes() const {
    TMemoryStream stream;
    // The script was mostly last stored at about this size: one buffer, no regrowing.
    stream.Bytes().reserve(ScriptBytes.size());
    Script.SaveToStream(stream);
    ScriptBytes = stream.TakeBytes();
    ScriptSize = static_cast<int32_t>(ScriptBytes.size());
}

// ---------------------------------------------------------------- pages and events

namespace {

using FC = TFields<TNoxEventCondition>;
constexpr TFieldDef kConditionFields[] = {
    FC::Fixed<&TNoxEventCondition::Flags>(1),          FC::Int<&TNoxEventCondition::SwitchA>(2, 1),
    FC::Int<&TNoxEventCondition::SwitchB>(3, 1),       FC::Int<&TNoxEventCondition::VariableId>(4, 1),
    FC::Int<&TNoxEventCondition::VariableValue>(5, 0), FC::Int<&TNoxEventCondition::ItemId>(6, 1),
    FC::Int<&TNoxEventCondition::ActorId>(7, 0, 1),    FC::Int<&TNoxEventCondition::Timer1>(8, 0),
    FC::Int<&TNoxEventCondition::Timer2>(9, 0),        FC::Int<&TNoxEventCondition::VariableCompare>(10, 1),
};

using FP = TFields<TNoxEventPageItem>;
constexpr TFieldDef kPageFields[] = {
    FP::Record<&TNoxEventPageItem::Condition>(2),
    FP::Str<&TNoxEventPageItem::CharName>(21),
    FP::Int<&TNoxEventPageItem::CharIndex>(22, 0),
    FP::Fixed<&TNoxEventPageItem::CharDirection>(23),
    FP::Int<&TNoxEventPageItem::CharPattern>(24, 1),
    FP::Fixed<&TNoxEventPageItem::Translucent>(25),
    FP::Fixed<&TNoxEventPageItem::MoveType>(31),
    FP::Int<&TNoxEventPageItem::MoveFrequency>(32, 3),
    FP::Fixed<&TNoxEventPageItem::Trigger>(33),
    FP::Fixed<&TNoxEventPageItem::Layer>(34),
    FP::Fixed<&TNoxEventPageItem::NoOverlap>(35),
    FP::Fixed<&TNoxEventPageItem::AnimationType>(36),
    FP::Int<&TNoxEventPageItem::MoveSpeed>(37, 3),
    FP::Record<&TNoxEventPageItem::MoveRoute>(41),
    TNoxBaseEventPageItem::ScriptSizeRow<TNoxEventPageItem>(51),
    TNoxBaseEventPageItem::ScriptBytesRow<TNoxEventPageItem>(52),
};

using FE = TFields<TNoxEventItem>;
constexpr TFieldDef kEventFields[] = {
    FE::Str<&TNoxEventItem::Name>(1),
    FE::Int<&TNoxEventItem::X>(2, 0),
    FE::Int<&TNoxEventItem::Y>(3, 0),
    FE::List<&TNoxEventItem::Pages>(5),
};

} // namespace

TFieldTable TNoxEventCondition::Fields() const { return kConditionFields; }

TFieldTable TNoxEventPageItem::Fields() const { return kPageFields; }

void TNoxEventPageItem::Clear() {
    TNoxBaseEventPageItem::Clear();
    CharDirection = 2;
}

TFieldTable TNoxEventItem::Fields() const { return kEventFields; }

TNoxEventItem::TNoxEventItem(TMadeForReading) : FFirstPagePending(true) { Clear(); }

void TNoxEventItem::Clear() {
    TCatalogItem::Clear();
    if (!FFirstPagePending) Pages.GetOrAdd(1);
}

void TNoxEventItem::DescribeField(int id, TCatalogVarData& v) {
    TCatalogItem::DescribeField(id, v);
    // The stream holds the page list: it replaces the pages of Clear.
    if (v.Data == static_cast<TCatalog*>(&Pages)) FFirstPagePending = false;
}

void TNoxEventItem::LoadFromStream(TMemoryStream& stream) {
    // A record made for reading whose stream held no page list (or failed before it)
    // gets the first page of Clear.
    auto makePendingPage = [this] {
        if (!FFirstPagePending) return;
        FFirstPagePending = false;
        Pages.GetOrAdd(1);
    };
    try {
        TCatalogItem::LoadFromStream(stream);
    } catch (...) {
        makePendingPage();
        throw;
    }
    makePendingPage();
}

} // namespace zev
