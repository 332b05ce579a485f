/*
 * Turns records and lists of records into a stream of tagged chunks and back, driven by the field
 * table of the record. Saving walks the rows in order, leaves out values that equal their default
 * and closes with a 0; loading clears the record, reads chunks until that 0 and lets the table say
 * where the bytes go. Lists hold their items in ascending id order, which the lookups depend on,
 * and nest through the same load and save calls. The clipboard functions put those streams behind
 * a small header and check a block before they change anything.
 */
#include "ZEV_RT/Catalog.h"

#include "platform/Application.h"
#include "platform/BusyCursor.h"
#include "platform/Clipboard.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <utility>

namespace zev {

// ---------------------------------------------------------------- counted arrays

void TCountedArrayBase::Normalize() {
    // With two-byte elements, a count of 4 and 5 bytes, have is 5 / 2 = 2, so the count drops to 2
    // and the buffer to 4 bytes. Bytes beyond the count are cut off as well.
    if (FCount < 0) FCount = 0;
    size_t have = FBytes.size() / static_cast<size_t>(FElemSize);
    if (static_cast<size_t>(FCount) > have) FCount = static_cast<int32_t>(have);
    FBytes.resize(static_cast<size_t>(FCount) * static_cast<size_t>(FElemSize));
}

// Works out the stored length without changing the array, so a const save can use it. With default
// 2, the elements 3, 2, 5, 2, 2 give 3, because only the defaults at the end are dropped; a limit
// of 2 then lowers that to 2.
int32_t TCountedArrayBase::TrimmedCount(int32_t limit) const {
    const size_t elem = static_cast<size_t>(FElemSize);
    size_t n = std::min(static_cast<size_t>(std::max(FCount, 0)), FBytes.size() / elem);
    auto isDefault = [&](size_t i) {
        const uint8_t* p = FBytes.data() + i * elem;
        // The default is compared low byte first, as the element lies in the buffer. At most two
        // bytes are looked at, which fits element sizes 1 and 2.
        return p[0] == static_cast<uint8_t>(FDefaultBits) &&
               (elem == 1 || p[1] == static_cast<uint8_t>(FDefaultBits >> 8));
    };
    while (n > 0 && isDefault(n - 1)) --n;
    if (limit < 0) limit = 0;
    return static_cast<int32_t>(std::min(n, static_cast<size_t>(limit)));
}

void TCountedArrayBase::CutTo(int32_t limit) {
    const int32_t n = TrimmedCount(limit);
    if (n == FCount) return;
    FCount = n;
    FBytes.resize(static_cast<size_t>(n) * static_cast<size_t>(FElemSize));
}

// ---------------------------------------------------------------- records

const TFieldDef* TCatalogBaseItem::FindRow(int id) const {
    TFieldTable rows = Fields();
    // A binary search, so the table's rows must be in ascending id order; a row out of place might
    // not be found and its field would then be skipped.
    auto it =
        std::lower_bound(rows.begin(), rows.end(), id, [](const TFieldDef& row, int key) { return row.Id < key; });
    if (it == rows.end() || it->Id != id) return nullptr;
    return &*it;
}

namespace {
// The part of a field's descriptor that a plain field (not a counted array) takes
// straight from its table row; shared by the reader's and the writer's descriptors.
template <class TDescriptor, class TData>
void DescribePlainField(const TFieldDef& row, TData* p, TDescriptor& v) {
    v.DataType = row.Type;
    v.Data = p;
    v.Size = row.Size;
    v.DefaultInt = row.DefaultInt;
    v.DefaultByte = row.DefaultByte;
    v.DefaultDouble = row.DefaultDouble;
    v.OmitEmpty = row.OmitEmpty;
}
} // namespace

void TCatalogBaseItem::DescribeFromRow(const TFieldDef& row, TCatalogVarData& v) {
    // Returning with v untouched leaves the cdtNone that the loader put there, so a chunk that
    // nothing else describes is skipped.
    if (row.FieldKind == TFieldDef::Custom) return;
    void* p = row.Access(*this);
    switch (row.FieldKind) {
    case TFieldDef::ArrayCount:
        // The count and the bytes of a counted array are two rows over the same object. The cast
        // from void* holds only if the accessors of both rows return the TCountedArrayBase itself.
        v.DefineInteger(&static_cast<TCountedArrayBase*>(p)->CountField(), row.DefaultInt);
        return;
    case TFieldDef::ArrayBytes: {
        auto* a = static_cast<TCountedArrayBase*>(p);
        v.Define(cdtSized, &a->Bytes(), static_cast<int32_t>(a->Bytes().size()));
        return;
    }
    default: break;
    }
    DescribePlainField(row, p, v);
    if (row.Type == cdtSized) v.Size = static_cast<int32_t>(static_cast<std::vector<uint8_t>*>(p)->size());
}

void TCatalogBaseItem::ViewFromRow(const TFieldDef& row, TCatalogFieldView& v) const {
    if (row.FieldKind == TFieldDef::Custom) return;
    const void* p = row.View(*this);
    switch (row.FieldKind) {
    case TFieldDef::ArrayCount: {
        auto* a = static_cast<const TCountedArrayBase*>(p);
        if (row.CutLimit) {
            // The count as stored: the array cut to its table.
            v.ScratchInt = a->TrimmedCount(row.CutLimit());
            // The trimmed count exists nowhere in the record, so it is kept in the view and v.Data
            // points into that same view. The pointer is good only as long as this view is.
            v.DefineInteger(&v.ScratchInt, row.DefaultInt);
        } else {
            v.DefineInteger(&a->CountField(), row.DefaultInt);
        }
        return;
    }
    case TFieldDef::ArrayBytes: {
        auto* a = static_cast<const TCountedArrayBase*>(p);
        size_t n = a->Bytes().size();
        // Uses the same trimmed count as the ArrayCount row, so that stored count and stored bytes
        // agree. Ten two-byte elements trimmed to 4 give min(20, 4 * 2) = 8 bytes.
        if (row.CutLimit)
            n = std::min(n,
                         static_cast<size_t>(a->TrimmedCount(row.CutLimit())) * static_cast<size_t>(a->ElementSize()));
        v.Define(cdtSized, &a->Bytes(), static_cast<int32_t>(n));
        return;
    }
    default: break;
    }
    DescribePlainField(row, p, v);
    // Loading first sets the field to its Init value, while saving leaves out a value equal to its
    // Default. Where the two differ, a left-out value would come back wrong: with Default 0 and
    // Init 5, a saved 0 would load as 5. Such fields are therefore written whatever they hold.
    v.AlwaysWrite = (row.Type == cdtInteger && row.InitInt != row.DefaultInt) ||
                    (row.Type == cdtByte && row.InitByte != row.DefaultByte);
    if (row.Type == cdtSized) v.Size = static_cast<int32_t>(static_cast<const std::vector<uint8_t>*>(p)->size());
}

namespace {
// The row a describe call uses: the guessed row when it is the id's row of the record's
// own table, else the table's row of the id.
template <class TView>
const TFieldDef* RowOf(const TCatalogBaseItem& record, int id, const TView& v,
                       const TFieldDef* (*find)(const TCatalogBaseItem&, int)) {
    const TFieldDef* row = v.Row;
    if (!row || row->Id != id) return find(record, id);
    TFieldTable rows = record.Fields();
    // The guessed row may belong to a different record's table and still carry the same id, so its
    // address must lie within this table. std::less gives a total order even for pointers into
    // different arrays, which the plain < operator does not promise.
    std::less<const TFieldDef*> before;
    if (before(row, rows.data()) || !before(row, rows.data() + rows.size())) return find(record, id);
    return row;
}
} // namespace

void TCatalogBaseItem::DescribeField(int id, TCatalogVarData& v) {
    const TFieldDef* row = RowOf(*this, id, v, [](const TCatalogBaseItem& r, int key) { return r.FindRow(key); });
    if (row) DescribeFromRow(*row, v);
}

void TCatalogBaseItem::DescribeStoredField(int id, TCatalogFieldView& v) const {
    const TFieldDef* row = RowOf(*this, id, v, [](const TCatalogBaseItem& r, int key) { return r.FindRow(key); });
    if (row) ViewFromRow(*row, v);
}

// Gives the fields their Init values, which need not be the defaults the writer leaves out. The
// ArrayCount row empties both count and buffer, so the ArrayBytes row has nothing left to do.
// Lists and nested records clear themselves in turn.
void TCatalogBaseItem::Clear() {
    for (const TFieldDef& row : Fields()) {
        if (row.FieldKind == TFieldDef::Custom) continue;
        void* p = row.Access(*this);
        if (row.FieldKind == TFieldDef::ArrayCount) {
            auto* a = static_cast<TCountedArrayBase*>(p);
            a->CountField() = 0;
            a->Bytes().clear();
            continue;
        }
        if (row.FieldKind == TFieldDef::ArrayBytes) continue;
        switch (row.Type) {
        case cdtInteger: *static_cast<int32_t*>(p) = row.InitInt; break;
        case cdtByte: *static_cast<uint8_t*>(p) = row.InitByte; break;
        case cdtDouble: *static_cast<double*>(p) = row.DefaultDouble; break;
        case cdtFixed: std::memset(p, 0, static_cast<size_t>(row.Size)); break;
        case cdtSized: static_cast<std::vector<uint8_t>*>(p)->clear(); break;
        case cdtString: static_cast<std::string*>(p)->clear(); break;
        case cdtList: static_cast<TCatalog*>(p)->Clear(); break;
        case cdtRecord: static_cast<TCatalogBaseItem*>(p)->Clear(); break;
        default: break;
        }
    }
}

// Copies by saving and loading, so only what SaveToStream writes is carried over. An array with a
// cut limit arrives trimmed, while the source keeps its full length because the const save does
// not call Saved.
void TCatalogBaseItem::Assign(const TCatalogBaseItem& source) {
    if (&source == this) return;
    TMemoryStream s;
    source.SaveToStream(s);
    s.Seek(0);
    LoadFromStream(s);
}

namespace {
// The row of a chunk id, searched from the row after the previous chunk's: the writer
// emits ids in table order, so the search mostly moves forward a row or two. Ids out of
// order start it again from the first row.
const TFieldDef* NextRow(TFieldTable rows, size_t& cursor, int id) {
    // An id equal to the previous one also starts again, so a repeated chunk finds its row a
    // second time. An unknown id returns null but leaves the cursor at the next larger row, ready
    // for the ids that follow.
    if (cursor > 0 && rows[cursor - 1].Id >= id) cursor = 0;
    while (cursor < rows.size() && rows[cursor].Id < id) ++cursor;
    if (cursor < rows.size() && rows[cursor].Id == id) return &rows[cursor++];
    return nullptr;
}
} // namespace

void TCatalogBaseItem::LoadFromStream(TMemoryStream& stream) {
    // TCatalog::ReadEntries sets this flag on an entry it has just made, which needs no second
    // clearing. It is dropped at once, so that a later load into the same record does clear the
    // old values.
    if (FJustCreated) FJustCreated = false;
    else Clear();
    const TFieldTable rows = Fields();
    size_t cursor = 0;
    TCatalogVarData v;
    for (;;) {
        // A chunk is an id, a length and that many bytes; an id of 0 ends the record.
        int32_t id = ReadVarInt(stream);
        if (id == 0) break;
        int32_t length = ReadVarInt(stream);
        // A chunk longer than what is left is a damaged stream: refuse it before
        // anything is allocated for it.
        if (length < 0 || static_cast<size_t>(length) > stream.Remaining()) throw EReadError();
        size_t p = stream.Position();
        size_t n = static_cast<size_t>(length);
        // v is reused for every chunk. Without this reset, an id that has no row would keep the
        // type and pointer of the chunk before it, and its bytes would overwrite that field.
        v.DataType = cdtNone;
        v.AlwaysWrite = false;
        v.Row = NextRow(rows, cursor, id);
        DescribeField(id, v);
        switch (v.DataType) {
        case cdtInteger: *static_cast<int32_t*>(v.Data) = ReadVarInt(stream); break;
        case cdtFixed:
        case cdtByte:
        case cdtDouble:
            // A chunk of another size than the field is not read in part; the field keeps the
            // value that Clear gave it.
            if (v.Size >= 0 && n == static_cast<size_t>(v.Size)) stream.ReadBuffer(v.Data, n);
            break;
        case cdtSized: {
            // n was checked against the bytes that remain.
            auto* buf = static_cast<std::vector<uint8_t>*>(v.Data);
            if (n) buf->assign(stream.Data() + p, stream.Data() + p + n);
            else buf->clear();
            break;
        }
        case cdtString: {
            auto* str = static_cast<std::string*>(v.Data);
            if (n) str->assign(reinterpret_cast<const char*>(stream.Data() + p), n);
            else str->clear();
            break;
        }
        case cdtList: static_cast<TCatalog*>(v.Data)->LoadFromStream(stream); break;
        case cdtRecord: static_cast<TCatalogBaseItem*>(v.Data)->LoadFromStream(stream); break;
        default: break;
        }
        // Goes to the end of the chunk however much of it was consumed. Unknown ids, chunks of the
        // wrong size, and the sized and string cases, which copy straight from the buffer, all
        // rely on this to reach the next id.
        stream.Seek(p + n);
    }
    // Counted arrays: make count and buffer agree (a damaged file may disagree).
    for (const TFieldDef& row : rows)
        if (row.FieldKind == TFieldDef::ArrayCount) static_cast<TCountedArrayBase*>(row.Access(*this))->Normalize();
    // Comes after the counts and buffers were made to agree, and is not reached when a read
    // throws.
    Loaded();
}

void TCatalogBaseItem::SaveToStream(TMemoryStream& stream) const {
    TCatalogFieldView v;
    for (const TFieldDef& row : Fields()) {
        v.DataType = cdtNone;
        v.AlwaysWrite = false;
        v.Row = &row;
        DescribeStoredField(row.Id, v);
        // Whether a field is left out must be settled before its id is written. A skipped field
        // costs no bytes, since Clear restores its value on load; fixed blocks, sized buffers,
        // lists and nested records are written even when empty.
        switch (v.DataType) {
        case cdtNone: continue;
        case cdtInteger:
            if (!v.AlwaysWrite && *static_cast<const int32_t*>(v.Data) == v.DefaultInt) continue;
            break;
        case cdtByte:
            if (!v.AlwaysWrite && *static_cast<const uint8_t*>(v.Data) == v.DefaultByte) continue;
            break;
        case cdtDouble:
            if (*static_cast<const double*>(v.Data) == v.DefaultDouble) continue;
            break;
        case cdtString:
            if (v.OmitEmpty && static_cast<const std::string*>(v.Data)->empty()) continue;
            break;
        default: break;
        }
        WriteVarInt(stream, row.Id);
        switch (v.DataType) {
        case cdtInteger: WriteVarInt(stream, *static_cast<const int32_t*>(v.Data), true); break;
        case cdtFixed:
        case cdtByte:
        case cdtDouble:
            WriteVarInt(stream, v.Size);
            stream.WriteBuffer(v.Data, static_cast<size_t>(v.Size));
            break;
        case cdtSized: {
            auto* buf = static_cast<const std::vector<uint8_t>*>(v.Data);
            // v.Size can be smaller than the buffer, when ViewFromRow has cut the array to its
            // table, so the smaller of the two is written.
            size_t n = std::min(buf->size(), static_cast<size_t>(std::max(v.Size, 0)));
            WriteVarInt(stream, static_cast<int32_t>(n));
            stream.WriteBuffer(buf->data(), n);
            break;
        }
        case cdtString: {
            auto* str = static_cast<const std::string*>(v.Data);
            WriteVarString(stream, *str);
            break;
        }
        case cdtList:
            WriteLengthPrefixed(stream, [&] { static_cast<const TCatalog*>(v.Data)->SaveToStream(stream); });
            break;
        case cdtRecord:
            WriteLengthPrefixed(stream, [&] { static_cast<const TCatalogBaseItem*>(v.Data)->SaveToStream(stream); });
            break;
        default: break;
        }
    }
    // Entries of a list carry no length of their own, so this 0 is the only mark of where one
    // record ends and the next begins.
    WriteVarInt(stream, 0);
}

void TCatalogBaseItem::Saved() {
    for (const TFieldDef& row : Fields())
        if (row.FieldKind == TFieldDef::ArrayCount && row.CutLimit)
            static_cast<TCountedArrayBase*>(row.Access(*this))->CutTo(row.CutLimit());
}

// Brings the record in memory to the form a save writes, by cutting its own arrays and then going
// down into nested lists and records. Call it after the bytes are made, as SaveToBytes does.
void TCatalogBaseItem::KeepStoredForm() {
    Saved();
    for (const TFieldDef& row : Fields()) {
        if (row.FieldKind != TFieldDef::Plain) continue;
        if (row.Type == cdtList) static_cast<TCatalog*>(row.Access(*this))->KeepStoredForm();
        else if (row.Type == cdtRecord) static_cast<TCatalogBaseItem*>(row.Access(*this))->KeepStoredForm();
    }
}

TBytes TCatalogBaseItem::SaveToBytes() const {
    TMemoryStream s;
    SaveToStream(s);
    return s.TakeBytes();
}

TBytes TCatalogBaseItem::SaveToBytes() {
    // Overload choice follows constness: a non-const record gets this version and has its arrays
    // cut after the save, a const one stays as it is. Without as_const this line would call itself
    // without end.
    TBytes bytes = std::as_const(*this).SaveToBytes();
    KeepStoredForm();
    return bytes;
}

void TCatalogBaseItem::LoadFromBytes(const TBytes& bytes) {
    TMemoryStream s(bytes);
    LoadFromStream(s);
}

bool TCatalogBaseItem::PasteFromClipboard(int format) {
    std::optional<TBytes> block = Clipboard().Get(format);
    if (!block) return false;
    TMemoryStream streams;
    int32_t count = 0;
    if (!ParseClipboardBlock(*block, streams, count)) return false;
    // All or nothing: a record that does not read is put back as it was stored.
    const TBytes before = std::as_const(*this).SaveToBytes();
    // The backup above goes through the const overload, so taking it does not cut this record's
    // arrays. One record is read from the block, whatever count it states.
    try {
        LoadFromStream(streams);
    } catch (const Exception&) {
        // The failed load had already cleared the record and may have filled some of its fields,
        // so the whole backup is loaded over it.
        LoadFromBytes(before);
        return false;
    }
    return true;
}

void TCatalogBaseItem::CopyToClipboard(int format) const {
    Clipboard().Put(format, MakeClipboardBlock(SaveToBytes(), 1));
}

void TCatalogItem::Clear() {
    Name.clear();
    TCatalogBaseItem::Clear();
}

// Id 7 with the name Map gives 0007:Map, and without a name just 0007. Larger ids are not cut:
// 12345 stays 12345. The longest 32-bit value takes 11 characters, which fits the buffer.
std::string FormatIdCaption(int32_t id, const std::string& name) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.4d", id);
    if (name.empty()) return buf;
    return std::string(buf) + ":" + name;
}

