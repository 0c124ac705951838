#pragma once

#include <cstdint>

// The values kept in "tessary.ini" between runs, with their defaults: the values the window
// and the engine are built with and Load Defaults restores. The booleans are one byte in the
// program.
struct Settings {
    int32_t topPlayer = 1;
    int32_t bottomPlayer = 0;
    int32_t leftWins = 0;
    int32_t rightWins = 0;
    int32_t leftScore = 0;
    int32_t rightScore = 0;
    bool autoAdjust = false;
    int32_t maxSearchTime = 4000;
    int32_t randomness = 0;
    int32_t animate = 1;
    int32_t animationDelay = 300;
    int32_t switchFirstOnNew = 1;
    bool takeStealer = false;
    bool skipOpponent = true;

    bool operator==(const Settings&) const = default;
};
