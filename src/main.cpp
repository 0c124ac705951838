#include <QApplication>
#include <cstdlib>
#include <iostream>

#include "cli/CommandLine.h"
#include "cli/StandardOutput.h"
#include "ui/GameApp.h"

CGameApp theApp;

int main(int argc, char** argv) {
    SurviveAClosedOutput();
    // Read before QApplication exists, which needs a display.
    const CommandLineDecision decision = ParseCommandLine({argv + 1, argv + argc});
    if (const std::optional<int> status = AnswerCommandLine(decision, std::cout, std::cerr))
        return *status;
    KeepTheTraceOutOfTheJournal(std::getenv("JOURNAL_STREAM"));
    QApplication application(argc, argv);
    theApp.InitInstance();
    return 0;
}
