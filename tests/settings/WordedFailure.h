#pragma once

#include <string>

#include "settings/SettingsFailure.h"

// A failure in the words the window shows in English, or "" for none.
inline std::string Worded(const SettingsFailure& failure) {
    if (!failure) return {};
    return "Cannot save the settings to \"" + failure.path + "\": " + ReasonText(failure);
}
