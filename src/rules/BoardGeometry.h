#pragma once

// Positions are numbered in sowing order: 0-5 the bottom player's bins from left to right,
// 6 the bottom store, 7-12 the top player's bins from right to left, 13 the top store.
constexpr int kPitCount = 14;
constexpr int kBottomStore = 6;
constexpr int kTopStore = 13;

constexpr int StoreOf(int side) {
    return side == 0 ? kBottomStore : kTopStore;
}
constexpr int OppositeBin(int bin) {
    return 12 - bin;
}
constexpr int SideOf(int position) {
    return position <= kBottomStore ? 0 : 1;
}