std::string TCatalogItem::Caption() const { return FormatIdCaption(Id, Name); }

// ---------------------------------------------------------------- clipboard blocks

TBytes MakeClipboardBlock(const TBytes& streams, int32_t count) {
    // The block is the byte size of the streams, the record count, then the streams;
    // ParseClipboardBlock depends on this order.
    TMemoryStream s;
    s.WriteInt32(static_cast<int32_t>(streams.size()));
    s.WriteInt32(count);
    s.WriteBytes(streams);
    return s.TakeBytes();
}

bool ParseClipboardBlock(const TBytes& block, TMemoryStream& streams, int32_t& count) {
    if (block.size() < 8) return false;
    TMemoryStream head(block.data(), 8);
    int32_t size = head.ReadInt32();
    count = head.ReadInt32();
    // Any program can put data under our format numbers: trust nothing it states.
    if (size < 0 || static_cast<size_t>(size) > block.size() - 8) return false;
    // A record takes at least one byte, its closing 0, so a count above the size cannot be true.
    // This also bounds the loops that run over count.
    if (count < 0 || count > size) return false;
    streams = TMemoryStream(block.data() + 8, static_cast<size_t>(size));
    return true;
}

// ---------------------------------------------------------------- lists

void CatalogLookupFailed(const char* message) {
    // In editor mode this returns, so a caller must still have something to answer after the call.
    if (IsEditorMode()) return;
    throw ECatalogLookupError(message);
}

