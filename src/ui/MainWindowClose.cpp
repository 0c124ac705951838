#include <QCloseEvent>
#include <QCoreApplication>
#include <QFutureWatcher>
#include <functional>
#include <string>
#include <utility>

#include "platform/MessageBox.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsPlace.h"
#include "settings/SettingsSavePlan.h"
#include "text/Translatable.h"
#include "ui/Announcer.h"
#include "ui/MainWindow.h"

namespace {

constexpr const char* kCreateFileQuestion = QT_TRANSLATE_NOOP(
    "MainWindow",
    "Hope you enjoyed the game.\n\nWould you like me to create the \"tessary.ini\" file?    \n"
    "(This is required, if you'd like to save your   \noptions and scores.)\n");

std::string Translate(const char* context, const std::string& text) {
    return QCoreApplication::translate(context, text.c_str()).toStdString();
}

// The settings code says why it cannot save; the window words it in the user's language.
std::string CloseAnywayQuestion(const SettingsFailure& failure) {
    const QString reason =
        QCoreApplication::translate(kSettingsTextContext, ReasonText(failure).c_str());
    const QString cannotSave = MainWindow::tr("Cannot save the settings to \"%1\": %2")
                                   .arg(QString::fromStdString(failure.path), reason);
    return MainWindow::tr(
               "%1\n\nClose anyway? The options and scores of this run will not be kept.")
        .arg(cannotSave)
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

// While a question of the close is open, another close has nothing to add.
void MainWindow::EndWindow(bool save) {
    if (closing_) return;
    const bool paused = PauseForClose();
    if (!save) {
        done(QDialog::Rejected);
        return;
    }
    closing_ = true;
    SaveSettings([this, paused](bool close) {
        closing_ = false;
        if (close) {
            done(QDialog::Rejected);
        } else if (paused) {
            ResumeAfterClose();
        }
    });
}

// The search is told to give up at its next look at the clock and is left to end on its own
// copy of the engine; its bin is not played. Nothing here waits for it.
bool MainWindow::PauseForClose() {
    if (DropSearch()) {
        thinkingPaused_ = true;
        return true;
    }
    if (!frameTimer_.isActive()) return false;
    frameTimer_.stop();
    return true;
}

bool MainWindow::DropSearch() {
    if (thinking_ == nullptr) return false;
    game_.StopThinking();
    thinking_->disconnect(this);
    thinking_->deleteLater();
    thinking_ = nullptr;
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
// could not be read. The window stays when the person says so.
void MainWindow::SaveSettings(std::function<void(bool closing)> closing) {
    const SettingsSavePlan plan = PlanSettingsSaveAt(settingsPlace_, settingsAtStart_);
    if (plan.step == SettingsSavePlan::Step::AskToCloseAnyway) {
        AfterSave(closing, plan.failure);
        return;
    }
    if (plan.step != SettingsSavePlan::Step::AskToCreate) {
        AfterSave(closing, SaveSettingsAt(settingsPlace_, game_.CurrentSettings()));
        return;
    }
    OpenMessageBox(this, tr(kCreateFileQuestion).toStdString(),
                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                   [this, closing](QMessageBox::StandardButton answer) {
                       if (answer == QMessageBox::Yes) {
                           AfterSave(closing,
                                     SaveSettingsAt(settingsPlace_, game_.CurrentSettings()));
                       } else {
                           closing(answer == QMessageBox::No);
                       }
                   });
}

// `failure` says why the file was not written, if it was not.
void MainWindow::AfterSave(const std::function<void(bool closing)>& closing,
                           const SettingsFailure& failure) {
    if (!failure) {
        closing(true);
        return;
    }
    OpenMessageBox(
        this, CloseAnywayQuestion(failure), QMessageBox::Yes | QMessageBox::No,
        [closing](QMessageBox::StandardButton answer) { closing(answer == QMessageBox::Yes); });
}

// What was told before a question is not news once it is answered.
void MainWindow::AskYesNo(const std::string& question) {
    announcer_->AfterSaid([this, question] {
        OpenMessageBox(this, Translate(kGameTextContext, question),
                       QMessageBox::Yes | QMessageBox::No,
                       [this](QMessageBox::StandardButton answer) {
                           announcer_->Clear();
                           game_.Answer(answer == QMessageBox::Yes);
                       });
    });
}

void MainWindow::Tell(const std::string& notice) {
    OpenMessageBox(this, Translate(kGameTextContext, notice), QMessageBox::Ok,
                   [this](QMessageBox::StandardButton) {
                       announcer_->Clear();
                       game_.Answer(true);
                   });
}
