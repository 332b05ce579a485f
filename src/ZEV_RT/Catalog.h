#pragma once
// Records, record lists and record clipboard blocks.
//
// A record (TCatalogBaseItem) never writes bytes itself: it answers, for a field id,
// where the field lives, its type and its default (DescribeField). Each record class
// keeps that answer in a static table sorted by id (TFieldTable, built with TFields<T>);
// one generic writer and one generic reader turn the table into the chunk stream
// (id, length, body ... terminated by id 0). Fields equal to their defaults are left
// out; unknown chunks are skipped on reading.
//
// A list (TCatalog) owns records of one class, kept in ascending id order, and is
// stored as a count followed by (id, record) pairs.
#include "ZEV_RT/StreamUtils.h"
#include "platform/Exceptions.h"
#include "platform/Stream.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace zev {

enum TCatalogDataType : uint8_t {
    cdtInteger = 0, // 32-bit signed, body = varint
    cdtFixed = 1,   // Size bytes at the field's address, read only when the length matches
    cdtSized = 2,   // a byte buffer (std::vector<uint8_t>) sized by the chunk
    cdtString = 3,  // std::string (code page 936 bytes)
    cdtList = 4,    // a TCatalog held in the field
    cdtRecord = 5,  // a TCatalogBaseItem held in the field
    cdtByte = 6,    // one unsigned byte with a default
    cdtDouble = 7,  // 8-byte IEEE double with a default
    cdtNone = 8,    // no field has this id
};

class TCatalog;
class TCatalogBaseItem;
struct TFieldDef;

// The field descriptor one describe call fills: the reader's (TCatalogVarData, through
// DescribeField, with the address a chunk is read into) and the writer's
// (TCatalogFieldView, through DescribeStoredField on a const record, with the address
// of the value to write).
template <bool IsConst>
struct TCatalogVarDataOf {
    template <class T>
    using Ptr = std::conditional_t<IsConst, const T*, T*>;

    TCatalogDataType DataType = cdtNone;
    Ptr<void> Data = nullptr;
    int32_t Size = 0;
    int32_t DefaultInt = 0;
    uint8_t DefaultByte = 0;
    double DefaultDouble = 0;
    bool OmitEmpty = false;
    // Write the field even when it holds its default. Set for fields whose initial value
    // differs from their chunk default: leaving such a field out would load it back as
    // the initial value, not as the default it held.
    bool AlwaysWrite = false;
    // Storage a describe override may point Data at to write a computed value.
    int32_t ScratchInt = 0;
    // The reader's and writer's guess of the table row of the id being described (a row
    // of the described record's own table); it spares the table search when it matches.
    const TFieldDef* Row = nullptr;

    // Sets type, address and size; an integer described this way has the default
    // 2147483647, so it is written whenever it holds any other value.
    void Define(TCatalogDataType type, Ptr<void> data, int32_t size) {
        DataType = type;
        Data = data;
        Size = size;
        DefaultInt = INT32_MAX;
    }
    void DefineInteger(Ptr<int32_t> data, int32_t defaultValue) {
        DataType = cdtInteger;
        Data = data;
        Size = 0;
        DefaultInt = defaultValue;
    }
    void DefineByte(Ptr<uint8_t> data, uint8_t defaultValue) {
        DataType = cdtByte;
        Data = data;
        Size = 1;
        DefaultByte = defaultValue;
    }
    void DefineString(Ptr<std::string> data, bool omitEmpty) {
        DataType = cdtString;
        Data = data;
        Size = 0;
        OmitEmpty = omitEmpty;
    }
};

using TCatalogVarData = TCatalogVarDataOf<false>;
using TCatalogFieldView = TCatalogVarDataOf<true>;

// A per-id or per-index array kept as a count chunk plus a sized-bytes chunk
// (elements of 1 or 2 bytes, little-endian). The count and the buffer are reconciled
// after loading (the count is clamped to what the buffer holds), so nothing ever reads
// or writes past the buffer. Reads outside the array answer its default.
class TCountedArrayBase {
public:
    int32_t Count() const { return FCount; }
    // Makes the buffer agree with the count (clamping the count to the buffer).
    void Normalize();
    std::vector<uint8_t>& Bytes() { return FBytes; }
    const std::vector<uint8_t>& Bytes() const { return FBytes; }
    int32_t& CountField() { return FCount; }
    const int32_t& CountField() const { return FCount; }
    int ElementSize() const { return FElemSize; }
    // The count to store when the array is cut: the smaller of limit and the position of
    // the last entry that differs from the default.
    int32_t TrimmedCount(int32_t limit) const;
    // Cuts the array to TrimmedCount(limit) (the entries answered inside it stay).
    void CutTo(int32_t limit);

protected:
    TCountedArrayBase(int elemSize, uint16_t defaultBits) : FElemSize(elemSize), FDefaultBits(defaultBits) {}
    std::vector<uint8_t> FBytes;
    int32_t FCount = 0;
    int FElemSize;
    uint16_t FDefaultBits; // the default element as stored (the low byte first)
};

