#pragma once

#include <cstdint>

// Who plays a side. The settings file keeps the kind as a number and takes any value; a value
// that is neither kind counts as neither: no turn label shows for it and the computer does not
// move for it.
enum class Player : int32_t { Human = 0, Computer = 1 };
