#pragma once

#include <string>

// Why the settings file could not be read or saved, for the window to word in the user's
// language.
struct SettingsFailure {
    enum class Reason {
        None,             // nothing failed
        SystemError,      // a call failed with `error`
        NotARegularFile,  // a device, a pipe or a socket is in the file's place
        ForeignLink,      // a symbolic link of another user in a sticky, world-writable folder
    };
    Reason reason = Reason::None;
    int error = 0;     // the errno, with SystemError
    std::string path;  // the settings file concerned

    explicit operator bool() const { return reason != Reason::None; }
    bool operator==(const SettingsFailure&) const = default;
};

inline SettingsFailure SystemFailure(const std::string& path, int error) {
    return {SettingsFailure::Reason::SystemError, error, path};
}

// The reason in English, as the "Settings" context of the translations has it: the system's
// text for the error, or the program's own; empty for none.
std::string ReasonText(const SettingsFailure& failure);
