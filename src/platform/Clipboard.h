#pragma once
// The clipboard port: blocks of bytes under the private format numbers 562..589.
// The editor installs the Qt clipboard; until then (and in tests) an in-memory
// clipboard serves.
#include "platform/Stream.h"

#include <map>
#include <optional>

namespace zev {

class IClipboard {
public:
    virtual ~IClipboard() = default;
    // Empties the clipboard and puts one block under the format number.
    virtual void Put(int format, const TBytes& block) = 0;
    // The block of that format, or nothing when the clipboard holds none.
    virtual std::optional<TBytes> Get(int format) = 0;
    virtual bool Has(int format) = 0;
};

// The clipboard in force (an in-memory one until another is installed).
IClipboard& Clipboard();
// Installs a clipboard and answers the previous one (nullptr restores the in-memory one).
IClipboard* SetClipboard(IClipboard* clipboard);

class TMemoryClipboard : public IClipboard {
public:
    void Put(int format, const TBytes& block) override {
        FBlocks.clear();
        FBlocks[format] = block;
    }
    std::optional<TBytes> Get(int format) override {
        auto it = FBlocks.find(format);
        if (it == FBlocks.end()) return std::nullopt;
        return it->second;
    }
    bool Has(int format) override { return FBlocks.count(format) != 0; }
    void Clear() { FBlocks.clear(); }

private:
    std::map<int, TBytes> FBlocks;
};

} // namespace zev
