// Fuzzes the database reader: any bytes must either load or raise EReadError, never
// crash, hang or allocate without bound. What loads must save, and that save must load
// and save again to the same bytes. Every record is written from its fields (battle
// animations otherwise write back the bytes they were read from), and the save counter,
// which every save raises, is put back before each save.
//
// The battle animation table keeps the entries it holds when it is read (to reuse their
// kept bytes) and matches them to the stream by count, not by id, so an entry whose id
// the stream does not name stays behind. Each load here starts from an empty animation
// table, so the comparison checks the reader and the writer and not that rule.
#include "FuzzSeeds.h"
#include "SampleDataBase.h"
#include "ZEV_RT/DataBaseObj.h"

#include <cstdlib>

namespace {

using namespace zev;

TBytes SaveFromFields(TNoxDataBase& db) {
    for (auto& a : db.Animation) static_cast<TNoxAnimationItem&>(*a).Changed = true;
    db.System.SaveCount = 0;
    TMemoryStream s;
    db.SaveToStream(s);
    return s.TakeBytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TNoxDataBase db;
    TMemoryStream in(data, size);
    try {
        db.LoadFromStream(in);
    } catch (const EReadError&) {
        return 0;
    }
    TBytes first = SaveFromFields(db);
    TNoxDataBase again;
    TMemoryStream in2(first);
    again.LoadFromStream(in2);
    if (SaveFromFields(again) != first) std::abort();
    return 0;
}

// The database of a new project and a small one with every table filled.
TFuzzSeeds ZevFuzzSeeds() {
    TFuzzSeeds seeds;
    TNoxDataBase fresh;
    TMemoryStream s;
    fresh.SaveToStream(s);
    seeds.push_back(s.Bytes());
    TNoxDataBase filled;
    zevbench::FillSampleDataBase(filled, 3);
    TMemoryStream f;
    filled.SaveToStream(f);
    seeds.push_back(f.Bytes());
    return seeds;
}
