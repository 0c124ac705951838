#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The values kept in "tessary.ini" between runs. The booleans are one byte in the program.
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

inline constexpr const char* kSettingsFileName = "tessary.ini";

// Reads the settings file over `settings`: a key the file does not set keeps its value.
// Returns false when the file cannot be opened or a read fails; a file that cannot be opened
// changes nothing, and lines read before a failed read still count.
bool ReadSettingsFile(const std::string& path, Settings& settings);

// The same for the text of a file already in memory.
void ReadSettingsText(std::string_view text, Settings& settings);

// True when the file exists and can be opened for reading.
bool SettingsFileExists(const std::string& path);

// Writes the whole file through a temporary file in the same folder renamed over the old one,
// so a failure never leaves half a file. Returns an empty string on success, else the reason.
std::string WriteSettingsFile(const std::string& path, const Settings& settings);

// The text that WriteSettingsFile writes.
std::string FormatSettings(const Settings& settings);