template <class TElem>
class TCountedArray : public TCountedArrayBase {
    static_assert(sizeof(TElem) == 1 || sizeof(TElem) == 2, "byte or 16-bit elements");

public:
    explicit TCountedArray(TElem defaultValue = 0)
        : TCountedArrayBase(sizeof(TElem),
                            static_cast<uint16_t>(static_cast<std::make_unsigned_t<TElem>>(defaultValue))),
          FDefault(defaultValue) {}

    TElem Default() const { return FDefault; }
    // 0-based access; outside the array the default is answered / the write ignored.
    TElem GetAt(long index) const {
        if (index < 0 || index >= FCount) return FDefault;
        if constexpr (sizeof(TElem) == 1) return static_cast<TElem>(FBytes[static_cast<size_t>(index)]);
        else {
            size_t p = static_cast<size_t>(index) * 2;
            return static_cast<TElem>(static_cast<uint16_t>(FBytes[p] | FBytes[p + 1] << 8));
        }
    }
    void SetAt(long index, TElem value) {
        if (index < 0 || index >= FCount) return;
        if constexpr (sizeof(TElem) == 1) FBytes[static_cast<size_t>(index)] = static_cast<uint8_t>(value);
        else {
            size_t p = static_cast<size_t>(index) * 2;
            uint16_t u = static_cast<uint16_t>(value);
            FBytes[p] = static_cast<uint8_t>(u);
            FBytes[p + 1] = static_cast<uint8_t>(u >> 8);
        }
    }
    // 1-based access by id.
    TElem Get(long id) const { return GetAt(id - 1); }
    void Set(long id, TElem value) { SetAt(id - 1, value); }
    // Changes the count; new entries get the fill value.
    void Resize(int32_t count, TElem fill) {
        if (count < 0) count = 0;
        int32_t old = FCount;
        FCount = count;
        FBytes.resize(static_cast<size_t>(count) * sizeof(TElem));
        for (int32_t i = old; i < count; ++i) SetAt(i, fill);
    }
    void Clear() {
        FCount = 0;
        FBytes.clear();
    }

private:
    TElem FDefault;
};

using TByteArray = TCountedArray<uint8_t>;
using TInt16Array = TCountedArray<int16_t>;

// One row of a record class's field table.
struct TFieldDef {
    enum Kind : uint8_t { Plain, ArrayCount, ArrayBytes, Custom };
    uint16_t Id = 0;
    TCatalogDataType Type = cdtNone;
    Kind FieldKind = Plain;
    bool OmitEmpty = false;
    int32_t Size = 0;
    int32_t DefaultInt = 0;
    int32_t InitInt = 0; // the value Clear gives an integer field
    uint8_t DefaultByte = 0;
    uint8_t InitByte = 0; // the value Clear gives a byte field
    double DefaultDouble = 0;
    // The field of a record, for the reader and Clear, and for the writer.
    void* (*Access)(TCatalogBaseItem&) = nullptr;
    const void* (*View)(const TCatalogBaseItem&) = nullptr;
    // For a counted array indexed by the ids of another table: that table's size. The
    // array is stored cut to TrimmedCount(CutLimit()), and a save through the record cuts
    // it in memory too.
    int32_t (*CutLimit)() = nullptr;

    // The same row with a cut limit (on both rows of a counted array).
    constexpr TFieldDef CutTo(int32_t (*limit)()) const {
        TFieldDef f = *this;
        f.CutLimit = limit;
        return f;
    }
};

using TFieldTable = std::span<const TFieldDef>;

