#pragma once

#include <cstdint>
#include <cstring>

#include "rules/BoardGeometry.h"

// The vector path needs SSE2; elsewhere (arm64), or when TESSARY_PORTABLE asks for it in a test
// build, the same masks are worked out lane by lane.
#if defined(__SSE2__) && !defined(TESSARY_PORTABLE)
#include <emmintrin.h>
#define TESSARY_SSE2 1
#endif

// The fourteen counts of a position, or the change of a move, in vector registers: positions
// 0-3, 4-7 and 8-11 in three lanes of four and 12-13 in a lane of two, so that a move is made,
// recorded and taken back with a handful of wide loads, adds and stores. Loads and stores always
// cover the same four spans, which lets the processor forward a store to the next load whole.
struct PitVector {
    using Quad = int32_t __attribute__((vector_size(16)));
    using Pair = int32_t __attribute__((vector_size(8)));

    Quad low;
    Quad middle;
    Quad high;
    Pair top;

    static PitVector Load(const int32_t (&values)[kPitCount]) {
        PitVector v;
        std::memcpy(&v.low, &values[0], sizeof v.low);
        std::memcpy(&v.middle, &values[4], sizeof v.middle);
        std::memcpy(&v.high, &values[8], sizeof v.high);
        std::memcpy(&v.top, &values[12], sizeof v.top);
        return v;
    }

    void Store(int32_t (&values)[kPitCount]) const {
        std::memcpy(&values[0], &low, sizeof low);
        std::memcpy(&values[4], &middle, sizeof middle);
        std::memcpy(&values[8], &high, sizeof high);
        std::memcpy(&values[12], &top, sizeof top);
    }

    PitVector operator+(const PitVector& other) const {
        return {low + other.low, middle + other.middle, high + other.high, top + other.top};
    }

    // Bit i is set when position i holds stones, for the positions 0 to 12. A sign mask per
    // lane of four takes fewer steps than weighing the lanes and folding them together.
    unsigned NonZeroPositions() const {
        const Quad zero = {};
        const unsigned empty = SignMask(low == zero) | SignMask(middle == zero) << 4 |
                               SignMask(high == zero) << 8 | (top[0] == 0 ? 1u << 12 : 0u);
        return ~empty & 0x1fffu;
    }

  private:
    static unsigned SignMask(Quad lanes) {
#ifdef TESSARY_SSE2
        return static_cast<unsigned>(_mm_movemask_ps(reinterpret_cast<__m128>(lanes)));
#else
        unsigned mask = 0;
        for (int i = 0; i < 4; ++i) mask |= (lanes[i] < 0 ? 1u : 0u) << i;
        return mask;
#endif
    }
};
