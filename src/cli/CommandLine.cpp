/*
 * Turns the program's arguments into a CommandLineDecision and carries out the decisions that end
 * the program, all before any display is needed. ParseCommandLine walks the arguments once and
 * accepts Qt's own options through MatchQtOption, so that QApplication can read them later.
 * AnswerCommandLine prints the help, the version or a usage error. Each message stays an
 * untranslated QT_TRANSLATE_NOOP string until Text words it at the moment it is printed.
 * WriteAnswer pushes a finished answer to a descriptor, retrying partial and interrupted writes.
 */
#include "cli/CommandLine.h"

#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/EscapedText.h"
#include "text/Translatable.h"

namespace {

// One Qt option as MatchQtOption compares it: a valueless option matches only by its exact name,
// one with a value takes it from the next argument, and a joining one also takes it after '='.
struct QtOption {
    std::string_view name;  // without its dash
    bool takesValue;
    bool joinsValue;  // also accepted as -name=value
};

// The options that QApplication and its platform plugins take from the command line. Qt
// accepts each with one dash or two.
constexpr std::array kQtOptions = {
    QtOption{"platform", true, false},
    QtOption{"platformpluginpath", true, false},
    QtOption{"platformtheme", true, false},
    QtOption{"plugin", true, false},
    QtOption{"qwindowgeometry", true, false},
    QtOption{"qwindowtitle", true, false},
    QtOption{"qwindowicon", true, false},
    QtOption{"session", true, false},
    QtOption{"style", true, true},
    QtOption{"stylesheet", true, true},
    QtOption{"qmljsdebugger", true, true},
    QtOption{"display", true, false},
    QtOption{"geometry", true, false},
    QtOption{"title", true, false},
    QtOption{"icon", true, false},
    QtOption{"name", true, false},
    QtOption{"visual", true, false},
    QtOption{"reverse", false, false},
    QtOption{"widgetcount", false, false},
    QtOption{"testability", false, false},
    QtOption{"sync", false, false},
    QtOption{"nograb", false, false},
    QtOption{"dograb", false, false},
};

// Whether an argument is one of Qt's options, and whether its value is the next argument.
enum class QtMatch { None, Complete, ValueFollows };

// Strips at most one extra dash and then the required one, so '-style' and '--style' both become
// 'style', while '---style' keeps a dash and matches nothing. Example: '--stylesheet' is not taken
// by 'style', since what follows 'style' is not '='; it then matches 'stylesheet' exactly and
// returns ValueFollows.
QtMatch MatchQtOption(std::string_view argument) {
    if (argument.starts_with("--")) argument.remove_prefix(1);
    if (!argument.starts_with('-')) return QtMatch::None;
    argument.remove_prefix(1);
    for (const QtOption& option : kQtOptions) {
        if (argument == option.name)
            return option.takesValue ? QtMatch::ValueFollows : QtMatch::Complete;
        // Only joining options accept '=': '-style=fusion' is Complete, but '-platform=xcb' falls
        // through to None and becomes an unknown option.
        if (option.joinsValue && argument.starts_with(option.name) &&
            argument.substr(option.name.size()).starts_with('='))
            return QtMatch::Complete;
    }
    return QtMatch::None;
}

// Each message holds %1 where ProblemOf puts the escaped argument.
constexpr const char* kUnexpectedArgument =
    QT_TRANSLATE_NOOP("CommandLine", "unexpected argument '%1'");
constexpr const char* kUnknownOption = QT_TRANSLATE_NOOP("CommandLine", "unknown option '%1'");
constexpr const char* kNeedsAValue = QT_TRANSLATE_NOOP("CommandLine", "option '%1' needs a value");
constexpr const char* kWriteError = QT_TRANSLATE_NOOP("CommandLine", "write error: %1");

constexpr const char* kUsage = QT_TRANSLATE_NOOP(
    "CommandLine", "Usage: tessary [--help] [--version] [--from-menu] [Qt options]");
constexpr const char* kTryHelp =
    QT_TRANSLATE_NOOP("CommandLine", "Try 'tessary --help' for more information.");

// The help's paragraphs, each translated whole so that a language can wrap and align its own
// lines.
constexpr std::array kHelp = {
    QT_TRANSLATE_NOOP(
        "CommandLine",
        "Kalah, the sowing game of two rows of six bins, against a friend or the computer."),
    QT_TRANSLATE_NOOP(
        "CommandLine",
        "  -h, --help       show this help and exit\n"
        "      --version    show the version and exit\n"
        "      --from-menu  keep the settings in $XDG_CONFIG_HOME/tessary (~/.config/tessary),\n"
        "                   as the desktop's menu entry starts the game"),
    QT_TRANSLATE_NOOP(
        "CommandLine",
        "Qt's own options are passed on to Qt, among them -platform NAME, -style NAME,\n"
        "-qwindowgeometry WIDTHxHEIGHT+X+Y and -reverse."),
    QT_TRANSLATE_NOOP(
        "CommandLine",
        "The settings and running totals are kept in tessary.ini in the current folder,\n"
        "or with --from-menu in the configuration folder.\n"
        "See tessary(6) for the rules, the keys and the exit statuses."),
};

constexpr std::string_view kCopyright = "Copyright (C) 2026 The Tessary developers\n";
constexpr const char* kLicence =
    QT_TRANSLATE_NOOP("CommandLine",
                      "License GPL-3.0-or-later <https://gnu.org/licenses/gpl.html>.\n"
                      "This is free software: you are free to change and redistribute it.\n"
                      "There is NO WARRANTY, to the extent permitted by law.");

// The texts are marked for lupdate as written and looked up in the user's language as they are
// used.
std::string Text(const char* text) {
    return TextIn(kCommandLineTextContext, text);
}

CommandLineDecision UsageError(const char* problem, const std::string& argument) {
    return {CommandLineDecision::Action::UsageError, problem, argument};
}

void PrintHelp(std::ostream& out) {
    out << Text(kUsage) << '\n';
    // The usage line is followed directly by the first paragraph, and each later paragraph gets a
    // blank line before it.
    const char* blankLine = "";
    for (const char* paragraph : kHelp) {
        out << blankLine << Text(paragraph) << '\n';
        blankLine = "\n";
    }
}

}  // namespace