// Builders of field-table rows for record class T (member pointers of T or its bases).
template <class T>
struct TFields {
    template <auto M>
    static void* Acc(TCatalogBaseItem& r) {
        return static_cast<void*>(&(static_cast<T&>(r).*M));
    }
    template <auto M>
    static void* AccList(TCatalogBaseItem& r) {
        return static_cast<void*>(static_cast<TCatalog*>(&(static_cast<T&>(r).*M)));
    }
    template <auto M>
    static void* AccRecord(TCatalogBaseItem& r) {
        return static_cast<void*>(static_cast<TCatalogBaseItem*>(&(static_cast<T&>(r).*M)));
    }
    template <auto M>
    static void* AccArray(TCatalogBaseItem& r) {
        return static_cast<void*>(static_cast<TCountedArrayBase*>(&(static_cast<T&>(r).*M)));
    }
    template <auto M>
    static const void* View(const TCatalogBaseItem& r) {
        return static_cast<const void*>(&(static_cast<const T&>(r).*M));
    }
    template <auto M>
    static const void* ViewList(const TCatalogBaseItem& r) {
        return static_cast<const void*>(static_cast<const TCatalog*>(&(static_cast<const T&>(r).*M)));
    }
    template <auto M>
    static const void* ViewRecord(const TCatalogBaseItem& r) {
        return static_cast<const void*>(static_cast<const TCatalogBaseItem*>(&(static_cast<const T&>(r).*M)));
    }
    template <auto M>
    static const void* ViewArray(const TCatalogBaseItem& r) {
        return static_cast<const void*>(static_cast<const TCountedArrayBase*>(&(static_cast<const T&>(r).*M)));
    }
    template <auto M>
    using MemberType = std::remove_reference_t<decltype(std::declval<T&>().*M)>;

    // Integer with a chunk default; Clear sets init (the default unless given). A field
    // whose init differs from its default is always written.
    template <auto M>
    static constexpr TFieldDef Int(int id, int32_t def = 0) {
        return Int<M>(id, def, def);
    }
    template <auto M>
    static constexpr TFieldDef Int(int id, int32_t def, int32_t init) {
        static_assert(std::is_same_v<MemberType<M>, int32_t>);
        TFieldDef f;
        f.Id = static_cast<uint16_t>(id), f.Type = cdtInteger, f.DefaultInt = def, f.InitInt = init;
        f.Access = &Acc<M>;
        f.View = &View<M>;
        return f;
    }
    // Integer that is always written (described without a default); Clear sets init.
    template <auto M>
    static constexpr TFieldDef IntAlways(int id, int32_t init = 0) {
        return Int<M>(id, INT32_MAX, init);
    }
    // Byte with a chunk default; Clear sets init (the default unless given).
    template <auto M>
    static constexpr TFieldDef Byte(int id, uint8_t def = 0) {
        return Byte<M>(id, def, def);
    }
    template <auto M>
    static constexpr TFieldDef Byte(int id, uint8_t def, uint8_t init) {
        static_assert(std::is_same_v<MemberType<M>, uint8_t>);
        TFieldDef f;
        f.Id = static_cast<uint16_t>(id), f.Type = cdtByte, f.Size = 1, f.DefaultByte = def, f.InitByte = init;
        f.Access = &Acc<M>;
        f.View = &View<M>;
        return f;
    }
    template <auto M>
    static constexpr TFieldDef Double(int id, double def = 0) {
        static_assert(std::is_same_v<MemberType<M>, double>);
        TFieldDef f;
        f.Id = static_cast<uint16_t>(id), f.Type = cdtDouble, f.Size = 8, f.DefaultDouble = def;
        f.Access = &Acc<M>;
        f.View = &View<M>;
        return f;
    }
    // Fixed bytes: the member's bytes as they lie in memory, always written; Clear zeroes them.
    template <auto M>
    static constexpr TFieldDef Fixed(int id) {
        static_assert(std::is_trivially_copyable_v<MemberType<M>>);
        TFieldDef f;
        f.Id = static_cast<uint16_t>(id), f.Type = cdtFixed, f.Size = sizeof(MemberType<M>);
        f.Access = &Acc<M>;
        f.View = &View<M>;
        return f;
    }
    // Sized bytes: a std::vector<uint8_t> sized by its chunk, always written.
    template <auto M>
    static constexpr TFieldDef Sized(int id) {
        static_assert(std::is_same_v<MemberType<M>, std::vector<uint8_t>>);
        TFieldDef f;
        f.Id = static_cast<uint16_t>(id), f.Type = cdtSized;
        f.Access = &Acc<M>;
        f.View = &View<M>;
        return f;
    }
    // String; omissible strings are left out when empty.
    template <auto M>
    static constexpr TFieldDef Str(int id, bool omitEmpty = true) {
        static_assert(std::is_same_v<MemberType<M>, std::string>);
        TFieldDef f;
        f.Id = static_cast<uint16_t>(id), f.Type = cdtString, f.OmitEmpty = omitEmpty;
        f.Access = &Acc<M>;
        f.View = &View<M>;
        return f;
    }
    template <auto M>
    static constexpr TFieldDef List(int id) {
        static_assert(std::is_base_of_v<TCatalog, MemberType<M>>);
        TFieldDef f;
        f.Id = static_cast<uint16_t>(id), f.Type = cdtList;
        f.Access = &AccList<M>;
        f.View = &ViewList<M>;
        return f;
    }
    template <auto M>
    static constexpr TFieldDef Record(int id) {
        static_assert(std::is_base_of_v<TCatalogBaseItem, MemberType<M>>);
        TFieldDef f;
        f.Id = static_cast<uint16_t>(id), f.Type = cdtRecord;
        f.Access = &AccRecord<M>;
        f.View = &ViewRecord<M>;
        return f;
    }
    // The count chunk of a counted array (integer with a default, usually 0).
    template <auto M>
    static constexpr TFieldDef ArrayCount(int id, int32_t def = 0) {
        static_assert(std::is_base_of_v<TCountedArrayBase, MemberType<M>>);
        TFieldDef f;
        f.Id = static_cast<uint16_t>(id), f.Type = cdtInteger, f.FieldKind = TFieldDef::ArrayCount;
        f.DefaultInt = def;
        f.Access = &AccArray<M>;
        f.View = &ViewArray<M>;
        return f;
    }
    // The bytes chunk of a counted array (sized bytes, always written).
    template <auto M>
    static constexpr TFieldDef ArrayBytes(int id) {
        static_assert(std::is_base_of_v<TCountedArrayBase, MemberType<M>>);
        TFieldDef f;
        f.Id = static_cast<uint16_t>(id), f.Type = cdtSized, f.FieldKind = TFieldDef::ArrayBytes;
        f.Access = &AccArray<M>;
        f.View = &ViewArray<M>;
        return f;
    }
    // An id the record class describes itself in its DescribeField override.
    static constexpr TFieldDef Custom(int id) {
        TFieldDef f;
        f.Id = static_cast<uint16_t>(id), f.FieldKind = TFieldDef::Custom;
        return f;
    }
};

