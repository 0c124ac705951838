#pragma once

#include <string>
#include <string_view>

#include "settings/Settings.h"

inline constexpr const char* kSettingsFileName = "tessary.ini";

// Reads the settings file over `settings`: a key the file does not set keeps its value.
// Returns false when the file cannot be opened, is no regular file, or a read fails; such a
// file changes nothing, and lines read before a failed read still count. A file is read up to
// a bound far above any real settings file.
bool ReadSettingsFile(const std::string& path, Settings& settings);

// The same for the text of a file already in memory.
void ReadSettingsText(std::string_view text, Settings& settings);

// True when the file exists and can be opened for reading.
bool SettingsFileExists(const std::string& path);

// Writes the whole file through a temporary file in the same folder renamed over the old one,
// so a failure never leaves half a file, and syncs the folder after the rename. A symbolic link
// is followed and kept, and a missing target of it is created. An old file that the rename
// would give another owner or cut off from its other hard links, or whose folder takes no new
// file, is rewritten in place instead. Anything but a regular file or a new one is not written.
// Returns an empty string on success, else the reason.
std::string WriteSettingsFile(const std::string& path, const Settings& settings);

// Removes the temporary files that a save cut short (by a kill or a power cut) left beside the
// file `path` leads to: only regular files of this user with the temporary file's name and
// mode whose text is the beginning of a settings file.
void RemoveSettingsLeftovers(const std::string& path);

// The text that WriteSettingsFile writes.
std::string FormatSettings(const Settings& settings);
