#include <unistd.h>

#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "cli/CommandLine.h"
#include "cli/StandardOutput.h"
#include "settings/SettingsPlace.h"
#include "ui/MainWindow.h"
#include "ui/Translations.h"

int main(int argc, char** argv) {
    const ClosedStreams closed = OpenClosedStandardStreams();
    SurviveAClosedOutput();
    // Read and answered before QApplication exists, which needs a display; the answer's
    // translation needs only a QCoreApplication.
    const CommandLineDecision decision = ParseCommandLine({argv + 1, argv + argc});
    if (decision.action != CommandLineDecision::Action::Play) {
        QCoreApplication answering(argc, argv);
        InstallTranslations(answering, QLocale::system());
        std::ostringstream answer;
        const int status = *AnswerCommandLine(decision, answer, std::cerr);
        // An output that was closed fails as writing to it would have.
        const int out = closed.output ? -1 : STDOUT_FILENO;
        return status != 0 ? status : WriteAnswer(out, answer.str(), std::cerr);
    }
    KeepTheTraceOutOfTheJournal(std::getenv("JOURNAL_STREAM"));
    QApplication application(argc, argv);
    // The menu entry's name: Wayland's app id, by which the desktop finds the entry and its icon.
    QGuiApplication::setDesktopFileName("io.github.tessary.tessary");
    InstallTranslations(application, QLocale::system());
    MainWindow window(SettingsPlaceFor(decision.startedFromMenu, std::getenv("XDG_CONFIG_HOME"),
                                       std::getenv("HOME")));
    QObject::connect(&window, &QDialog::finished, &application, &QApplication::quit);
    window.show();
    const int status = application.exec();
    FinishTheTrace();
    return status;
}