// Takes a position, not an id. A negative index throws, while one past the end answers null, which
// callers have to check.
TCatalogItem* TCatalog::Items(long index) const {
    if (index < 0) throw EListError(index);
    if (static_cast<size_t>(index) >= FItems.size()) return nullptr;
    return FItems[static_cast<size_t>(index)].get();
}

TCatalogItem* TCatalog::Find(int32_t id) const {
    if (FItems.empty()) return nullptr;
    if (id > FItems.back()->Id) return nullptr;
    // In a dense table id n sits at position n - 1, so id 7 is found at position 6 without a
    // search. In a list with ids 0, 1, 2, position 0 holds id 0, so a request for id 1 fails this
    // test and goes on to the binary search.
    if (id >= 1 && static_cast<size_t>(id) <= FItems.size() && FItems[static_cast<size_t>(id) - 1]->Id == id)
        return FItems[static_cast<size_t>(id) - 1].get();
    // Ids with gaps, or starting at 0 like the map tree's: the list is in id order.
    const size_t pos = LowerBound(id);
    return pos < FItems.size() && FItems[pos]->Id == id ? FItems[pos].get() : nullptr;
}

size_t TCatalog::LowerBound(int32_t id) const {
    auto it = std::lower_bound(FItems.begin(), FItems.end(), id,
                               [](const std::unique_ptr<TCatalogItem>& a, int32_t key) { return a->Id < key; });
    return static_cast<size_t>(it - FItems.begin());
}

