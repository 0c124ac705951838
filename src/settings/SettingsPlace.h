#pragma once

#include <string>

#include "record/Settings.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsSavePlan.h"

// Where the settings live. Started from a terminal, in the working folder under the bare name
// "tessary.ini", as always; started from the desktop's menu, in the user's configuration
// folder, where desktop programs keep theirs, instead of among the files of the home folder.
struct SettingsPlace {
    std::string path;         // the file read at start and written at close
    std::string folder;       // made, with its missing parents, before a save; empty for none
    std::string earlierPath;  // read instead while `path` does not exist yet; empty for none
};

// The working folder's "tessary.ini".
SettingsPlace WorkingFolderSettings();

// `fromMenu` as the command line says; `configHome` and `home` are $XDG_CONFIG_HOME and $HOME,
// null when unset. The menu's place is <configHome>/tessary/tessary.ini, or
// <home>/.config/tessary/tessary.ini when configHome is unset, empty or relative; the
// "tessary.ini" an earlier version kept in the home folder is taken over from there. Without a
// home folder either, the working folder stays.
SettingsPlace SettingsPlaceFor(bool fromMenu, const char* configHome, const char* home);

// What the start found, and where.
struct SettingsLoad {
    SettingsFileRead file;
    bool fromEarlier = false;  // read from `earlierPath`, which stays as it is
};

// Reads `path`, or `earlierPath` while `path` does not exist, over `settings`.
SettingsLoad LoadSettingsAt(const SettingsPlace& place, Settings& settings);

// As PlanSettingsSave. Settings taken over from an earlier file were kept before with the
// person's consent: their first save in the new place asks nothing.
SettingsSavePlan PlanSettingsSaveAt(const SettingsPlace& place, const SettingsLoad& atStart);

// Makes the folder when needed (private to the user, as configuration folders are), then writes
// as WriteSettingsFile. Returns the reason it failed, with the file's path; none on success.
SettingsFailure SaveSettingsAt(const SettingsPlace& place, const Settings& settings);
