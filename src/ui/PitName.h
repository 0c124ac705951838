#pragma once

#include <cstdint>
#include <string>

// What a screen reader says of the button of a pit: "Bottom bin 3, 4 stones", "Top store, 1
// stone". Each player numbers his bins 1 to 6 from his own left, in the order he sows them: the
// bottom bins left to right on screen, the top ones right to left.
std::string PitAccessibleName(int pit, int32_t count);
