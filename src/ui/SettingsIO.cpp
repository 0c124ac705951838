#include <string>

#include "platform/MessageBox.h"
#include "platform/WindowsConstants.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsSavePlan.h"
#include "ui/GameDlg.h"

namespace {

constexpr const char* kCreateFileQuestion =
    "Hope you enjoyed the game.\n\nWould you like me to create the \"tessary.ini\" file?    \n"
    "(This is required, if you'd like to save your   \noptions and scores.)\n";

std::string CloseAnywayQuestion(const std::string& failure) {
    return failure + "\n\nClose anyway? The options and scores of this run will not be kept.";
}

// Pairs every setting with the field of the window, the engine or the board that holds it.
template <class Window, class SettingsRecord, class Exchange>
void ExchangeSettings(Window& window, SettingsRecord& settings, Exchange exchange) {
    exchange(settings.topPlayer, window.topPlayer);
    exchange(settings.bottomPlayer, window.bottomPlayer);
    exchange(settings.leftWins, window.leftWins);
    exchange(settings.rightWins, window.rightWins);
    exchange(settings.leftScore, window.leftScore);
    exchange(settings.rightScore, window.rightScore);
    exchange(settings.autoAdjust, window.autoAdjust);
    exchange(settings.maxSearchTime, window.enginePtr->maxSearchTime);
    exchange(settings.randomness, window.enginePtr->randomness);
    exchange(settings.animate, window.animate);
    exchange(settings.animationDelay, window.animationDelay);
    exchange(settings.switchFirstOnNew, window.switchFirstOnNew);
    exchange(settings.takeStealer, window.boardPtr->takeStealer);
    exchange(settings.skipOpponent, window.boardPtr->skipOpponent);
}

}  // namespace

Settings CGameDlg::CurrentSettings() const {
    Settings settings;
    ExchangeSettings(*this, settings, [](auto& setting, const auto& field) { setting = field; });
    return settings;
}

void CGameDlg::ApplySettings(const Settings& settings) {
    ExchangeSettings(*this, settings, [](const auto& setting, auto& field) { field = setting; });
}

// A missing or unreadable file leaves every value as it is. A save that a kill cut short is
// cleared up here, as the next save would.
void CGameDlg::LoadSettings() {
    RemoveSettingsLeftovers(kSettingsFileName);
    Settings settings = CurrentSettings();
    settingsFileAtStart = ReadSettingsFile(kSettingsFileName, settings);
    ApplySettings(settings);
}

// Asks before creating the file; once it exists it is rewritten without a question, unless it
// could not be read.
bool CGameDlg::SaveSettings() {
    const SettingsSavePlan plan = PlanSettingsSave(kSettingsFileName, settingsFileAtStart);
    if (plan.step == SettingsSavePlan::Step::AskToCreate) {
        const int answer = AfxMessageBox(kCreateFileQuestion, MB_YESNOCANCEL, 0);
        if (answer == IDNO) return true;
        if (answer != IDYES) {
            closeConfirmed = false;
            return false;
        }
    }
    const std::string failure = plan.step == SettingsSavePlan::Step::AskToCloseAnyway
                                    ? plan.failure
                                    : WriteSettingsFile(kSettingsFileName, CurrentSettings());
    if (failure.empty()) return true;
    if (AfxMessageBox(CloseAnywayQuestion(failure), MB_YESNO, 0) == IDYES) return true;
    closeConfirmed = false;
    return false;
}
