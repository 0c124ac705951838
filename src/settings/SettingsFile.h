#pragma once

#include <string>
#include <string_view>

#include "record/Settings.h"
#include "settings/SettingsFailure.h"

inline constexpr const char* kSettingsFileName = "tessary.ini";

// What became of reading the settings file.
struct SettingsFileRead {
    enum class State {
        Absent,      // no file by that name, or a link to a missing one
        Read,        // read to its end
        Unreadable,  // there, but not read: `why` says why
    };
    State state = State::Absent;
    SettingsFailure why;  // with Unreadable, e.g. EACCES or EFBIG
};

// Reads the settings file over `settings`: a key the file does not set keeps its value. Only a
// regular file of at most kSettingsReadLimit bytes, read to its end, changes anything; any
// other file leaves every setting as it was. A symbolic link is followed only as FollowLinks
// allows.
SettingsFileRead ReadSettingsFile(const std::string& path, Settings& settings);

// What ReadSettingsFile would find there, without reading the text.
SettingsFileRead ProbeSettingsFile(const std::string& path);

// The program writes a few hundred bytes; anything beyond this is not a settings file of its
// (a log sent there by mistake, a sparse file) and is neither read nor replaced.
inline constexpr long kSettingsReadLimit = 1L << 20;

// The text in memory, read as ReadSettingsFile reads a file.
void ReadSettingsText(std::string_view text, Settings& settings);

// Writes the whole file through a temporary file in the same folder renamed over the old one,
// so a failure never leaves half a file, and syncs the folder after the rename. A symbolic link
// is followed where FollowLinks allows it, and kept; a missing target of it is created. An old file
// that the rename would give another owner or cut off from its other hard links, or whose folder
// takes no new file, is rewritten in place instead. Anything but a regular file or a new one is not
// written. Returns the reason it failed, with `path`; none on success.
SettingsFailure WriteSettingsFile(const std::string& path, const Settings& settings);

// Removes what saves cut short (by a kill or a power cut) left beside the file `path` leads
// to: only the program's own temporary files whose saves are certainly over.
void RemoveSettingsLeftovers(const std::string& path);

// The text that WriteSettingsFile writes.
std::string FormatSettings(const Settings& settings);
