/*
 * Checks, for each shipped language, that the program's answers on the command line stay under 80
 * columns and that the help's option table keeps its descriptions in one column. Printed runs
 * ParseCommandLine and AnswerCommandLine with both output streams writing into one buffer. The
 * test joins the help, the version text and the reply to an unknown option, then walks their
 * lines. It steps through kOptionColumn in order to know which option row it is in.
 */
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "TranslationFiles.h"
#include "cli/CommandLine.h"

namespace {

// A final newline adds no empty last entry. Blank lines inside the text do come back as empty
// strings, and the test uses them to end the option table.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// Both streams share the buffer, so text written to either one gets checked.
std::string Printed(const std::vector<std::string>& arguments) {
    std::ostringstream out;
    AnswerCommandLine(ParseCommandLine(arguments), out, out);
    return out.str();
}

// The option names in the help's first column, in their order.
const std::vector<std::string> kOptionColumn = {"  -h, --help       ", "      --version    ",
                                                "      --from-menu  "};
// Continuation lines are indented by the first column's width, 19 characters for these entries.
const std::string kContinuation(kOptionColumn[0].size(), ' ');

class CommandLineTextTest : public testing::TestWithParam<QString> {};

// A terminal of 80 columns shows every line whole, and each option's description, however
// many lines it takes, starts in the second column.
TEST_P(CommandLineTextTest, FitsATerminalWithTheOptionsAligned) {
    // Lives for the whole test so the translation stays installed while the texts are printed; its
    // destructor removes it again.
    const InstalledTranslations translations{QLocale(GetParam())};
    const std::string help = Printed({"--help"});
    std::size_t options = 0;
    bool inTable = false;
    for (const std::string& line :
         LinesOf(help + Printed({"--version"}) + Printed({"--no-such-option"}))) {
        SCOPED_TRACE(line);
        // Counts QString units rather than UTF-8 bytes, so an accented letter counts as one
        // column.
        EXPECT_LT(QString::fromStdString(line).size(), 80);
        // Only the next expected option is matched, so an option line out of order is treated as a
        // continuation and fails there.
        if (options < kOptionColumn.size() && line.starts_with(kOptionColumn[options])) {
            ++options;
            inTable = true;
        } else if (line.empty()) {
            inTable = false;
            continue;
        } else if (!inTable) {
            continue;
        } else {
            EXPECT_TRUE(line.starts_with(kContinuation)) << "a description's lines under its first";
        }
        // std::min keeps substr from throwing on a line shorter than the column; such a line
        // yields an empty description, which fails the check below.
        const std::string description = line.substr(std::min(line.size(), kContinuation.size()));
        EXPECT_FALSE(description.empty() || description[0] == ' ')
            << "the description starts in its column";
    }
    EXPECT_EQ(options, kOptionColumn.size()) << help;
    // The config path and the manual page reference must appear literally, whatever the language.
    EXPECT_NE(help.find("$XDG_CONFIG_HOME/tessary"), std::string::npos);
    EXPECT_NE(help.find("tessary(6)"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Shipped, CommandLineTextTest, testing::ValuesIn(kShippedLanguages),
                         LanguageName);

}  // namespace