std::unique_ptr<TCatalogItem> TCatalog::NewItem(int32_t id) const {
    std::unique_ptr<TCatalogItem> item = FFactory();
    item->SetId(id);
    return item;
}

TCatalogItem& TCatalog::GetOrAdd(int32_t id) {
    if (TCatalogItem* found = Find(id)) return *found;
    size_t pos = LowerBound(id);
    // The vector holds pointers, so an insertion moves only those, and references to other items
    // stay valid.
    auto it = FItems.insert(FItems.begin() + static_cast<std::ptrdiff_t>(pos), NewItem(id));
    return **it;
}

TCatalogItem& TCatalog::Append() {
    int32_t id = FItems.empty() ? 1 : FItems.back()->Id + 1;
    FItems.push_back(NewItem(id));
    return *FItems.back();
}

TCatalogItem& TCatalog::InsertAt(int32_t id) {
    size_t pos = LowerBound(id);
    if (pos == FItems.size()) {
        FItems.push_back(NewItem(id));
        return *FItems.back();
    }
    // The followers move up before the new item goes in, so that it keeps the id asked for.
    // InsertAt(2) on ids 1, 2, 3 turns 2 and 3 into 3 and 4 and leaves 1, 2, 3, 4.
    for (size_t i = pos; i < FItems.size(); ++i) FItems[i]->SetId(FItems[i]->Id + 1);
    auto it = FItems.insert(FItems.begin() + static_cast<std::ptrdiff_t>(pos), NewItem(id));
    return **it;
}

