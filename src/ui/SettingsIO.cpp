#include <string>

#include "platform/MessageBox.h"
#include "settings/SettingsFile.h"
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
    ExchangeSettings(*this, settings, [](auto& setting, const auto& field) {
        setting = static_cast<std::remove_reference_t<decltype(setting)>>(field);
    });
    return settings;
}

void CGameDlg::ApplySettings(const Settings& settings) {
    ExchangeSettings(*this, settings, [](const auto& setting, auto& field) {
        field = static_cast<std::remove_reference_t<decltype(field)>>(setting);
    });
}

// A missing or unreadable file leaves every value as it is. A save that a kill cut short is
// cleared up here, as the next save would.
void CGameDlg::LoadSettings() {
    RemoveSettingsLeftovers(kSettingsFileName);
    Settings settings = CurrentSettings();
    ReadSettingsFile(kSettingsFileName, settings);
    ApplySettings(settings);
}

// Asks before creating the file; once it exists it is rewritten without a question.
bool CGameDlg::SaveSettings() {
    if (!SettingsFileExists(kSettingsFileName)) {
        const QMessageBox::StandardButton answer = ShowMessageBox(
            kCreateFileQuestion, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::No) return true;
        if (answer != QMessageBox::Yes) {
            closeConfirmed = false;
            return false;
        }
    }
    const std::string failure = WriteSettingsFile(kSettingsFileName, CurrentSettings());
    if (failure.empty()) return true;
    if (ShowMessageBox(CloseAnywayQuestion(failure), QMessageBox::Yes | QMessageBox::No) ==
        QMessageBox::Yes)
        return true;
    closeConfirmed = false;
    return false;
}
