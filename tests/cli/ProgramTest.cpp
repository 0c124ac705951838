#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct ProgramRun {
    int status;
    std::string out;
    std::string err;
};

std::string Contents(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs the real program with an environment that names no display of any kind, so that
// anything that reached Qt would fail instead of answering.
ProgramRun RunProgram(const std::string& arguments) {
    const std::filesystem::path folder = testing::TempDir();
    const std::filesystem::path out = folder / "program-out.txt";
    const std::filesystem::path err = folder / "program-err.txt";
    const std::string command = "env -i PATH=/usr/bin:/bin '" TESSARY_PROGRAM "' " + arguments +
                                " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int result = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(result)) << command;
    return {WEXITSTATUS(result), Contents(out), Contents(err)};
}

TEST(ProgramTest, AnswersItsOptionsWithoutADisplay) {
    const ProgramRun version = RunProgram("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.starts_with("tessary " TESSARY_VERSION "\n")) << version.out;
    EXPECT_EQ(version.err, "");

    const ProgramRun help = RunProgram("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: tessary")) << help.out;
    EXPECT_EQ(help.err, "");

    const ProgramRun wrong = RunProgram("-platform offscreen --no-such-option");
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.out, "");
    EXPECT_TRUE(wrong.err.starts_with("tessary: unknown option '--no-such-option'\n")) << wrong.err;
}

}  // namespace
