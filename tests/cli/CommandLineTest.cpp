/*
 * Tests the command-line parser and the answer drawn from its decision. ParseCommandLine turns the
 * arguments into an action, a problem text and a from-menu flag. AnswerCommandLine then either
 * returns no status, leaving the caller to play, or writes to the given streams and returns an
 * exit status. The table cases cover the program's own options, the menu option, Qt's options with
 * their values, and mistakes. A Qt option that takes a value swallows the next argument:
 * "-qwindowtitle --help" plays, and "-qwindowtitle --from-menu" sets no flag.
 */
#include "cli/CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using Action = CommandLineDecision::Action;

struct ParseCase {
    std::vector<std::string> arguments;
    Action action;
    std::string problem;
    // Defaults to false, so only the cases that name it expect the menu flag.
    bool fromMenu = false;
};

// Prints a case as its quoted arguments, so a failing parameter can be told apart from the others.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << "{";
    for (const std::string& argument : c.arguments) *os << " '" << argument << "'";
    *os << " }";
}

class ParseCommandLineTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseCommandLineTest, Decides) {
    const CommandLineDecision decision = ParseCommandLine(GetParam().arguments);
    EXPECT_EQ(decision.action, GetParam().action);
    // The cases expect an empty problem for every action but a usage error.
    EXPECT_EQ(ProblemOf(decision), GetParam().problem);
    EXPECT_EQ(decision.startedFromMenu, GetParam().fromMenu);
}

// Of --help and --version, the first one decides. Anything after it, even an unknown option, does
// not change the decision, and a lone -- still plays.
INSTANTIATE_TEST_SUITE_P(
    OwnOptions, ParseCommandLineTest,
    testing::Values(ParseCase{{}, Action::Play, ""}, ParseCase{{"--help"}, Action::PrintHelp, ""},
                    ParseCase{{"-h"}, Action::PrintHelp, ""},
                    ParseCase{{"--version"}, Action::PrintVersion, ""},
                    ParseCase{{"--help", "--bogus"}, Action::PrintHelp, ""},
                    ParseCase{{"--version", "--help"}, Action::PrintVersion, ""},
                    ParseCase{{"--"}, Action::Play, ""}));

// The menu entry's option changes where the settings live, and nothing else.
INSTANTIATE_TEST_SUITE_P(
    FromMenu, ParseCommandLineTest,
    testing::Values(
        ParseCase{{"--from-menu"}, Action::Play, "", true},
        ParseCase{{"--from-menu", "-platform", "offscreen"}, Action::Play, "", true},
        ParseCase{{"-style", "fusion", "--from-menu"}, Action::Play, "", true},
        ParseCase{{"--from-menu", "--from-menu"}, Action::Play, "", true},
        ParseCase{{"-qwindowtitle", "--from-menu"}, Action::Play, ""},
        ParseCase{{"--from-menu", "--help"}, Action::PrintHelp, ""},
        ParseCase{{"--from-menu", "--version"}, Action::PrintVersion, ""},
        ParseCase{{"-from-menu"}, Action::UsageError, "unknown option '-from-menu'"},
        ParseCase{{"--from-menu=yes"}, Action::UsageError, "unknown option '--from-menu=yes'"},
        ParseCase{{"--", "--from-menu"}, Action::UsageError, "unexpected argument '--from-menu'"}));

// Qt's options and their values must neither be refused nor mistaken for ours.
INSTANTIATE_TEST_SUITE_P(
    QtOptions, ParseCommandLineTest,
    testing::Values(ParseCase{{"-platform", "offscreen"}, Action::Play, ""},
                    ParseCase{{"--platform", "offscreen"}, Action::Play, ""},
                    ParseCase{{"-style", "fusion", "-reverse"}, Action::Play, ""},
                    ParseCase{{"-style=fusion"}, Action::Play, ""},
                    ParseCase{{"--stylesheet=a.qss"}, Action::Play, ""},
                    ParseCase{{"-qwindowgeometry", "640x480+10+10"}, Action::Play, ""},
                    ParseCase{{"-display", ":1", "-geometry", "+0+0"}, Action::Play, ""},
                    ParseCase{{"-platform", "offscreen", "--version"}, Action::PrintVersion, ""},
                    ParseCase{{"-qwindowtitle", "--help"}, Action::Play, ""}));