void TCatalog::Delete(int32_t id) {
    for (auto it = FItems.begin(); it != FItems.end(); ++it)
        if ((*it)->Id == id) {
            FItems.erase(it);
            return;
        }
}

void TCatalog::RemoveAt(int32_t id) {
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i]->Id == id) {
            FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(i));
            // After the erase, position i holds the first follower, so the renumbering starts
            // there. From ids 1, 2, 3, RemoveAt(2) leaves 1, 2, where Delete(2) would leave 1, 3.
            for (size_t j = i; j < FItems.size(); ++j) FItems[j]->SetId(FItems[j]->Id - 1);
            return;
        }
}

void TCatalog::Sort(const std::function<int(const TCatalogItem&, const TCatalogItem&)>& compare) {
    std::stable_sort(FItems.begin(), FItems.end(),
                     [&](const std::unique_ptr<TCatalogItem>& a, const std::unique_ptr<TCatalogItem>& b) {
                         return compare(*a, *b) < 0;
                     });
    // Ids are given out again by position, because the lookups need them ascending. Anything that
    // refers to an item by its old id is not updated here.
    for (size_t i = 0; i < FItems.size(); ++i) FItems[i]->SetId(static_cast<int32_t>(i + 1));
}

void TCatalog::Exchange(long a, long b) {
    for (long i : {a, b})
        if (i < 0 || static_cast<size_t>(i) >= FItems.size()) throw EListError(i);
    if (a == b) return;
    auto& x = FItems[static_cast<size_t>(a)];
    auto& y = FItems[static_cast<size_t>(b)];
    const int32_t idA = x->Id, idB = y->Id;
    // x and y are references to the two slots, so after the swap x is the item that came from b.
    // Giving it idA keeps the ids with the positions: only the contents trade places.
    std::swap(x, y);
    x->SetId(idA);
    y->SetId(idB);
}

