#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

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
// anything that reached Qt would fail instead of answering; `locale` sets the variables that
// choose the language.
// The output goes to a folder of the run's own: ctest runs the cases of this file side by side.
// `output` replaces the redirection of standard output to the run's file.
ProgramRun RunProgram(const std::string& arguments, const std::string& locale = "",
                      const std::string& output = "") {
    std::string pattern = testing::TempDir() + "tessary-answer-XXXXXX";
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    const std::filesystem::path out = folder / "out.txt";
    const std::filesystem::path err = folder / "err.txt";
    const std::string command =
        "env -i PATH=/usr/bin:/bin " + locale + " '" TESSARY_PROGRAM "' " + arguments + " " +
        (output.empty() ? ">'" + out.string() + "'" : output) + " 2>'" + err.string() + "'";
    const int result = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(result)) << command;
    ProgramRun run{WEXITSTATUS(result), Contents(out), Contents(err)};
    std::filesystem::remove_all(folder);
    return run;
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

// An answer that cannot be written is no success, and the user hears why.
TEST(ProgramTest, AnAnswerThatCannotBeWrittenFails) {
    struct Case {
        std::string arguments;
        std::string output;
        std::string error;
    };
    for (const Case& c : {Case{"--help", ">/dev/full", "No space left on device"},
                          Case{"--version", ">/dev/full", "No space left on device"},
                          Case{"--help", ">&-", "Bad file descriptor"},
                          Case{"--version", ">&-", "Bad file descriptor"}}) {
        const ProgramRun run = RunProgram(c.arguments, "", c.output);
        EXPECT_EQ(run.status, 1) << c.arguments << " " << c.output;
        EXPECT_EQ(run.err, "tessary: write error: " + c.error + "\n") << c.arguments;
    }
}

// An argument's control characters reach the terminal as escapes, not as commands.
TEST(ProgramTest, ControlCharactersOfAnArgumentAreShownEscaped) {
    const ProgramRun wrong = RunProgram("\"$(printf '%b' '--\\033[2J\\tx')\"");
    EXPECT_EQ(wrong.status, 2);
    EXPECT_TRUE(wrong.err.starts_with("tessary: unknown option '--\\e[2J\\tx'\n")) << wrong.err;
}

struct LanguageCase {
    std::string name;
    std::string locale;
    std::string helpStart;
    std::string error;
};

void PrintTo(const LanguageCase& language, std::ostream* out) {
    *out << language.locale;
}

class TranslatedProgramTest : public testing::TestWithParam<LanguageCase> {};

// The answers come in the user's language without a display, with the same exit statuses.
TEST_P(TranslatedProgramTest, AnswersInTheUsersLanguage) {
    const ProgramRun help = RunProgram("--help", GetParam().locale);
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with(GetParam().helpStart)) << help.out;
    EXPECT_EQ(help.err, "");

    const ProgramRun wrong = RunProgram("--no-such-option", GetParam().locale);
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.out, "");
    EXPECT_EQ(wrong.err, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TranslatedProgramTest,
    testing::Values(
        LanguageCase{"German", "LANG=de_DE.UTF-8 LANGUAGE=de LC_ALL=de_DE.UTF-8",
                     "Aufruf: tessary [--help] [--version] [--from-menu] [Qt-Optionen]\n"
                     "Kalaha, das Mancala-Spiel ",
                     "tessary: unbekannte Option „--no-such-option“\n"
                     "Aufruf: tessary [--help] [--version] [--from-menu] [Qt-Optionen]\n"
                     "Mehr dazu mit „tessary --help“.\n"},
        LanguageCase{"FrenchByLcAll", "LANG=C LC_ALL=fr_FR.UTF-8",
                     "Usage\u00a0: tessary [--help] [--version] [--from-menu] [options de Qt]\n",
                     "tessary: option inconnue «\u00a0--no-such-option\u00a0»\n"
                     "Usage\u00a0: tessary [--help] [--version] [--from-menu] [options de Qt]\n"
                     "Essaie «\u00a0tessary --help\u00a0» pour en savoir plus.\n"},
        LanguageCase{"SpanishByLanguage", "LANG=de_DE.UTF-8 LANGUAGE=es", "Uso: tessary [--help]",
                     "tessary: opción desconocida «--no-such-option»\n"
                     "Uso: tessary [--help] [--version] [--from-menu] [opciones de Qt]\n"
                     "Prueba «tessary --help» para más información.\n"},
        LanguageCase{"English", "LANG=en_GB.UTF-8 LANGUAGE=en", "Usage: tessary [--help]",
                     "tessary: unknown option '--no-such-option'\n"
                     "Usage: tessary [--help] [--version] [--from-menu] [Qt options]\n"
                     "Try 'tessary --help' for more information.\n"}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return info.param.name; });