// Options are matched whole. A value joined with = is refused for -platform, although
// -style=fusion is taken, and so is a value glued straight onto an option. A lone - or anything
// after -- is an unexpected argument, an option left without its value is refused, and the first
// mistake is the one reported. Control characters in an argument are shown as escapes, so "a\nb"
// is reported with a backslash and n.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, ParseCommandLineTest,
    testing::Values(
        ParseCase{{"--bogus"}, Action::UsageError, "unknown option '--bogus'"},
        ParseCase{{"-v"}, Action::UsageError, "unknown option '-v'"},
        ParseCase{{"--help=yes"}, Action::UsageError, "unknown option '--help=yes'"},
        ParseCase{{"-platform=xcb"}, Action::UsageError, "unknown option '-platform=xcb'"},
        ParseCase{{"-stylefusion"}, Action::UsageError, "unknown option '-stylefusion'"},
        ParseCase{{"--bogus", "--help"}, Action::UsageError, "unknown option '--bogus'"},
        ParseCase{{"tessary.ini"}, Action::UsageError, "unexpected argument 'tessary.ini'"},
        ParseCase{{"-"}, Action::UsageError, "unexpected argument '-'"},
        ParseCase{{"--", "--help"}, Action::UsageError, "unexpected argument '--help'"},
        ParseCase{
            {"-reverse", "-platform"}, Action::UsageError, "option '-platform' needs a value"},
        // What the terminal would obey is shown, not obeyed.
        ParseCase{{"--\x1b]0;owned\a\x1b[2J"},
                  Action::UsageError,
                  "unknown option '--\\e]0;owned\\x07\\e[2J'"},
        ParseCase{{"a\nb"}, Action::UsageError, "unexpected argument 'a\\nb'"}));

// What AnswerCommandLine returned and wrote, captured in string streams.
struct Answer {
    std::optional<int> status;
    std::string out;
    std::string err;
};

Answer AnswerFor(const std::vector<std::string>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> status = AnswerCommandLine(ParseCommandLine(arguments), out, err);
    return {status, out.str(), err.str()};
}

// Playing is answered with no status and no output, leaving the caller to start the game.
TEST(AnswerCommandLineTest, PlayingPrintsNothing) {
    const Answer answer = AnswerFor({"-reverse"});
    EXPECT_FALSE(answer.status.has_value());
    EXPECT_EQ(answer.out, "");
    EXPECT_EQ(answer.err, "");
}

TEST(AnswerCommandLineTest, HelpAndVersionGoToStandardOutputAndSucceed) {
    const Answer help = AnswerFor({"--help"});
    EXPECT_EQ(help.status, 0);
    // Only the start of the usage line and some option lines are checked here; the next test pins
    // the whole text.
    EXPECT_TRUE(
        help.out.starts_with("Usage: tessary [--help] [--version] [--from-menu] [Qt options]\n"));
    EXPECT_NE(help.out.find("  -h, --help"), std::string::npos);
    EXPECT_NE(help.out.find("      --version"), std::string::npos);
    EXPECT_NE(help.out.find("      --from-menu  keep the settings in $XDG_CONFIG_HOME/tessary"),
              std::string::npos);
    EXPECT_EQ(help.err, "");

    const Answer version = AnswerFor({"--version"});
    EXPECT_EQ(version.status, 0);
    // TESSARY_VERSION is a string literal joined to the ones around it.
    EXPECT_TRUE(version.out.starts_with("tessary " TESSARY_VERSION "\n"));
    EXPECT_NE(version.out.find("GPL-3.0-or-later"), std::string::npos);
    EXPECT_EQ(version.err, "");
}

// The help and the licence are put together from texts a translation words on its own;
// untranslated, they read to the last blank as they always have.
TEST(AnswerCommandLineTest, HelpAndVersionArePrintedWhole) {
    // Compares the whole help text, so any change to its wording or column layout must be made
    // here too.
    EXPECT_EQ(
        AnswerFor({"--help"}).out,
        "Usage: tessary [--help] [--version] [--from-menu] [Qt options]\n"
        "Kalah, the sowing game of two rows of six bins, against a friend or the computer.\n"
        "\n"
        "  -h, --help       show this help and exit\n"
        "      --version    show the version and exit\n"
        "      --from-menu  keep the settings in $XDG_CONFIG_HOME/tessary (~/.config/tessary),\n"
        "                   as the desktop's menu entry starts the game\n"
        "\n"
        "Qt's own options are passed on to Qt, among them -platform NAME, -style NAME,\n"
        "-qwindowgeometry WIDTHxHEIGHT+X+Y and -reverse.\n"
        "\n"
        "The settings and running totals are kept in tessary.ini in the current folder,\n"
        "or with --from-menu in the configuration folder.\n"
        "See tessary(6) for the rules, the keys and the exit statuses.\n");
    // Compares the whole version and licence text, line by line.
    EXPECT_EQ(AnswerFor({"--version"}).out,
              "tessary " TESSARY_VERSION
              "\n"
              "Copyright (C) 2026 The Tessary developers\n"
              "License GPL-3.0-or-later <https://gnu.org/licenses/gpl.html>.\n"
              "This is free software: you are free to change and redistribute it.\n"
              "There is NO WARRANTY, to the extent permitted by law.\n");
}

// A usage error puts the problem after the program's name, then the usage line and a pointer to
// --help, all on standard error, with status 2 and nothing on standard output.
TEST(AnswerCommandLineTest, AMistakeGivesAShortUsageOnStandardErrorAndStatusTwo) {
    const Answer answer = AnswerFor({"--bogus"});
    EXPECT_EQ(answer.status, 2);
    EXPECT_EQ(answer.out, "");
    EXPECT_EQ(answer.err,
              "tessary: unknown option '--bogus'\n"
              "Usage: tessary [--help] [--version] [--from-menu] [Qt options]\n"
              "Try 'tessary --help' for more information.\n");
}

}  // namespace
