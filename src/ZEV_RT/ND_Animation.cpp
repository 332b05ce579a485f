#include "ZEV_RT/ND_Animation.h"

#include <algorithm>
#include <cstring>

namespace zev {

namespace {
using C = TNoxAnimationCellItem;
using FC = TFields<C>;
constexpr TFieldDef kCellFields[] = {
    FC::Byte<&C::Visible>(1, 1), FC::Int<&C::CellIndex>(2),     FC::Int<&C::X>(3),          FC::Int<&C::Y>(4),
    FC::Int<&C::Zoom>(5, 100),   FC::Int<&C::ToneR>(6, 100),    FC::Int<&C::ToneG>(7, 100), FC::Int<&C::ToneB>(8, 100),
    FC::Int<&C::ToneS>(9, 100),  FC::Int<&C::Transparency>(10),
};

using P = TNoxAnimationPatternItem;
using FP = TFields<P>;
constexpr TFieldDef kPatternFields[] = {FP::List<&P::Cells>(1)};

using M = TNoxAnimationTimingItem;
using FM = TFields<M>;
constexpr TFieldDef kTimingFields[] = {
    FM::Int<&M::Frame>(1),      FM::Record<&M::Sound>(2),   FM::Fixed<&M::FlashScope>(3), FM::Int<&M::FlashR>(4, 31),
    FM::Int<&M::FlashG>(5, 31), FM::Int<&M::FlashB>(6, 31), FM::Int<&M::FlashV>(7, 31),   FM::Int<&M::Shake>(8),
};

using A = TNoxAnimationItem;
using FA = TFields<A>;
constexpr TFieldDef kAnimationFields[] = {
    FA::Str<&A::Name>(1),    FA::Str<&A::AnimFile>(2), FA::Byte<&A::LargePicture>(3), FA::List<&A::Timings>(6),
    FA::Fixed<&A::Scope>(9), FA::Fixed<&A::YBase>(10), FA::List<&A::Frames>(12),
};
} // namespace

TFieldTable TNoxAnimationCellItem::Fields() const { return kCellFields; }
TFieldTable TNoxAnimationPatternItem::Fields() const { return kPatternFields; }
TFieldTable TNoxAnimationTimingItem::Fields() const { return kTimingFields; }
TFieldTable TNoxAnimationItem::Fields() const { return kAnimationFields; }

void TNoxAnimationItem::Clear() {
    TCatalogItem::Clear();
    YBase = 2;
    Frames.Reset(NewFrameCount);
    RawRecord.clear();
    Changed = true;
}

bool TNoxAnimationItem::StreamHoldsRawRecord(const TMemoryStream& stream) const {
    // A record is self-delimiting, so when the next bytes equal the kept record they are
    // that record, whole.
    return !RawRecord.empty() && RawRecord.size() <= stream.Remaining() &&
           std::memcmp(stream.Data() + stream.Position(), RawRecord.data(), RawRecord.size()) == 0;
}

void TNoxAnimationItem::LoadFromStream(TMemoryStream& stream) {
    // The kept bytes are trusted only when the stream holds them: a table renumbered
    // since, or a different file, is parsed.
    if (!Changed && StreamHoldsRawRecord(stream)) {
        stream.Seek(stream.Position() + RawRecord.size());
        return;
    }
    size_t p0 = stream.Position();
    TCatalogItem::LoadFromStream(stream);
    size_t p1 = stream.Position();
    RawRecord.assign(stream.Data() + p0, stream.Data() + p1);
    Changed = false;
}

void TNoxAnimationItem::SaveToStream(TMemoryStream& stream) const {
    if (Changed) {
        TMemoryStream fields;
        TCatalogItem::SaveToStream(fields);
        RawRecord = fields.TakeBytes();
        Changed = false;
    }
    stream.WriteBytes(RawRecord);
}

void TNoxAnimationItem::SetFrameCount(int count) {
    Frames.Resize(std::max(count, 0));
    Changed = true;
}

void TNoxAnimation::LoadFromStream(TMemoryStream& stream) {
    try {
        // Entries already in memory keep their objects (and kept bytes) when the file
        // holds their id; every entry the file does not hold goes, so the table ends up
        // exactly as the file says whatever ids it uses.
        std::vector<int32_t> read;
        ReadEntries(stream, &read);
        std::sort(read.begin(), read.end());
        std::erase_if(FItems, [&](const std::unique_ptr<TCatalogItem>& item) {
            return !std::binary_search(read.begin(), read.end(), item->Id);
        });
    } catch (...) {
        Clear();
        throw;
    }
}

void TNoxAnimation::SaveToStream(TMemoryStream& stream) const {
    WriteVarInt(stream, Count());
    for (const auto& item : FItems) {
        WriteVarInt(stream, item->Id);
        item->SaveToStream(stream);
    }
}

void TNoxAnimation::LoadItemFromStream(int index, TMemoryStream& stream) {
    TNoxAnimationItem* item = Items(index);
    if (!item) throw EListError(index);
    item->Changed = true;
    item->LoadFromStream(stream);
    item->Changed = true;
}

void TNoxAnimation::SaveItemToStream(int index, TMemoryStream& stream) const {
    TNoxAnimationItem* item = Items(index);
    if (!item) throw EListError(index);
    item->Changed = true;
    item->SaveToStream(stream);
    item->Changed = true;
}

} // namespace zev