// Tag of the constructor a list uses for a record it reads into at once (TCatalogOf
// takes it when the record class has one). Such a constructor may leave out what a
// stored record replaces anyway (an event's first page, a page's end line), so that a
// read does not build it only to throw it away; the record's LoadFromStream then makes
// whatever the stream did not supply, also when the read fails, so that the record
// ends as a record constructed and cleared the usual way and then read.
struct TMadeForReading {};

// Base of every stored record.
class TCatalogBaseItem {
public:
    TCatalogBaseItem() = default;
    virtual ~TCatalogBaseItem() = default;
    TCatalogBaseItem(const TCatalogBaseItem&) = delete;
    TCatalogBaseItem& operator=(const TCatalogBaseItem&) = delete;

    // The record's fields, sorted by id (1..999). Every id the record describes has a row.
    virtual TFieldTable Fields() const { return {}; }
    // For the reader: fills the descriptor for one id from the field table with the
    // address the chunk is read into (DataType stays cdtNone when there is none).
    // Records override it for ids they describe differently.
    virtual void DescribeField(int id, TCatalogVarData& v);
    // For the writer: the same for the value to write, on a record that does not change.
    // Records override it for ids they write differently (a computed value, a field left
    // out while it holds nothing).
    virtual void DescribeStoredField(int id, TCatalogFieldView& v) const;
    // Sets every field to its initial value: the table's defaults (strings and buffers
    // empty, lists emptied, nested records cleared); records override it for fields
    // whose initial value differs and call the inherited Clear first.
    virtual void Clear();
    // Makes this record a copy of the source through the source's stored form: fields
    // whose id and type match are taken, the others keep their cleared values.
    virtual void Assign(const TCatalogBaseItem& source);
    virtual void LoadFromStream(TMemoryStream& stream);
    // Writes the record's stream. The writer changes nothing: the stored form (arrays cut
    // to their tables) is computed from the fields.
    virtual void SaveToStream(TMemoryStream& stream) const;
    // Makes the record, and every record and list it holds, hold what a save of it
    // stores (Saved on each). The saves through a record that may change call it once
    // the bytes are written, so that what is in memory is what was written.
    void KeepStoredForm();
    // Replaces the record by the first record of a private clipboard block; answers
    // whether a valid block of that format was there. A block whose record does not read
    // leaves the record as it was and answers false.
    virtual bool PasteFromClipboard(int format);
    virtual void CopyToClipboard(int format) const;

