#pragma once

#include <string>

#include "settings/SettingsFile.h"

// What a save at close is to do, decided before anything is written.
struct SettingsSavePlan {
    enum class Step {
        Write,             // write the file without asking
        AskToCreate,       // no file yet: ask whether to create it
        AskToCloseAnyway,  // the file must not be replaced: ask whether to close without it
    };
    Step step = Step::Write;
    SettingsFailure failure;  // with AskToCloseAnyway, why, with the path of the save
};

// `atStart` is what ReadSettingsFile returned when the program started. A file that is there
// but cannot be read now, or could not be read at the start (so that the values held are not
// the ones it keeps), is never replaced without the person's say.
SettingsSavePlan PlanSettingsSave(const std::string& path, const SettingsFileRead& atStart);
