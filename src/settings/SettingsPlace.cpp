/*
 * Decides where the settings file lives, then loads and saves it there. SettingsPlaceFor picks the
 * working folder or a folder under the configuration or home folder. LoadSettingsAt reads the
 * chosen path, and falls back to the home folder's earlier file only while that path is absent.
 * The SettingsLoad it returns has to be kept until close: PlanSettingsSaveAt uses it to skip the
 * question about creating a file. SaveSettingsAt then makes the missing folders and writes.
 */
#include "settings/SettingsPlace.h"

#include <sys/stat.h>

#include <cerrno>

namespace {

// It begins with its own slash because it is appended straight to a folder path.
constexpr const char* kFolderName = "/tessary";

// A null pointer counts as not absolute, and so does an empty string, since its first character is
// the terminator; an unset, empty or relative variable therefore all fall back the same way.
bool IsAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

// Each missing folder on the way is made; one that is there already is fine. Returns 0 or the
// errno of the folder that could not be made.
int MakeFolders(const std::string& folder) {
    // The search starts at index 1 so that the leading slash yields no empty first part. For
    // "/h/u/.config/x" it makes "/h", "/h/u", "/h/u/.config", and at npos the whole path, because
    // substr with npos takes the rest.
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return errno;
        if (slash == std::string::npos) return 0;
    }
}

}  // namespace

// Its folder and earlier path are empty, so a save makes no folder and a load never falls back.
SettingsPlace WorkingFolderSettings() {
    return {kSettingsFileName, {}, {}};
}

SettingsPlace SettingsPlaceFor(bool fromMenu, const char* configHome, const char* home) {
    if (!fromMenu) return WorkingFolderSettings();
    const bool hasHome = IsAbsolute(home);
    std::string folder;
    if (IsAbsolute(configHome)) {
        folder = std::string(configHome) + kFolderName;
    } else if (hasHome) {
        folder = std::string(home) + "/.config" + kFolderName;
    } else {
        return WorkingFolderSettings();
    }
    // The earlier file is looked for only under an absolute home, even when the configuration
    // folder came from configHome.
    std::string earlier = hasHome ? std::string(home) + "/" + kSettingsFileName : std::string();
    return {folder + "/" + kSettingsFileName, folder, std::move(earlier)};
}

SettingsLoad LoadSettingsAt(const SettingsPlace& place, Settings& settings) {
    const SettingsFileRead file = ReadSettingsFile(place.path, settings);
    // Only an Absent file falls back; an Unreadable one is reported as it is and is not hidden by
    // the earlier file.
    if (file.state != SettingsFileRead::State::Absent || place.earlierPath.empty()) return {file};
    // The earlier file is read into a copy, so `settings` changes only when it was read to its
    // end; otherwise the Absent result stands and the save will ask to create.
    Settings earlier = settings;
    const SettingsFileRead earlierFile = ReadSettingsFile(place.earlierPath, earlier);
    if (earlierFile.state != SettingsFileRead::State::Read) return {file};
    settings = earlier;
    return {earlierFile, true};
}

SettingsSavePlan PlanSettingsSaveAt(const SettingsPlace& place, const SettingsLoad& atStart) {
    // Only AskToCreate is turned into Write; a reason to ask about closing anyway still holds.
    SettingsSavePlan plan = PlanSettingsSave(place.path, atStart.file);
    if (atStart.fromEarlier && plan.step == SettingsSavePlan::Step::AskToCreate)
        plan.step = SettingsSavePlan::Step::Write;
    return plan;
}

SettingsFailure SaveSettingsAt(const SettingsPlace& place, const Settings& settings) {
    if (!place.folder.empty()) {
        if (const int error = MakeFolders(place.folder); error != 0)
            return SystemFailure(place.path, error);
    }
    return WriteSettingsFile(place.path, settings);
}
