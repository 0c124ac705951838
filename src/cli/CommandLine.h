#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the command line asks of the program. It is read before any window exists, so that the
// answers to --help and --version and the complaint about a wrong argument need no display.
struct CommandLineDecision {
    enum class Action { Play, PrintHelp, PrintVersion, UsageError };

    Action action = Action::Play;
    // With UsageError, what was wrong: the text, with %1 for the argument it is about, is worded
    // in the user's language only when it is printed.
    const char* problem = nullptr;
    std::string argument = {};
    // --from-menu, which the desktop's menu entry passes: the settings then live in the user's
    // configuration folder instead of the working folder.
    bool startedFromMenu = false;
};

// Reads the arguments that follow the program's name, in order; the first one that decides
// something other than playing wins. Qt's own options and their values are accepted and left
// in place for QApplication, which reads them itself.
CommandLineDecision ParseCommandLine(const std::vector<std::string>& arguments);

// With UsageError: what was wrong, in the user's language, for the person who typed it; the
// argument's control characters escaped, so that it cannot drive the terminal.
std::string ProblemOf(const CommandLineDecision& decision);

// Carries out a decision that ends the program: prints the help or the version on `out`, or a
// short usage on `err`, and returns the exit status. Returns nothing when the game is to start.
std::optional<int> AnswerCommandLine(const CommandLineDecision& decision, std::ostream& out,
                                     std::ostream& err);

// Writes the answer to --help or --version on `fd` whole. When that fails (a full disk, a closed
// output), says why on `err` and returns kExitWriteError; otherwise 0.
int WriteAnswer(int fd, std::string_view answer, std::ostream& err);

constexpr int kExitWriteError = 1;
constexpr int kExitUsage = 2;
