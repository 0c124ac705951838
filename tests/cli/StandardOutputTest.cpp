#include "cli/StandardOutput.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

namespace {

std::string StreamOf(int fd) {
    struct stat status;
    EXPECT_EQ(0, fstat(fd, &status));
    return std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino);
}

TEST(StandardOutputTest, JournalIsKnownByTheDeviceAndInodeSystemdNames) {
    std::string path = testing::TempDir() + "journal-XXXXXX";
    const int journal = mkstemp(path.data());
    const int other = open("/dev/null", O_WRONLY);
    const std::string stream = StreamOf(journal);

    EXPECT_TRUE(IsJournalStream(stream.c_str(), journal));
    EXPECT_FALSE(IsJournalStream(stream.c_str(), other));
    for (const std::string& wrong :
         {std::string(), stream + "x", stream.substr(0, stream.find(':')), ":" + stream,
          std::string("journal")})
        EXPECT_FALSE(IsJournalStream(wrong.c_str(), journal)) << wrong;
    EXPECT_FALSE(IsJournalStream(nullptr, journal));
    close(other);
    close(journal);
    unlink(path.c_str());
}

// Runs `body` in a child whose standard output is a pipe nobody reads any more; returns the
// child's wait status.
template <class Body>
int WithAClosedOutput(Body body) {
    int channel[2];
    EXPECT_EQ(0, pipe(channel));
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        dup2(channel[1], STDOUT_FILENO);
        body();
        _exit(0);
    }
    close(channel[0]);
    close(channel[1]);
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

// A trace far larger than any buffer, then the work that must still happen.
void TraceAndCarryOn(const std::string& done) {
    for (int line = 0; line < 10000; ++line) std::printf("iteration %d: a trace line\n", line);
    std::fflush(stdout);
    std::fclose(std::fopen(done.c_str(), "w"));
}

TEST(StandardOutputTest, ClosedOutputStopsTheTraceAndNothingElse) {
    const std::string done = testing::TempDir() + "after-the-trace";
    unlink(done.c_str());
    const int unprotected = WithAClosedOutput([&] { TraceAndCarryOn(done); });
    ASSERT_TRUE(WIFSIGNALED(unprotected) && WTERMSIG(unprotected) == SIGPIPE)
        << "without the handler the trace ends the process";
    EXPECT_NE(0, access(done.c_str(), F_OK));

    const int status = WithAClosedOutput([&] {
        SurviveAClosedOutput();
        TraceAndCarryOn(done);
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(0, access(done.c_str(), F_OK));
    unlink(done.c_str());
}

TEST(StandardOutputTest, TraceForTheJournalGoesNowhereAndAnyOtherOutputStays) {
    int channel[2];
    ASSERT_EQ(0, pipe(channel));
    const std::string journal = StreamOf(channel[1]);
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        dup2(channel[1], STDOUT_FILENO);
        close(channel[1]);
        KeepTheTraceOutOfTheJournal("1:1");  // some other stream: the pipe stays
        std::printf("kept\n");
        std::fflush(stdout);
        KeepTheTraceOutOfTheJournal(journal.c_str());
        std::printf("trace\n");
        std::fflush(stdout);
        _exit(0);
    }
    close(channel[1]);
    std::string received;
    char buffer[64];
    for (ssize_t count; (count = read(channel[0], buffer, sizeof buffer)) > 0;)
        received.append(buffer, static_cast<size_t>(count));
    close(channel[0]);
    waitpid(child, nullptr, 0);
    EXPECT_EQ("kept\n", received);
}

}  // namespace
