/*
 * Chooses, before a save at close, between writing, asking to create the file and asking to close
 * without it, from a fresh probe of the file and from what the start found.
 */
#include "settings/SettingsSavePlan.h"

#include <utility>

namespace {

SettingsSavePlan CloseAnyway(const std::string& path, SettingsFailure why) {
    why.path = path;
    return {SettingsSavePlan::Step::AskToCloseAnyway, std::move(why)};
}

}  // namespace

SettingsSavePlan PlanSettingsSave(const std::string& path, const SettingsFileRead& atStart) {
    using State = SettingsFileRead::State;
    const SettingsFileRead now = ProbeSettingsFile(path);
    if (now.state == State::Unreadable) return CloseAnyway(path, now.why);
    // An absent file is asked about as new even when the start could not read one there.
    if (now.state == State::Absent) return {SettingsSavePlan::Step::AskToCreate, {}};
    if (atStart.state == State::Unreadable) return CloseAnyway(path, atStart.why);
    return {};
}
