#pragma once

#include <string>

// The temporary file a save writes before renaming it over the settings file. Its name,
// ".tessary.ini.<process id>.XXXXXX" beside the file, is hidden and carries the process id,
// so that no copy a person makes is taken for one. It is created with mode 0600 and locked
// (flock) before anything is written to it, and stays locked until it has been renamed or
// removed: a lock nobody holds means its save is over.
struct SettingsTemporary {
    int fd = -1;  // -1 when it could not be made; errno says why
    std::string path;
};

SettingsTemporary CreateSettingsTemporary(const std::string& target);

// Removes the temporary files beside `target` that are certainly abandoned: this user's
// regular files of that name whose process is gone and whose lock nobody holds, whatever
// mode and text they had reached. A save of another instance running in the same folder
// holds its lock, so its file stays. Nothing else is ever removed.
void RemoveAbandonedTemporaries(const std::string& target);
