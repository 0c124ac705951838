// Saves the settings once, as the program does at close, for tests that stop it part way:
//   tessary_save_settings PATH LEFT_WINS
// Between a getppid() before the save and one after it lie exactly the save's system calls.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "settings/SettingsFile.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    Settings settings;
    settings.topWins = std::atoi(argv[2]);
    getppid();
    const SettingsFailure failure = WriteSettingsFile(argv[1], settings);
    getppid();
    if (!failure) return 0;
    std::fprintf(stderr, "%s\n", ReasonText(failure).c_str());
    return 1;
}
