#include <string>

#include "platform/MessageBox.h"
#include "platform/WindowsConstants.h"
#include "settings/SettingsFile.h"
#include "ui/GameDlg.h"

namespace {

constexpr const char* kCreateFileQuestion =
    "Hope you enjoyed the game.\n\nWould you like me to create the \"tessary.ini\" file?    \n"
    "(This is required, if you'd like to save your   \noptions and scores.)\n";

std::string CloseAnywayQuestion(const std::string& failure) {
    return failure + "\n\nClose anyway? The options and scores of this run will not be kept.";
}

}  // namespace

Settings CGameDlg::CurrentSettings() const {
    Settings settings;
    settings.topPlayer = topPlayer;
    settings.bottomPlayer = bottomPlayer;
    settings.leftWins = leftWins;
    settings.rightWins = rightWins;
    settings.leftScore = leftScore;
    settings.rightScore = rightScore;
    settings.autoAdjust = autoAdjust;
    settings.maxSearchTime = enginePtr->maxSearchTime;
    settings.randomness = enginePtr->randomness;
    settings.animate = animate;
    settings.animationDelay = animationDelay;
    settings.switchFirstOnNew = switchFirstOnNew;
    settings.takeStealer = boardPtr->takeStealer;
    settings.skipOpponent = boardPtr->skipOpponent;
    return settings;
}

void CGameDlg::ApplySettings(const Settings& settings) {
    topPlayer = settings.topPlayer;
    bottomPlayer = settings.bottomPlayer;
    leftWins = settings.leftWins;
    rightWins = settings.rightWins;
    leftScore = settings.leftScore;
    rightScore = settings.rightScore;
    autoAdjust = settings.autoAdjust;
    enginePtr->maxSearchTime = settings.maxSearchTime;
    enginePtr->randomness = settings.randomness;
    animate = settings.animate;
    animationDelay = settings.animationDelay;
    switchFirstOnNew = settings.switchFirstOnNew;
    boardPtr->takeStealer = settings.takeStealer;
    boardPtr->skipOpponent = settings.skipOpponent;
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
        const int answer = AfxMessageBox(kCreateFileQuestion, MB_YESNOCANCEL, 0);
        if (answer == IDNO) return true;
        if (answer != IDYES) {
            closeConfirmed = false;
            return false;
        }
    }
    const std::string failure = WriteSettingsFile(kSettingsFileName, CurrentSettings());
    if (failure.empty()) return true;
    if (AfxMessageBox(CloseAnywayQuestion(failure), MB_YESNO, 0) == IDYES) return true;
    closeConfirmed = false;
    return false;
}
