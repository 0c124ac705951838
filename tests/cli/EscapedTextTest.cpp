#include "cli/EscapedText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct EscapeCase {
    std::string text;
    std::string shown;
};

class EscapedTextTest : public testing::TestWithParam<EscapeCase> {};

TEST_P(EscapedTextTest, ShowsWhatATerminalWouldObey) {
    EXPECT_EQ(Escaped(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EscapedTextTest,
    testing::Values(EscapeCase{"--plain-option=1", "--plain-option=1"},
                    EscapeCase{"\x1b[31mred\x1b[0m", "\\e[31mred\\e[0m"},
                    EscapeCase{"line\nbreak\ttab\rreturn", "line\\nbreak\\ttab\\rreturn"},
                    EscapeCase{std::string("nul\0bel\a del\x7f", 13), "nul\\x00bel\\x07 del\\x7F"},
                    EscapeCase{"back\\slash", "back\\\\slash"},
                    // Letters of other scripts stay; the C1 control CSI (U+009B) does not.
                    EscapeCase{"Grüße, 漢字, 🎲", "Grüße, 漢字, 🎲"},
                    EscapeCase{"\xc2\x9b"
                               "2J",
                               "\\xC2\\x9B2J"},
                    // Bytes that are no UTF-8: a lone continuation, a cut sequence, an overlong
                    // slash, a surrogate.
                    EscapeCase{"\x9b"
                               "2J",
                               "\\x9B2J"},
                    EscapeCase{"\xe6\xbc", "\\xE6\\xBC"}, EscapeCase{"\xc0\xaf", "\\xC0\\xAF"},
                    EscapeCase{"\xed\xa0\x80", "\\xED\\xA0\\x80"}));

}  // namespace