CommandLineDecision ParseCommandLine(const std::vector<std::string>& arguments) {
    using Action = CommandLineDecision::Action;
    CommandLineDecision decision;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone '-', any argument without a leading dash and anything after '--' is rejected at
        // once, so '--' is accepted only as the last argument.
        if (optionsEnded || argument == "-" || !argument.starts_with('-'))
            return UsageError(kUnexpectedArgument, argument);
        if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            // Help and version return at once, so later arguments are not checked, even wrong
            // ones: '--help --bogus' prints the help.
            return {Action::PrintHelp};
        } else if (argument == "--version") {
            return {Action::PrintVersion};
        } else if (argument == "--from-menu") {
            decision.startedFromMenu = true;
        } else if (const QtMatch match = MatchQtOption(argument); match == QtMatch::None) {
            return UsageError(kUnknownOption, argument);
        } else if (match == QtMatch::ValueFollows && ++i == arguments.size()) {
            return UsageError(kNeedsAValue, argument);
        }
    }
    // Reached when every argument was accepted: the action stays Play, with startedFromMenu set if
    // --from-menu appeared. An empty list gives the default decision.
    return decision;
}

std::string ProblemOf(const CommandLineDecision& decision) {
    // Without a problem, as with every action but UsageError, the text is empty.
    return decision.problem ? WithArguments(Text(decision.problem), {Escaped(decision.argument)})
                            : "";
}

std::optional<int> AnswerCommandLine(const CommandLineDecision& decision, std::ostream& out,
                                     std::ostream& err) {
    switch (decision.action) {
        case CommandLineDecision::Action::Play:
            return std::nullopt;
        case CommandLineDecision::Action::PrintHelp:
            PrintHelp(out);
            return 0;
        case CommandLineDecision::Action::PrintVersion:
            out << "tessary " TESSARY_VERSION "\n" << kCopyright << Text(kLicence) << '\n';
            return 0;
        case CommandLineDecision::Action::UsageError:
            err << "tessary: " << ProblemOf(decision) << '\n'
                << Text(kUsage) << '\n'
                << Text(kTryHelp) << '\n';
            return kExitUsage;
    }
    return std::nullopt;
}

int WriteAnswer(int fd, std::string_view answer, std::ostream& err) {
    while (!answer.empty()) {
        // A write may take only part of the text; the loop drops what was written and sends the
        // rest.
        const ssize_t count = write(fd, answer.data(), answer.size());
        if (count < 0 && errno == EINTR) continue;
        // A write cut short by a signal is retried. Any other failure, or a write that writes
        // nothing, ends the answer with kExitWriteError.
        if (count <= 0) {
            err << "tessary: " << WithArguments(Text(kWriteError), {std::strerror(errno)}) << '\n';
            return kExitWriteError;
        }
        answer.remove_prefix(static_cast<std::size_t>(count));
    }
    return 0;
}
