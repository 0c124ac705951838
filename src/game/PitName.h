#pragma once

#include <cstdint>
#include <string>

// Each player numbers his bins 1 to 6 from his own left, in the order he sows them: the bottom
// bins left to right on screen, the top ones right to left.

// What a screen reader says of the button of a pit: "Bottom bin 3, 4 stones", "Top store, 1
// stone".
std::string PitAccessibleName(int pit, int32_t count);

// The pit alone: "Bottom bin 3", "Top store".
std::string PitPlaceName(int pit);

// The pit of the bin that `side` (0 bottom, 1 top) numbers `number` (1 to 6).
int BinOfNumber(int side, int number);

// The number that the owner of the bin `pit` gives it (1 to 6).
int BinNumber(int pit);