void TCatalog::Reset(int count) {
    Clear();
    FItems.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int id = 1; id <= count; ++id) FItems.push_back(NewItem(id));
}

bool TCatalog::Resize(int count) {
    TBusyCursor busy;
    // Takes the ids to be 1..Count. Growing from 3 to 5 adds ids 4 and 5, and shrinking from 5 to
    // 3 deletes those two.
    int have = Count();
    if (have < count)
        for (int id = have + 1; id <= count; ++id) GetOrAdd(id);
    else if (count < have)
        for (int id = count + 1; id <= have; ++id) Delete(id);
    return true;
}

int TCatalog::IndexOf(const TCatalogItem* item) const {
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].get() == item) return static_cast<int>(i);
    return -1;
}

void TCatalog::LoadItemFromStream(int index, TMemoryStream& stream) {
    TCatalogItem* item = Items(index);
    if (!item) throw EListError(index);
    item->LoadFromStream(stream);
}

void TCatalog::SaveItemToStream(int index, TMemoryStream& stream) const {
    TCatalogItem* item = Items(index);
    if (!item) throw EListError(index);
    item->SaveToStream(stream);
}

void TCatalog::Assign(const TCatalog& source) {
    if (&source == this) return;
    Clear();
    for (auto& item : source.FItems) GetOrAdd(item->Id).Assign(*item);
}