// The game between two computers, as fast as it goes: its first game is played, with its trace,
// before the window shows.
class PlayingProgramTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "tessary-program-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        std::ofstream(folder / "tessary.ini")
            << "topPlayer 1\nbottomPlayer 1\nmaxSearchTime 1\nanimate? 0\n";
        ASSERT_EQ(0, pipe(output));
    }
    void TearDown() override {
        if (program > 0) {
            kill(program, SIGKILL);
            waitpid(program, nullptr, 0);
        }
        if (output[0] >= 0) close(output[0]);
        std::filesystem::remove_all(folder);
    }

    // Starts the program in the folder (or `workingFolder`), without a display, its standard
    // output the pipe; `fromMenu` as the menu entry starts it.
    void Start(const std::vector<std::string>& environment, bool fromMenu = false,
               const std::filesystem::path& workingFolder = {}) {
        program = fork();
        if (program == 0) {
            dup2(output[1], STDOUT_FILENO);
            close(output[0]);
            close(output[1]);
            if (chdir((workingFolder.empty() ? folder : workingFolder).c_str()) != 0) _exit(127);
            std::vector<char*> env;
            for (const std::string& variable : environment)
                env.push_back(const_cast<char*>(variable.c_str()));
            env.push_back(nullptr);
            char* const argv[] = {const_cast<char*>(TESSARY_PROGRAM),
                                  const_cast<char*>("-platform"), const_cast<char*>("offscreen"),
                                  fromMenu ? const_cast<char*>("--from-menu") : nullptr, nullptr};
            execve(TESSARY_PROGRAM, argv, env.data());
            _exit(127);
        }
        close(output[1]);
    }

    // The wait status once the program has ended, or nothing while it runs.
    std::optional<int> EndedWith() const {
        int status = 0;
        if (waitpid(program, &status, WNOHANG) != program) return std::nullopt;
        return status;
    }

    std::filesystem::path folder;
    int output[2] = {-1, -1};
    pid_t program = -1;
};

// The reader of the trace goes away in the middle of the game: the game goes on.
TEST_F(PlayingProgramTest, ClosedOutputDoesNotEndTheGame) {
    Start({"PATH=/usr/bin:/bin"});
    char first[1];
    ASSERT_EQ(1, read(output[0], first, 1)) << "the trace begins";
    close(output[0]);
    output[0] = -1;
    // Long enough for many more trace lines to meet the closed pipe.
    for (int wait = 0; wait < 30; ++wait) {
        const std::optional<int> status = EndedWith();
        ASSERT_FALSE(status) << (WIFSIGNALED(*status) ? "killed by signal " : "ended with status ")
                             << (WIFSIGNALED(*status) ? WTERMSIG(*status) : WEXITSTATUS(*status));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

// Started by a desktop session whose output is the journal: not a line of trace reaches it.
TEST_F(PlayingProgramTest, NoTraceGoesToTheJournal) {
    struct stat status;
    ASSERT_EQ(0, fstat(output[1], &status));
    Start({"PATH=/usr/bin:/bin", "JOURNAL_STREAM=" + std::to_string(status.st_dev) + ":" +
                                     std::to_string(status.st_ino)});
    // One read: it returns the first trace the program writes, or the end of the pipe once
    // nothing in the program can write to it any more.
    char buffer[4096];
    const ssize_t count = read(output[0], buffer, sizeof buffer);
    EXPECT_EQ(0, count) << std::string(buffer, static_cast<size_t>(std::max<ssize_t>(count, 0)));
    EXPECT_FALSE(EndedWith()) << "the game runs on";
}

// Started from the menu in a folder without settings, the game takes over those an earlier
// version kept in the home folder: the two computers begin to play.
TEST_F(PlayingProgramTest, FromTheMenuTheHomeFoldersEarlierSettingsAreRead) {
    const std::filesystem::path elsewhere = folder / "elsewhere";
    std::filesystem::create_directory(elsewhere);
    Start({"PATH=/usr/bin:/bin", "HOME=" + folder.string(),
           "XDG_CONFIG_HOME=" + (folder / "config").string()},
          true, elsewhere);
    pollfd trace{output[0], POLLIN, 0};
    ASSERT_EQ(1, poll(&trace, 1, 20000)) << "the trace begins";
    char first[1];
    EXPECT_EQ(1, read(output[0], first, 1));
    EXPECT_FALSE(std::filesystem::exists(elsewhere / "tessary.ini"));
}

}  // namespace
