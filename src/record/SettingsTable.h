#pragma once

#include <cstdint>
#include <string_view>
#include <variant>

#include "record/Settings.h"
#include "rules/SearchEngine.h"

// The field of Settings that holds a setting. A flag stores any non-zero value as true.
using SettingField = std::variant<int32_t Settings::*, bool Settings::*, Player Settings::*>;

// One setting: its key in "tessary.ini", its field, the value a new record holds, and whether
// the file gets the value as held or reduced to 0 or 1.
struct SettingRow {
    std::string_view key;
    SettingField field;
    int32_t defaultValue;
    bool writtenAsFlag;
};

// Every setting, in the order the file is written.
inline constexpr SettingRow kSettingsTable[] = {
    {"topPlayer", &Settings::topPlayer, 1, false},
    {"bottomPlayer", &Settings::bottomPlayer, 0, false},
    {"leftWins", &Settings::topWins, 0, false},
    {"rightWins", &Settings::bottomWins, 0, false},
    {"leftScore", &Settings::topScore, 0, false},
    {"rightScore", &Settings::bottomScore, 0, false},
    {"autoAdjust", &Settings::autoAdjust, 0, false},
    {"maxSearchTime", &Settings::maxSearchTime, kDefaultMaxSearchTime, false},
    {"randomness", &Settings::randomness, kDefaultRandomness, false},
    {"animate?", &Settings::animate, 1, true},
    {"animationDelay", &Settings::animationDelay, 300, false},
    {"switchFirstOnNew", &Settings::switchFirstOnNew, 1, false},
    {"takeStealer", &Settings::takeStealer, kDefaultTakeStealer, false},
    {"skipOpponent", &Settings::skipOpponent, kDefaultSkipOpponent, false},
};

// The value as the record holds it (a flag as 0 or 1, a player as its number).
int32_t SettingValue(const Settings& settings, const SettingRow& row);
// Stores `value` as the field takes it: a flag becomes true for any non-zero value.
void SetSettingValue(Settings& settings, const SettingRow& row, int32_t value);
// The row of `key`, compared exactly and with case; nullptr for no key.
const SettingRow* FindSetting(std::string_view key);