void TCatalog::ReadEntries(TMemoryStream& stream, std::vector<int32_t>* idsRead) {
    // Merges into what the list holds: an entry whose id is present is loaded over, any other is
    // added. A caller that wants a replacement clears first, as LoadFromStream does. With 19 bytes
    // left, at most 19 / 2 = 9 entries are accepted.
    const int32_t count = ReadVarInt(stream);
    // Every entry takes at least two bytes (its id and the record terminator), and no
    // list holds more entries than its ids allow: refuse a larger count before anything
    // is allocated for it.
    if (count > MaxCount() || (count > 0 && static_cast<size_t>(count) > stream.Remaining() / 2)) throw EReadError();
    // The items by id, built once the ids stop arriving in ascending order after the
    // items the list held (then the items are sorted once at the end).
    std::unordered_map<int32_t, TCatalogItem*> byId;
    bool ordered = true;
    auto index = [&] {
        byId.reserve(FItems.size() + static_cast<size_t>(std::max(count, 0)));
        for (auto& item : FItems) byId.emplace(item->Id, item.get());
        ordered = false;
    };
    if (count > 0) FItems.reserve(FItems.size() + static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        const int32_t id = ReadVarInt(stream);
        if (idsRead) idsRead->push_back(id);
        TCatalogItem* item = nullptr;
        // While ids ascend, one above the last cannot be in the list, so no lookup is needed. For
        // ids 1, 2, 5, 3 the index is built at 3, since 3 <= 5. From then on the last item need
        // not hold the highest id, so this test is not used again.
        if (ordered && !FItems.empty() && id <= FItems.back()->Id) index();
        if (!ordered) {
            auto it = byId.find(id);
            if (it != byId.end()) item = it->second;
        }
        if (!item) {
            // A new, cleared entry (as written, ids ascend and it goes at the end),
            // made for the read that follows.
            FItems.push_back(FReadFactory());
            item = FItems.back().get();
            item->SetId(id);
            item->FJustCreated = true;
            // Entered so that the same id later in the stream loads into this item instead of
            // making a duplicate. The map holds item addresses, which do not change when the
            // vector grows.
            if (!ordered) byId.emplace(id, item);
        }
        item->LoadFromStream(stream);
        item->FJustCreated = false;
    }
    if (!ordered)
        std::stable_sort(FItems.begin(), FItems.end(),
                         [](const std::unique_ptr<TCatalogItem>& a, const std::unique_ptr<TCatalogItem>& b) {
                             return a->Id < b->Id;
                         });
}

