#pragma once

#include <cstdint>

#include "rules/Player.h"

// The values kept in "tessary.ini" between runs. The totals are the top and bottom players';
// the file's keys call them left and right (see the settings table). A new record holds the
// defaults of the settings table.
struct Settings {
    Settings();

    Player topPlayer;
    Player bottomPlayer;
    int32_t topWins;
    int32_t bottomWins;
    int32_t topScore;
    int32_t bottomScore;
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
