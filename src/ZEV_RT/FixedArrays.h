#pragma once
// Fixed-size integer arrays stored as one fixed-bytes chunk: the elements one after the
// other, each little-endian whatever the host's byte order. The array is its stored
// bytes, so a field table describes it with TFields<T>::Fixed.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace zev {

template <class TElem, size_t N>
struct TFixedArray {
    static_assert(std::is_integral_v<TElem> && (sizeof(TElem) == 1 || sizeof(TElem) == 2 || sizeof(TElem) == 4),
                  "8-, 16- or 32-bit elements");
    static constexpr long Count = static_cast<long>(N);

    uint8_t Bytes[N * sizeof(TElem)]{};

    // The element at a 0-based index; 0 outside 0..Count-1.
    TElem Get(long index) const {
        if (index < 0 || index >= Count) return 0;
        const uint8_t* p = Bytes + static_cast<size_t>(index) * sizeof(TElem);
        uint32_t u = 0;
        for (size_t k = 0; k < sizeof(TElem); ++k) u |= uint32_t(p[k]) << (8 * k);
        return static_cast<TElem>(u);
    }
    // Stores the value's low bits; an index outside 0..Count-1 is ignored.
    void Set(long index, TElem value) {
        if (index < 0 || index >= Count) return;
        uint8_t* p = Bytes + static_cast<size_t>(index) * sizeof(TElem);
        auto u = static_cast<uint32_t>(static_cast<std::make_unsigned_t<TElem>>(value));
        for (size_t k = 0; k < sizeof(TElem); ++k) p[k] = static_cast<uint8_t>(u >> (8 * k));
    }
    void Fill(TElem value) {
        for (long i = 0; i < Count; ++i) Set(i, value);
    }
    // Whether every element from the index on holds the value.
    bool AllEqual(TElem value, long from = 0) const {
        for (long i = from < 0 ? 0 : from; i < Count; ++i)
            if (Get(i) != value) return false;
        return true;
    }
};

} // namespace zev