void TCatalog::LoadFromStream(TMemoryStream& stream) {
    Clear();
    try {
        ReadEntries(stream, nullptr);
    } catch (...) {
        // A read that fails midway can leave a partly filled entry and, after ids out of order, an
        // unsorted list that Find could not search. The list is emptied before the error goes on.
        Clear();
        throw;
    }
}

void TCatalog::SaveToStream(TMemoryStream& stream) const {
    WriteVarInt(stream, Count());
    for (size_t i = 0; i < FItems.size(); ++i) {
        WriteVarInt(stream, FItems[i]->Id);
        SaveItemToStream(static_cast<int>(i), stream);
    }
}

void TCatalog::KeepStoredForm() {
    for (auto& item : FItems) item->KeepStoredForm();
}

int TCatalog::PasteFromClipboard(int format, int index) {
    std::optional<TBytes> block = Clipboard().Get(format);
    if (!block) return 0;
    TMemoryStream streams;
    int32_t count = 0;
    if (!ParseClipboardBlock(*block, streams, count)) return 0;
    // First every record is read into a scratch record, so that a block with a record
    // that does not read changes nothing.
    std::vector<size_t> starts;
    try {
        for (int32_t k = 0; k < count; ++k) {
            // Positions count from 0 and ids from 1: index 4 with three records targets ids 5, 6
            // and 7. Records that would pass the highest allowed id are dropped and do not count
            // as pasted.
            const long id = static_cast<long>(index) + k + 1;
            if (id > kMaxTableCount) break;
            // Records carry no length, so the place where the next one starts is known only after
            // this one has been read. The second pass seeks to these positions.
            starts.push_back(streams.Position());
            NewItem(static_cast<int32_t>(id))->LoadFromStream(streams);
        }
    } catch (const Exception&) {
        return 0;
    }
    int pasted = 0;
    for (size_t start : starts) {
        const int32_t id = index + pasted + 1;
        TCatalogItem& item = GetOrAdd(id);
        // The record goes into the entry with the target id (in a dense table that is
        // the entry at position index + k).
        streams.Seek(start);
        // The position is looked up again because in a list with gaps it is not id - 1, and
        // GetOrAdd may just have inserted the entry.
        LoadItemFromStream(IndexOf(&item), streams);
        ++pasted;
    }
    return pasted;
}

void TCatalog::CopyToClipboard(int format, int index, int count) const {
    // The sum is taken in size_t, since two large int values could overflow when added. A count of
    // 0 passes and puts an empty block on the clipboard.
    if (index < 0 || count < 0 || static_cast<size_t>(index) + static_cast<size_t>(count) > FItems.size())
        throw EListError(index + count - 1);
    TMemoryStream s;
    for (int i = 0; i < count; ++i) SaveItemToStream(index + i, s);
    Clipboard().Put(format, MakeClipboardBlock(s.Bytes(), count));
}

} // namespace zev

namespace zev {

namespace {
using FN = TFields<TCatalogNamedItem>;
// The name is stored as chunk 1; with another number here, names already saved would be skipped on
// load.
constexpr TFieldDef kNamedItemFields[] = {FN::Str<&TCatalogNamedItem::Name>(1)};
} // namespace

TFieldTable TCatalogNamedItem::Fields() const { return kNamedItemFields; }

} // namespace zev
