#pragma once

#include <bit>
#include <cassert>
#include <cstdint>

#include "rules/BoardGeometry.h"

// One side's half of a position in a 64-bit word, as the search carries it:
//
//   byte    7          6       5      4      3      2      1      0
//         | first  | store | bin 5| bin 4| bin 3| bin 2| bin 1| bin 0|
//
// bin k is the side's position 7 * side + k, counted from its own left; `first` is the first
// position of its row (0 or 7), which no move changes. A move is then a few word operations, and
// a node that moves on to the other side just swaps its two words. Counts fit a byte as long as
// the board holds fewer than 128 stones (48 in a game).
namespace packed_side {

constexpr int kStoreByte = 6;
constexpr uint64_t kBinLow = 0x0000'7f7f'7f7f'7f7f;   // 127 in each bin's byte
constexpr uint64_t kBinHigh = 0x0000'8080'8080'8080;  // the top bit of each bin's byte
constexpr uint64_t kAlwaysOccupied = uint64_t{1} << 63;
constexpr int kFirstPositionShift = 56;

// Bit 8 * k + 7 is set where bin k holds stones: adding 127 sets the byte's top bit, without a
// carry into the next. Bit 63 is always set (the first position's byte is below 128), so that
// one test of a bit stands for "bin k is empty" and for "never". The other bits are noise.
inline uint64_t OccupiedBits(uint64_t side) {
    return side + (kBinLow | kAlwaysOccupied);
}

// Bit 8 * k + 7 is set where bin k holds stones, and no other: the bins' flags.
inline uint64_t NonEmptyBins(uint64_t side) {
    return OccupiedBits(side) & kBinHigh;
}

// Takes the highest flag out of a set from NonEmptyBins and returns its bit: a side's bins are
// tried from the one beside its own store to the farthest.
inline int TakeHighestFlag(uint64_t& bins) {
    // 63 - countl_zero, written as an XOR, which g++ folds into the bsr it counts with.
    const int bit = std::countl_zero(bins) ^ 63;
    bins ^= uint64_t{1} << bit;
    return bit;
}

inline int BinOfFlag(int flag) {
    return flag >> 3;
}

// The side with each bin's count just below its flag, so that a count is found from its flag
// with one shift.
inline uint64_t CountsBelowFlags(uint64_t side) {
    return side << 7;
}

inline int CountAtFlag(uint64_t countsBelowFlags, int flag) {
    return static_cast<int>((countsBelowFlags >> flag) & 0xff);
}

inline bool TwoOrMore(uint64_t bins) {
    return (bins & (bins - 1)) != 0;
}

inline int Count(uint64_t side, int byte) {
    return static_cast<int>((side >> (8 * byte)) & 0xff);
}

inline int StoreCount(uint64_t side) {
    return Count(side, kStoreByte);
}

inline bool RowIsEmpty(uint64_t side) {
    return (side << 16) == 0;  // drops the store and the first position
}

inline int FirstPosition(uint64_t side) {
    return static_cast<int>(side >> kFirstPositionShift);
}

// Whether the packed search can carry the position and every one that follows from it: moves
// keep the number of stones on the board, so no count below can reach 128 either.
inline bool Fits(const int32_t (&pits)[kPitCount]) {
    int64_t stones = 0;
    for (const int32_t count : pits) {
        if (count < 0) return false;
        stones += count;
    }
    return stones < 128;
}

inline uint64_t Pack(const int32_t (&pits)[kPitCount], int side) {
    uint64_t packed = uint64_t(7 * side) << kFirstPositionShift;
    for (int k = 0; k < 6; ++k) {
        assert(pits[7 * side + k] >= 0 && pits[7 * side + k] < 128);
        packed |= uint64_t(pits[7 * side + k]) << (8 * k);
    }
    assert(pits[StoreOf(side)] >= 0 && pits[StoreOf(side)] < 128);
    return packed | uint64_t(pits[StoreOf(side)]) << (8 * kStoreByte);
}

inline void Unpack(uint64_t packed, int32_t (&pits)[kPitCount]) {
    const int first = FirstPosition(packed);
    for (int k = 0; k < 7; ++k) pits[first + k] = Count(packed, k);
}

}  // namespace packed_side
