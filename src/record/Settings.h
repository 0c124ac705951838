#pragma once

#include <cstdint>

#include "rules/Player.h"

// The values kept in "tessary.ini" between runs, named after the file's keys: the left totals
// are the top player's, the right ones the bottom player's. A new record holds the defaults of
// the settings table.
struct Settings {
    Settings();

    Player topPlayer;
    Player bottomPlayer;
    int32_t leftWins;
    int32_t rightWins;
    int32_t leftScore;
    int32_t rightScore;
    bool autoAdjust;
    int32_t maxSearchTime;     // milliseconds
    int32_t randomness;        // percent
    int32_t animate;           // non-zero: moves are shown stone by stone
    int32_t animationDelay;    // milliseconds per frame
    int32_t switchFirstOnNew;  // non-zero: every new game hands the first move over
    bool takeStealer;
    bool skipOpponent;

    bool operator==(const Settings&) const = default;
};
