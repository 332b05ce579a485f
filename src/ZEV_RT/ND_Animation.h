#pragma once
// Battle animations: frames of cells cut from an animation picture, with timings that
// play sounds, flash and shake. Animations are the largest records of the database, so
// each keeps the bytes of its own record and writes and re-reads them without parsing
// as long as it has not changed.
#include "ZEV_RT/Catalog.h"
#include "ZEV_RT/ND_System.h"

namespace zev {

// One cell of a frame (its Name is not stored).
class TNoxAnimationCellItem : public TCatalogItem {
public:
    uint8_t Visible = 0;
    int32_t CellIndex = 0; // 0-based pattern of the animation picture
    int32_t X = 0;         // relative to the anchor
    int32_t Y = 0;
    int32_t Zoom = 0; // percent
    int32_t ToneR = 0;
    int32_t ToneG = 0;
    int32_t ToneB = 0;
    int32_t ToneS = 0;
    int32_t Transparency = 0; // percent

    TNoxAnimationCellItem() { Clear(); }
    TFieldTable Fields() const override;
};

class TNoxAnimationCell : public TCatalogOf<TNoxAnimationCellItem> {
public:
    int32_t MaxCount() const override { return 8; } // cells of a frame
};

// One frame.
class TNoxAnimationPatternItem : public TCatalogItem {
public:
    TNoxAnimationCell Cells;

    TNoxAnimationPatternItem() { Clear(); }
    TFieldTable Fields() const override;
};

class TNoxAnimationPattern : public TCatalogOf<TNoxAnimationPatternItem> {
public:
    int32_t MaxCount() const override { return 500; } // frames of an animation
};

// One timing: a sound, a flash and a shake at a frame.
class TNoxAnimationTimingItem : public TCatalogItem {
public:
    int32_t Frame = 0; // 1-based
    TNoxSound Sound;
    uint8_t FlashScope = 0; // 0 none, 1 the target, 2 the screen
    int32_t FlashR = 0;     // 0..31
    int32_t FlashG = 0;
    int32_t FlashB = 0;
    int32_t FlashV = 0; // strength
    int32_t Shake = 0;  // 0 none, 1 the target, 2 the screen

    TNoxAnimationTimingItem() { Clear(); }
    TFieldTable Fields() const override;
};

class TNoxAnimationTiming : public TCatalogOf<TNoxAnimationTimingItem> {
public:
    int32_t MaxCount() const override { return 500; } // timing rows of an animation
};

class TNoxAnimationItem : public TCatalogItem {
public:
    static constexpr int NewFrameCount = 20;

    std::string AnimFile;     // animation picture
    uint8_t LargePicture = 0; // the picture is of the large size
    TNoxAnimationTiming Timings;
    uint8_t Scope = 0; // 0 one target, 1 all
    uint8_t YBase = 0; // 0 head, 1 centre, 2 feet
    TNoxAnimationPattern Frames;

    // The bytes of the record as last read or written, and whether they may not match
    // the fields. Whoever edits the fields sets Changed.
    mutable TBytes RawRecord;
    mutable bool Changed = true;

    TNoxAnimationItem() { Clear(); }
    TFieldTable Fields() const override;
    // Empty strings, no timings, 20 empty frames, feet anchor; Changed, no raw record.
    void Clear() override;
    // Unchanged and the stream holds exactly the kept bytes at this position: skips
    // them. Otherwise parses the record and keeps its bytes.
    void LoadFromStream(TMemoryStream& stream) override;
    // Changed: writes the fields and keeps the bytes. Otherwise writes the kept bytes.
    void SaveToStream(TMemoryStream& stream) const override;

    int FrameCount() const { return Frames.Count(); }
    // Appends empty frames or deletes the frames above count (and marks the record changed).
    void SetFrameCount(int count);

private:
    bool StreamHoldsRawRecord(const TMemoryStream& stream) const;
};

// The battle animation table. Reading keeps the entries that exist (with their kept
// bytes), so re-reading an unchanged database parses only the edited animations.
class TNoxAnimation : public TCatalogOf<TNoxAnimationItem> {
public:
    const char* LookupMessage() const override { return "指定了无效的战斗动画。"; }

    void LoadFromStream(TMemoryStream& stream) override;
    // Each entry through its own writer (kept bytes for unchanged ones).
    void SaveToStream(TMemoryStream& stream) const override;
    // Single entries (the clipboard) are always read and written from their fields.
    void LoadItemFromStream(int index, TMemoryStream& stream) override;
    void SaveItemToStream(int index, TMemoryStream& stream) const override;
};

} // namespace zev
