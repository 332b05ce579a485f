#include "RecordBytes.h"

#include "ZEV_RT/ND_CommonEvent.h"
#include "ZEV_RT/ND_Event.h"
#include "ZEV_RT/ND_MonGroup.h"
#include "platform/Application.h"
#include "support/PlatformDoubles.h"

#include <functional>
#include <utility>
#include <vector>

using namespace zev;
using namespace zevtest;

namespace {

// The bytes of a cleared page (chunks 2, 23, 25, 31, 33..36, 41, 51, 52).
const std::string kClearedPage = "02 07 01 01 00 07 01 01 00  17 01 02  19 01 00  1F 01 00  21 01 00  22 01 00"
                                 "23 01 00  24 01 00  29 03 0C 00 00  33 01 04  34 04 00 00 00 00  00";

// Code 10110, indent 1, text "Hi", parameters 0 and -1.
const char* kHiLine = "CE 7E 01 02 48 69 02 00 8F FF FF FF 7F";

std::unique_ptr<TNoxEventScriptLine> Line(int32_t code, int32_t indent, std::string text = {},
                                          std::vector<int32_t> params = {}) {
    auto line = std::make_unique<TNoxEventScriptLine>();
    line->Code = code;
    line->Indent = indent;
    line->Text = std::move(text);
    line->SetParamCount(static_cast<int32_t>(params.size()));
    for (size_t i = 0; i < params.size(); ++i) line->SetParam(static_cast<int32_t>(i), params[i]);
    return line;
}

TNoxEventScriptList ScriptOfIndents(const std::vector<int32_t>& indents) {
    TNoxEventScriptList s;
    int code = 1;
    for (int32_t indent : indents) s.Add(Line(code++, indent));
    return s;
}

std::vector<int32_t> Indents(const TNoxEventScriptList& s) {
    std::vector<int32_t> v;
    for (int i = 0; i < s.Count(); ++i) v.push_back(s.Lines(i).Indent);
    return v;
}

std::vector<int32_t> Codes(const TNoxEventScriptList& s) {
    std::vector<int32_t> v;
    for (int i = 0; i < s.Count(); ++i) v.push_back(s.Lines(i).Code);
    return v;
}

std::string ScriptHex(const TNoxEventScriptList& s) {
    TMemoryStream m;
    s.SaveToStream(m);
    return ToHex(m.Bytes());
}

std::unique_ptr<TNoxEventPageItem> PageWithHiLine() {
    auto page = std::make_unique<TNoxEventPageItem>();
    page->Script.Clear();
    page->Script.Add(Line(10110, 1, "Hi", {0, -1}));
    page->Script.Add(Line(0, 0));
    return page;
}

const TRecordBytesCase kRows[] = {
    {"EventConditionCleared", [] { return std::make_unique<TNoxEventCondition>(); }, "01 01 00  07 01 01  00"},
    {"EventConditionActorZero",
     [] {
         auto c = std::make_unique<TNoxEventCondition>();
         c->ActorId = 0;
         return c;
     },
     "01 01 00  07 01 00  00"},
    {"EventConditionAllSet",
     [] {
         auto c = std::make_unique<TNoxEventCondition>();
         c->Flags = 0x7F, c->SwitchA = 2, c->SwitchB = 3, c->VariableId = 4, c->VariableValue = -5;
         c->ItemId = 6, c->ActorId = 7, c->Timer1 = 8, c->Timer2 = 9, c->VariableCompare = 5;
         return c;
     },
     "01 01 7F 02 01 02 03 01 03 04 01 04 05 05 8F FF FF FF 7B 06 01 06 07 01 07 08 01 08 09 01 09 0A 01 05 00"},
    {"EventPageCleared", [] { return std::make_unique<TNoxEventPageItem>(); }, kClearedPage},
    {"EventPageWithScript", [] { return PageWithHiLine(); },
     "02 07 01 01 00 07 01 01 00  17 01 02  19 01 00  1F 01 00  21 01 00  22 01 00  23 01 00  24 01 00"
     "29 03 0C 00 00  33 01 11  34 11 " +
         std::string(kHiLine) + " 00 00 00 00  00"},
    {"EventPageGraphicAndMoves",
     [] {
         auto p = std::make_unique<TNoxEventPageItem>();
         p->CharName = "A", p->CharIndex = 2, p->CharDirection = 1, p->CharPattern = 0, p->MoveFrequency = 8;
         p->MoveSpeed = 6, p->Trigger = 4;
         return p;
     },
     "02 07 01 01 00 07 01 01 00  15 01 41  16 01 02  17 01 01  18 01 00  19 01 00  1F 01 00  20 01 08"
     "21 01 04  22 01 00  23 01 00  24 01 00  25 01 06  29 03 0C 00 00  33 01 04  34 04 00 00 00 00  00"},
    {"EventItemCleared", [] { return std::make_unique<TNoxEventItem>(); }, "05 2F 01 01 " + kClearedPage + " 00"},
    {"EventItemNamedAt",
     [] {
         auto e = std::make_unique<TNoxEventItem>();
         e->Name = "E", e->X = 3, e->Y = 200;
         e->Pages.Clear();
         return e;
     },
     "01 01 45  02 01 03  03 02 81 48  05 01 00  00"},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Events, RecordBytes, testing::ValuesIn(kRows), RecordBytesName);

TEST(EventScript, LineBytesRoundTrip) {
    struct Case {
        const char* Name;
        std::unique_ptr<TNoxEventScriptLine> Line;
        const char* Hex;
    };
    Case cases[] = {
        {"hi", Line(10110, 1, "Hi", {0, -1}), kHiLine},
        {"end", Line(0, 0), "00 00 00 00"},
        {"deep", Line(12010, 300, "", {1, 5000}), "DD 6A 82 2C 00 02 01 A7 08"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMemoryStream m;
        c.Line->SaveToStream(m);
        EXPECT_EQ(ToHex(m.Bytes()), ToHex(FromHex(c.Hex)));
        TMemoryStream in(FromHex(c.Hex));
        TNoxEventScriptLine back;
        back.LoadFromStream(in);
        EXPECT_EQ(back.Code, c.Line->Code);
        EXPECT_EQ(back.Indent, c.Line->Indent);
        EXPECT_EQ(back.Text, c.Line->Text);
        EXPECT_EQ(back.Params(), c.Line->Params());
    }
}

TEST(EventScript, ParametersOutsideAreZeroAndIgnoredAndNewOnesStartAtZero) {
    auto line = Line(1, 0, "", {7, 8, 9});
    EXPECT_EQ(line->GetParam(5), 0);
    EXPECT_EQ(line->GetParam(-1), 0);
    line->SetParam(5, 4);
    line->SetParam(-1, 4);
    EXPECT_EQ(line->Params(), (std::vector<int32_t>{7, 8, 9}));
    line->SetParamCount(1);
    line->SetParamCount(4);
    EXPECT_EQ(line->Params(), (std::vector<int32_t>{7, 0, 0, 0}));

    TNoxEventScriptLine copy;
    copy.Assign(*line);
    EXPECT_EQ(copy.Params(), line->Params());
    EXPECT_EQ(copy.Code, 1);
}

TEST(EventScript, ScriptReadsToTheEndAndKeepsLinesBeforeADamagedOne) {
    TNoxEventScriptList s;
    TMemoryStream ok(FromHex(std::string(kHiLine) + " 00 00 00 00"));
    s.LoadFromStream(ok);
    EXPECT_EQ(Codes(s), (std::vector<int32_t>{10110, 0}));

    const char* damaged[] = {
        "00 00 00 00  CE 7E 01",                   // ends inside the next line
        "00 00 00 00  01 00 00 87 FF FF FF 7F 01", // a parameter count far beyond the bytes
        "00 00 00 00  01 00 00 8F FF FF FF 7F",    // a negative parameter count
        "00 00 00 00  01 00 05 41",                // text longer than the bytes
    };
    for (const char* hex : damaged) {
        SCOPED_TRACE(hex);
        TMemoryStream in(FromHex(hex));
        EXPECT_THROW(s.LoadFromStream(in), EReadError);
        EXPECT_EQ(Codes(s), (std::vector<int32_t>{0}));
    }
}

TEST(EventScript, InsertLinesKeepsRelativeIndents) {
    struct Case {
        const char* Name;
        long Index;
        int32_t Delta;
        std::vector<int32_t> Expected;
    };
    // Target lines 0..6 with indents 0 0 0 0 0 1 2; source indents 2 3 2.
    const Case cases[] = {
        {"at line of indent 1", 5, 0, {0, 0, 0, 0, 0, 1, 2, 1, 1, 2}},
        {"one level deeper", 5, 1, {0, 0, 0, 0, 0, 2, 3, 2, 1, 2}},
        {"at the end takes the last line", 7, 0, {0, 0, 0, 0, 0, 1, 2, 2, 3, 2}},
        {"at the start", 0, -1, {-1, 0, -1, 0, 0, 0, 0, 0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TNoxEventScriptList target = ScriptOfIndents({0, 0, 0, 0, 0, 1, 2});
        TNoxEventScriptList source = ScriptOfIndents({2, 3, 2});
        target.InsertLines(c.Index, source, c.Delta);
        EXPECT_EQ(Indents(target), c.Expected);
        EXPECT_EQ(target.Lines(c.Index).Code, 1); // the first source line
        EXPECT_EQ(Indents(source), (std::vector<int32_t>{2, 3, 2}));
    }
}

TEST(EventScript, InsertLinesIntoItselfCopiesTheOriginalLines) {
    TNoxEventScriptList s = ScriptOfIndents({0, 1});
    s.InsertLines(1, s, 0);
    EXPECT_EQ(Codes(s), (std::vector<int32_t>{1, 1, 2, 2}));
    EXPECT_EQ(Indents(s), (std::vector<int32_t>{0, 1, 2, 1}));
}

TEST(EventScript, InsertLinesRefusesBadIndexEmptySourceAndEmptyTarget) {
    TNoxEventScriptList target = ScriptOfIndents({0, 0});
    TNoxEventScriptList source = ScriptOfIndents({1});
    TNoxEventScriptList empty;
    auto failsAt = [&](long index, const TNoxEventScriptList& src, const char* line) {
        try {
            target.InsertLines(index, src, 0);
            ADD_FAILURE() << "no assertion failure";
        } catch (const EAssertionFailed& e) {
            EXPECT_NE(std::string(e.what()).find("ND_Event"), std::string::npos);
            EXPECT_NE(std::string(e.what()).find(line), std::string::npos);
        }
        EXPECT_EQ(target.Count(), 2);
    };
    failsAt(3, source, "410");
    failsAt(1, empty, "411");
    EXPECT_THROW(empty.InsertLines(0, source, 0), EListError);
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_THROW(target.Lines(2), EListError);
    EXPECT_THROW(target.Delete(-1), EListError);
}

TEST(EventPage, ScriptFollowsEditsThroughSaveAssignAndLists) {
    TNoxEventPageItem page;
    EXPECT_EQ(Codes(page.Script), (std::vector<int32_t>{0}));
    page.Script.Lines(0).Code = 10110;
    page.Script.Lines(0).Text = "Hi";
    page.Script.Add(Line(0, 0));
    page.Script.Lines(0).SetParamCount(2);
    page.Script.Lines(0).SetParam(1, -1);
    page.Script.Lines(0).Indent = 1;

    TNoxEventPageItem copy;
    copy.Assign(page);
    EXPECT_EQ(ScriptHex(copy.Script), ToHex(FromHex(std::string(kHiLine) + " 00 00 00 00")));
    EXPECT_EQ(page.ScriptSize, 17);

    TNoxEvent events;
    events.GetOrAdd(4).Pages.GetOrAdd(1).Assign(page);
    TMemoryStream m;
    events.SaveToStream(m);
    TNoxEvent back;
    m.Seek(0);
    back.LoadFromStream(m);
    EXPECT_EQ(ScriptHex(back.Find(4)->Pages.Find(1)->Script), ScriptHex(page.Script));

    // Clearing brings back the single end line.
    page.Clear();
    EXPECT_EQ(ScriptHex(page.Script), "00 00 00 00");
}

TEST(EventPage, DamagedScriptChunks) {
    // Chunk 51 claims 40 bytes while chunk 52 holds 4: only the 4 are parsed.
    TNoxEventPageItem page;
    page.Script.Add(Line(5, 0));
    page.LoadFromBytes(FromHex("33 01 28  34 04 00 00 00 00  00"));
    EXPECT_EQ(Codes(page.Script), (std::vector<int32_t>{0}));
    EXPECT_EQ(page.ScriptSize, 4);

    // Script bytes that end inside their second line: the read error passes on, the
    // first line stays.
    TNoxEventPageItem cut;
    EXPECT_THROW(cut.LoadFromBytes(FromHex("33 01 07  34 07 00 00 00 00 CE 7E 01  00")), EReadError);
    EXPECT_EQ(Codes(cut.Script), (std::vector<int32_t>{0}));

    // No script chunks at all: the script of a cleared page.
    TNoxEventPageItem none;
    none.Script.Add(Line(5, 0));
    none.LoadFromBytes(FromHex("00"));
    EXPECT_EQ(ScriptHex(none.Script), "00 00 00 00");
}

// The lines are read one by one from the bytes, with their text and every parameter,
// as the whole read gives them.
TEST(ScriptLineReader, ReadsTheLinesAsTheListDoes) {
    TNoxEventScriptList script;
    // A line shorter than the one before it (the reused line must shrink), a long
    // text, long and negative parameters, the end line.
    script.Add(Line(10110, 1, "Hello", {1, 2, 3}));
    script.Add(Line(12010, 0));
    script.Add(Line(10220, 2, std::string(300, 'x'), {-1, 70000, 0}));
    script.Add(Line(0, 0));
    TMemoryStream stream;
    script.SaveToStream(stream);
    TScriptLineReader reader;
    for (int pass = 0; pass < 2; ++pass) { // a second start reuses the reader
        reader.Start(stream.Bytes());
        for (int i = 0; i < script.Count(); ++i) {
            ASSERT_TRUE(reader.Next()) << i;
            const TNoxEventScriptLine& want = script.Lines(i);
            EXPECT_EQ(reader.Line().Code, want.Code);
            EXPECT_EQ(reader.Line().Indent, want.Indent);
            EXPECT_EQ(reader.Line().Text, want.Text);
            EXPECT_EQ(reader.Line().Params(), want.Params());
        }
        EXPECT_FALSE(reader.Next());
    }
    TBytes cut = stream.Bytes();
    cut.pop_back();
    reader.Start(cut);
    for (int i = 0; i + 1 < script.Count(); ++i) ASSERT_TRUE(reader.Next());
    EXPECT_THROW(reader.Next(), EReadError);
}

// Records read while the scripts are kept as bytes carry the bytes and no lines; the
// scope ends with its object and nests.
TEST(ScriptLineReader, ScriptsKeptAsBytesOnlyInTheirScope) {
    TNoxEventPageItem page;
    page.Script.Add(Line(10150, 0, {}, {0, 7}));
    TMemoryStream stream;
    page.SaveToStream(stream);
    const TBytes bytes = page.ScriptBytes;
    const auto load = [&] {
        TNoxEventPageItem copy;
        stream.Seek(0);
        copy.LoadFromStream(stream);
        return copy.Script.Count();
    };
    EXPECT_EQ(load(), page.Script.Count());
    {
        TScriptsKeptAsBytes outer;
        {
            TScriptsKeptAsBytes inner;
            EXPECT_TRUE(TScriptsKeptAsBytes::Active());
        }
        EXPECT_TRUE(TScriptsKeptAsBytes::Active());
        TNoxEventPageItem copy;
        EXPECT_EQ(copy.Script.Count(), 0);
        stream.Seek(0);
        copy.LoadFromStream(stream);
        EXPECT_EQ(copy.Script.Count(), 0);
        EXPECT_EQ(copy.ScriptBytes, bytes);
        EXPECT_EQ(copy.ScriptSize, int32_t(bytes.size()));
    }
    EXPECT_FALSE(TScriptsKeptAsBytes::Active());
    EXPECT_EQ(load(), page.Script.Count());
}

TEST(EventItem, PagesComeFromTheDataOrFromClear) {
    TNoxEventItem e;
    e.Pages.GetOrAdd(2);
    e.LoadFromBytes(FromHex("01 01 45 00"));
    ASSERT_EQ(e.Pages.Count(), 1);
    EXPECT_EQ(e.Pages.Items(0)->Id, 1);

    // Pages 2 and 3, each an empty record.
    e.LoadFromBytes(FromHex("05 05 02 02 00 03 00 00"));
    ASSERT_EQ(e.Pages.Count(), 2);
    EXPECT_EQ(e.Pages.Items(0)->Id, 2);
    EXPECT_EQ(e.Pages.Items(1)->Id, 3);
    EXPECT_EQ(ScriptHex(e.Pages.Items(1)->Script), "00 00 00 00");
    EXPECT_EQ(e.Pages.Items(1)->CharDirection, 2);
}

TEST(EventItem, CaptionAndLookups) {
    TNoxEvent events;
    TNoxEventItem& e = events.GetOrAdd(7);
    EXPECT_EQ(e.Caption(), "0007");
    e.Name = "Door";
    EXPECT_EQ(e.Caption(), "0007:Door");

    TScopedApplicationTag off(0);
    try {
        events.GetById(8);
        ADD_FAILURE();
    } catch (const ECatalogLookupError& x) {
        EXPECT_STREQ(x.what(), "指定了无效的事件。");
    }
    try {
        e.Pages.GetById(2);
        ADD_FAILURE();
    } catch (const ECatalogLookupError& x) {
        EXPECT_STREQ(x.what(), "指定了无效的事件页。");
    }
    EXPECT_EQ(e.Pages.GetById(1), e.Pages.Items(0));
}

namespace {

// What a record read leaves, seen from outside: the script as it lies in memory (bytes,
// stored size, lines), the pages of an event, and the record's stream.
struct TReadResult {
    bool Failed = false;
    std::string Script;
    std::string Bytes;
    int32_t Size = 0;
    int Pages = -1;
    std::string Stream;
    bool operator==(const TReadResult&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TReadResult& r) {
    return out << (r.Failed ? "failed" : "read") << ", script [" << r.Script << "], bytes [" << r.Bytes << "], size "
               << r.Size << ", pages " << r.Pages << ", stream [" << r.Stream << "]";
}

TReadResult ResultOf(TNoxBaseEventPageItem& page, bool failed) {
    TReadResult r;
    r.Failed = failed;
    r.Script = ScriptHex(page.Script);
    r.Bytes = ToHex(page.ScriptBytes);
    r.Size = page.ScriptSize;
    r.Stream = ToHex(std::as_const(page).SaveToBytes());
    return r;
}

TReadResult ResultOf(TNoxEventItem& event, bool failed) {
    TReadResult r;
    r.Failed = failed;
    r.Pages = event.Pages.Count();
    if (TNoxEventPageItem* first = event.Pages.Items(0)) r = ResultOf(*first, failed), r.Pages = event.Pages.Count();
    r.Stream = ToHex(std::as_const(event).SaveToBytes());
    return r;
}

// Reads the bytes into the record and answers what the read left, also when it fails.
template <class TRecord>
TReadResult ReadInto(TRecord& record, const TBytes& bytes) {
    try {
        record.LoadFromBytes(bytes);
    } catch (const EReadError&) {
        return ResultOf(record, true);
    }
    return ResultOf(record, false);
}

// A record made for reading (what a list makes for each entry it reads) must end every
// read, whole or failed, as a record constructed the usual way and then read; so must
// the entry of a list read of the same record.
template <class TRecord, class TList>
void ExpectReadsAsAClearedRecord(const std::vector<std::string>& streams) {
    for (const std::string& hex : streams) {
        SCOPED_TRACE(hex);
        const TBytes bytes = FromHex(hex);
        TRecord usual;
        const TReadResult want = ReadInto(usual, bytes);
        TRecord madeForReading{TMadeForReading{}};
        EXPECT_EQ(ReadInto(madeForReading, bytes), want);

        // The list stream of entry 3 holding the record.
        TBytes list = FromHex("01 03");
        list.insert(list.end(), bytes.begin(), bytes.end());
        TList entries;
        TMemoryStream in(list);
        if (want.Failed) {
            EXPECT_THROW(entries.LoadFromStream(in), EReadError);
            continue;
        }
        entries.LoadFromStream(in);
        ASSERT_EQ(entries.Count(), 1);
        EXPECT_EQ(entries.Items(0)->Id, 3);
        EXPECT_EQ(ResultOf(*entries.Items(0), false), want);
    }
}

// Streams of a record with a script whose size and bytes chunks are SS and BB.
std::vector<std::string> ScriptRecordStreams(const std::string& sizeId, const std::string& bytesId) {
    const std::vector<std::string> shapes = {
        "00",                                                 // no chunks: the script of Clear
        "BB 00  00",                                          // script bytes that hold nothing
        "SS 01 28  BB 04 00 00 00 00  00",                    // a stored size that disagrees with the bytes
        "BB 11 " + std::string(kHiLine) + " 00 00 00 00  00", // two lines
        "SS 01 07  BB 07 00 00 00 00 CE 7E 01  00",           // bytes that end inside a line
        "SS 01 04  00",                                       // a size without bytes
        "SS 05 04",                                           // a chunk longer than the bytes
        "BB 04 00 00 00 00  BB 09 00",                        // fails after the bytes were read
        "BB 04 00 00 00 00  BB 00  00",                       // the bytes read twice
    };
    std::vector<std::string> streams;
    for (std::string s : shapes) {
        for (size_t at; (at = s.find("SS")) != std::string::npos;) s.replace(at, 2, sizeId);
        for (size_t at; (at = s.find("BB")) != std::string::npos;) s.replace(at, 2, bytesId);
        streams.push_back(s);
    }
    return streams;
}

} // namespace

TEST(MadeForReading, PagesOfEveryKindReadAsClearedPages) {
    ExpectReadsAsAClearedRecord<TNoxEventPageItem, TNoxEventPage>(ScriptRecordStreams("33", "34"));
    ExpectReadsAsAClearedRecord<TNoxCommonEventItem, TNoxCommonEvent>(ScriptRecordStreams("15", "16"));
    ExpectReadsAsAClearedRecord<TNoxBattleEventPageItem, TNoxBattleEventPage>(ScriptRecordStreams("0B", "0C"));
}

TEST(MadeForReading, EventsReadAsClearedEvents) {
    TNoxEventItem full;
    full.Name = "E";
    full.Pages.GetOrAdd(2).Assign(*PageWithHiLine());
    const std::string fullHex = ToHex(full.SaveToBytes());
    ExpectReadsAsAClearedRecord<TNoxEventItem, TNoxEvent>({
        "00",                                         // no page list: the first page of Clear
        "01 01 45  00",                               // a name only
        "05 05 02 02 00 03 00 00",                    // pages 2 and 3 of no chunks
        "05 01 00  00",                               // a page list of no pages
        fullHex,                                      // a saved event
        "01 05 41  00",                               // fails before the page list
        "05 04 01 01 33 05",                          // fails inside the page list
        "05 05 01 01 34 00 00  01 05 41",             // fails after the page list
        "05 0B 01 01 34 07 00 00 00 00 CE 7E 01  00", // script bytes that end inside a line
    });
}

TEST(MadeForReading, ScriptsKeptAsBytesGiveNoLines) {
    TScriptsKeptAsBytes bytesOnly;
    ExpectReadsAsAClearedRecord<TNoxEventPageItem, TNoxEventPage>(ScriptRecordStreams("33", "34"));
    ExpectReadsAsAClearedRecord<TNoxEventItem, TNoxEvent>({"00", "05 05 02 02 00 03 00 00", "01 05 41  00"});
}
