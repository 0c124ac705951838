// The long run of the game window: two computers at 1 ms a move, without animation, play game
// after game in the real window, every result question answered Yes, for the given number of
// seconds; then the last question is answered No and the window closes. Every minute it prints
// the games played and the process's resident memory and stack from /proc/self/status.
//
//     tessary_window_soak [seconds]

#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/MessageBox.h"
#include "support/QuietStdout.h"
#include "ui/MainWindow.h"

namespace {

std::string StatusLine(const char* key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key, 0) == 0) return line;
    }
    return std::string(key) + " ?";
}

void Report(double seconds, long games) {
    std::fprintf(stderr, "%7.0f s  %7ld games  %s  %s\n", seconds, games,
                 StatusLine("VmRSS:").c_str(), StatusLine("VmStk:").c_str());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const long seconds = argc > 1 ? std::atol(argv[1]) : 1800;
    QTemporaryDir folder;
    if (!folder.isValid() || chdir(folder.path().toLocal8Bit().constData()) != 0) return 2;
    std::ofstream("tessary.ini") << "bottomPlayer 1\ntopPlayer 1\nmaxSearchTime 1\nanimate? 0\n";

    QuietStdout quiet;
    QElapsedTimer clock;
    clock.start();
    long games = 0;
    bool stopping = false;
    MainWindow window;
    SetMessageBoxHandlerForTesting([&](const std::string&, QMessageBox::StandardButtons buttons) {
        if (buttons != (QMessageBox::Yes | QMessageBox::No))
            return QMessageBox::Yes;  // the save question at the end
        ++games;
        if (clock.elapsed() < seconds * 1000) return QMessageBox::Yes;
        stopping = true;
        QTimer::singleShot(0, [&] { window.done(QDialog::Accepted); });
        return QMessageBox::No;
    });
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] { Report(clock.elapsed() / 1000.0, games); });
    sampler.start(60000);
    Report(0, 0);
    QObject::connect(&window, &QDialog::finished, qApp, &QApplication::quit);
    window.show();
    QApplication::exec();
    Report(clock.elapsed() / 1000.0, games);
    return stopping ? 0 : 1;
}