    // Convenience: the record's stream as bytes (then KeepStoredForm when the record may
    // change), and loading from bytes.
    TBytes SaveToBytes() const;
    TBytes SaveToBytes();
    void LoadFromBytes(const TBytes& bytes);

protected:
    // Called at the end of LoadFromStream (after the chunks were read).
    virtual void Loaded() {}
    // The mirror of Loaded, called by KeepStoredForm after a save wrote the record: the
    // base cuts the counted arrays that have a cut limit to the count just written.
    // Records that keep something else in its stored form override it and call the
    // inherited Saved.
    virtual void Saved();
    // Fill v from one table row.
    void DescribeFromRow(const TFieldDef& row, TCatalogVarData& v);
    void ViewFromRow(const TFieldDef& row, TCatalogFieldView& v) const;
    const TFieldDef* FindRow(int id) const;

private:
    friend class TCatalog;
    // Set by a list for the one load that directly follows the record's construction:
    // the record is already cleared, so LoadFromStream need not clear it again.
    bool FJustCreated = false;
};

// A record with a 1-based id and a name. The id is not part of the record's stream.
class TCatalogItem : public TCatalogBaseItem {
public:
    int32_t Id = 0;
    std::string Name;

    virtual void SetId(int32_t value) { Id = value; }
    // Clears the fields (the id stays; the name is emptied).
    void Clear() override;
    // "%.4d:%s" with id and name, "%.4d" when the name is empty.
    std::string Caption() const;
};

// "%.4d:%s" / "%.4d".
std::string FormatIdCaption(int32_t id, const std::string& name);

// A typed look-up found no entry outside the editor mode; the message names the table.
class ECatalogLookupError : public Exception {
public:
    using Exception::Exception;
};

// The most entries a database table holds (ids 1..5000); the default bound of every list.
inline constexpr int32_t kMaxTableCount = 5000;

// The owning, id-ordered list of records of one class.
class TCatalog {
public:
    using TFactory = std::unique_ptr<TCatalogItem> (*)();

    // readFactory, when given, makes the items a list stream is read into (see
    // TMadeForReading); itemFactory makes every other item.
    explicit TCatalog(TFactory itemFactory, TFactory readFactory = nullptr)
        : FFactory(itemFactory), FReadFactory(readFactory ? readFactory : itemFactory) {}
    virtual ~TCatalog() = default;
    TCatalog(const TCatalog&) = delete;
    TCatalog& operator=(const TCatalog&) = delete;

    void Clear() { FItems.clear(); }
    int Count() const { return static_cast<int>(FItems.size()); }
    // The item at a 0-based position; nullptr at or beyond Count; a negative index
    // raises EListError.
    TCatalogItem* Items(long index) const;
    TCatalogItem* Find(int32_t id) const;
    TCatalogItem& GetOrAdd(int32_t id);
    TCatalogItem& Append();
    TCatalogItem& InsertAt(int32_t id);
    void Delete(int32_t id);
    void RemoveAt(int32_t id);
    // Sorts with a comparison answering <0, 0, >0, then renumbers the items 1..Count.
    void Sort(const std::function<int(const TCatalogItem&, const TCatalogItem&)>& compare);
    // Swaps the items at two 0-based positions; each position keeps its id, so the items
    // take each other's ids and the list stays in id order (a list read back orders its
    // items by id). A position outside the list raises EListError.
    void Exchange(long a, long b);
    void Reset(int count);
    bool Resize(int count);
    // The position of an item, -1 when it is not in the list.
    int IndexOf(const TCatalogItem* item) const;
    // Creates a new, cleared item of the list's class with this id (not inserted).
    std::unique_ptr<TCatalogItem> NewItem(int32_t id) const;

    // The most entries the list's stream may hold (the limit of its ids); a stream that
    // states more is damaged.
    virtual int32_t MaxCount() const { return kMaxTableCount; }

