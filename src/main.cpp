#include <QApplication>
#include <cstdlib>
#include <iostream>

#include "cli/CommandLine.h"
#include "cli/StandardOutput.h"
#include "settings/SettingsPlace.h"
#include "ui/MainWindow.h"
#include "ui/Translations.h"

int main(int argc, char** argv) {
    SurviveAClosedOutput();
    // Read and answered before QApplication exists, which needs a display; the answer's
    // translation needs only a QCoreApplication.
    const CommandLineDecision decision = ParseCommandLine({argv + 1, argv + argc});
    if (decision.action != CommandLineDecision::Action::Play) {
        QCoreApplication answering(argc, argv);
        InstallTranslations(answering, QLocale::system());
        return *AnswerCommandLine(decision, std::cout, std::cerr);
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
    return application.exec();
}
