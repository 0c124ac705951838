#include <QCloseEvent>
#include <QCoreApplication>
#include <QFutureWatcher>
#include <string>
#include <utility>

#include "platform/MessageBox.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsPlace.h"
#include "settings/SettingsSavePlan.h"
#include "ui/Announcer.h"
#include "ui/MainWindow.h"

namespace {

constexpr const char* kContext = "MainWindow";

constexpr const char* kCreateFileQuestion = QT_TRANSLATE_NOOP(
    "MainWindow",
    "Hope you enjoyed the game.\n\nWould you like me to create the \"tessary.ini\" file?    \n"
    "(This is required, if you'd like to save your   \noptions and scores.)\n");

std::string Translate(const char* context, const std::string& text) {
    return QCoreApplication::translate(context, text.c_str()).toStdString();
}

// The failure as CannotSaveSettings words it, in the user's language.
std::string TranslatedFailure(const std::string& path, const std::string& failure) {
    const std::string start = CannotSaveSettings(path, "");
    if (!failure.starts_with(start)) return failure;
    return QCoreApplication::translate("MainWindow", "Cannot save the settings to \"%1\": %2")
        .arg(QString::fromStdString(path),
             QString::fromStdString(Translate(kSettingsTextContext, failure.substr(start.size()))))
        .toStdString();
}

std::string CloseAnywayQuestion(const std::string& path, const std::string& failure) {
    return QCoreApplication::translate(
               "MainWindow",
               "%1\n\nClose anyway? The options and scores of this run will not be kept.")
        .arg(QString::fromStdString(TranslatedFailure(path, failure)))
        .toStdString();
}

}  // namespace

void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    EndWindow(true);
}

void MainWindow::reject() {
    EndWindow(false);
}

void MainWindow::OnExit() {
    EndWindow(true);
}

bool MainWindow::EndWindow(bool save) {
    const bool paused = PauseForClose();
    if (save && !SaveSettings()) {
        if (paused) ResumeAfterClose();
        return false;
    }
    done(QDialog::Rejected);
    return true;
}

// The search gives up at its next look at the clock, within a millisecond or so; its bin is
// not played. The engine is back with this thread when the wait ends.
bool MainWindow::PauseForClose() {
    if (thinking_ != nullptr) {
        game_.StopThinking();
        thinking_->disconnect(this);
        thinking_->waitForFinished();
        thinking_->deleteLater();
        thinking_ = nullptr;
        thinkingPaused_ = true;
        return true;
    }
    if (!frameTimer_.isActive()) return false;
    frameTimer_.stop();
    return true;
}

// The search begins anew; the frame on show is held once more for its whole time.
void MainWindow::ResumeAfterClose() {
    if (std::exchange(thinkingPaused_, false)) {
        game_.ResumeThinking();
        return;
    }
    frameTimer_.start();
}

// A missing or unreadable file leaves every value as it is. A save that a kill cut short is
// cleared up here, as the next save would.
void MainWindow::LoadSettings() {
    RemoveSettingsLeftovers(settingsPlace_.path);
    Settings settings = game_.CurrentSettings();
    settingsAtStart_ = LoadSettingsAt(settingsPlace_, settings);
    game_.ApplySettings(settings);
}

// Asks before creating the file; once it exists it is rewritten without a question, unless it
// could not be read. False when the person keeps the window.
bool MainWindow::SaveSettings() {
    const SettingsSavePlan plan = PlanSettingsSaveAt(settingsPlace_, settingsAtStart_);
    if (plan.step == SettingsSavePlan::Step::AskToCreate) {
        const QMessageBox::StandardButton answer =
            ShowMessageBox(Translate(kContext, kCreateFileQuestion),
                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::No) return true;
        if (answer != QMessageBox::Yes) return false;
    }
    const std::string failure = plan.step == SettingsSavePlan::Step::AskToCloseAnyway
                                    ? plan.failure
                                    : SaveSettingsAt(settingsPlace_, game_.CurrentSettings());
    if (failure.empty()) return true;
    return ShowMessageBox(CloseAnywayQuestion(settingsPlace_.path, failure),
                          QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// What was told before a question is not news once it is answered.
bool MainWindow::AskYesNo(const std::string& question) {
    announcer_->WaitUntilSaid();
    const bool yes = ShowMessageBox(Translate(kGameTextContext, question),
                                    QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    announcer_->Clear();
    return yes;
}

void MainWindow::Tell(const std::string& notice) {
    ShowMessageBox(Translate(kGameTextContext, notice), QMessageBox::Ok);
    announcer_->Clear();
}
