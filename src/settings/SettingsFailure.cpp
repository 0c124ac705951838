/*
 * Turns a settings failure into English text: the system's message for an errno, or the program's
 * own wording marked for translation.
 */
#include "settings/SettingsFailure.h"

#include <system_error>

#include "text/Translatable.h"

std::string ReasonText(const SettingsFailure& failure) {
    using Reason = SettingsFailure::Reason;
    switch (failure.reason) {
        case Reason::None:
            return {};
        case Reason::SystemError:
            return std::generic_category().message(failure.error);
        case Reason::NotARegularFile:
            return QT_TRANSLATE_NOOP("Settings", "Not a regular file");
        case Reason::ForeignLink:
            return QT_TRANSLATE_NOOP(
                "Settings", "Symbolic link of another user in a sticky, world-writable folder");
    }
    // Reached only for a reason outside the listed ones, which gets empty text.
    return {};
}