    virtual void LoadItemFromStream(int index, TMemoryStream& stream);
    virtual void SaveItemToStream(int index, TMemoryStream& stream) const;
    virtual void Assign(const TCatalog& source);
    // Reads the list stream: ids in any order give an id-ordered list, a repeated id loads
    // its item again. A count above MaxCount, or one the bytes left cannot hold, is a
    // damaged stream (EReadError before anything is allocated); a failed load leaves the
    // list empty.
    virtual void LoadFromStream(TMemoryStream& stream);
    virtual void SaveToStream(TMemoryStream& stream) const;
    // KeepStoredForm on every item.
    void KeepStoredForm();
    // Pastes the records of a block into the entries with ids index+1, index+2, ...
    // (ids above 5000 dropped); answers the number pasted, 0 without a valid block. The
    // paste is all or nothing: every record is read into a scratch record first, so a
    // block with a record that does not read pastes nothing and answers 0.
    virtual int PasteFromClipboard(int format, int index);
    virtual void CopyToClipboard(int format, int index, int count) const;

    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

protected:
    std::vector<std::unique_ptr<TCatalogItem>> FItems;

    // Reads a list stream into the items the list holds: an id it holds loads into that
    // item again, a new id gets a new item; the items end in id order. The ids read are
    // added to idsRead when it is given.
    void ReadEntries(TMemoryStream& stream, std::vector<int32_t>* idsRead);

private:
    TFactory FFactory;
    TFactory FReadFactory;
    size_t LowerBound(int32_t id) const;
};

// A list of items of class TItem with typed access. Typed look-ups GetItem and GetById
// answer nullptr for a missing entry in the editor mode and otherwise raise
// ECatalogLookupError with LookupMessage(); lists without a message answer nullptr.
template <class TItem>
class TCatalogOf : public TCatalog {
public:
    TCatalogOf() : TCatalog(&Make, &MakeForReading) {}

    TItem* Items(long index) const { return static_cast<TItem*>(TCatalog::Items(index)); }
    TItem* Find(int32_t id) const { return static_cast<TItem*>(TCatalog::Find(id)); }
    TItem& GetOrAdd(int32_t id) { return static_cast<TItem&>(TCatalog::GetOrAdd(id)); }
    TItem& Append() { return static_cast<TItem&>(TCatalog::Append()); }
    TItem& InsertAt(int32_t id) { return static_cast<TItem&>(TCatalog::InsertAt(id)); }
    // The item at a 0-based position; an index outside the list raises EListError.
    TItem& operator[](long index) const;

    TItem* GetItem(long index) const { return Checked(Items(index)); }
    TItem* GetById(int32_t id) const { return Checked(Find(id)); }

    // The text of the look-up error (UTF-8), nullptr for lists that answer nullptr.
    virtual const char* LookupMessage() const { return nullptr; }

    static std::unique_ptr<TCatalogItem> Make() { return std::make_unique<TItem>(); }
    static std::unique_ptr<TCatalogItem> MakeForReading() {
        if constexpr (std::is_constructible_v<TItem, TMadeForReading>)
            return std::make_unique<TItem>(TMadeForReading{});
        else return std::make_unique<TItem>();
    }

private:
    TItem* Checked(TItem* item) const;
};

// Raises the look-up error unless the editor mode is on.
void CatalogLookupFailed(const char* message);

template <class TItem>
TItem& TCatalogOf<TItem>::operator[](long index) const {
    TItem* item = Items(index);
    if (!item) throw EListError(index);
    return *item;
}

template <class TItem>
TItem* TCatalogOf<TItem>::Checked(TItem* item) const {
    if (!item) {
        if (const char* msg = LookupMessage()) CatalogLookupFailed(msg);
    }
    return item;
}

// Record clipboard block: int32 byte size S, int32 record count N, then S bytes.
TBytes MakeClipboardBlock(const TBytes& streams, int32_t count);
// Checks a block and answers its stream and count; false when the block is too small,
// S is negative or larger than the block holds, or N is negative or cannot fit in S.
bool ParseClipboardBlock(const TBytes& block, TMemoryStream& streams, int32_t& count);

} // namespace zev

namespace zev {

// A numbered record whose only field is its name (chunk 1, left out when empty).
class TCatalogNamedItem : public TCatalogItem {
public:
    TCatalogNamedItem() { Clear(); }
    TFieldTable Fields() const override;
};

} // namespace zev
