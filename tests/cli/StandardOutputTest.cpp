/*
 * Tests the standard-output helpers. IsJournalStream matches a "device:inode" string against a
 * descriptor. SurviveAClosedOutput keeps a process going after its output pipe loses its reader.
 * KeepTheTraceOutOfTheJournal silences standard output only when it is the named stream.
 * OpenClosedStandardStreams puts /dev/null on closed descriptors 0 to 2. WriteWithoutWaiting gives
 * up on a full pipe, and LostTraceNote words the note for dropped lines. The tests that change
 * signals or descriptors do so in a forked child, and the parent judges by the child's wait status
 * or by what reaches a pipe.
 */
#include "cli/StandardOutput.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/TraceOutput.h"

namespace {

// Builds the decimal st_dev and st_ino joined by a colon, the form the tests hand to
// IsJournalStream as the journal's name.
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
    // An empty string, a trailing extra character, the device alone, a leading colon and plain
    // text are all refused, so only the exact pair matches.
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
    // The parent closes both ends at once, so the child's writes to standard output find no reader
    // left.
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
    // Ten thousand lines overrun stdio's buffer, so real writes happen before the flush; the file
    // made afterwards shows the process got past them.
    for (int line = 0; line < 10000; ++line) std::printf("iteration %d: a trace line\n", line);
    std::fflush(stdout);
    std::fclose(std::fopen(done.c_str(), "w"));
}

TEST(StandardOutputTest, ClosedOutputStopsTheTraceAndNothingElse) {
    const std::string done = testing::TempDir() + "after-the-trace";
    // Removed first so that a file left by an earlier run cannot pass the check.
    unlink(done.c_str());
    const int unprotected = WithAClosedOutput([&] { TraceAndCarryOn(done); });
    // This first child installs no handler, and SIGPIPE must kill it; otherwise the second child's
    // survival would prove nothing.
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
        // The pipe's own device and inode are named only after "kept" is flushed, so the parent
        // must read exactly "kept\n" and no "trace".
        KeepTheTraceOutOfTheJournal("1:1");  // some other stream: the pipe stays
        std::printf("kept\n");
        std::fflush(stdout);
        KeepTheTraceOutOfTheJournal(journal.c_str());
        std::printf("trace\n");
        std::fflush(stdout);
        _exit(0);
    }
    // With its write end closed, the parent's reads return 0 as soon as the child exits.
    close(channel[1]);
    std::string received;
    char buffer[64];
    for (ssize_t count; (count = read(channel[0], buffer, sizeof buffer)) > 0;)
        received.append(buffer, static_cast<size_t>(count));
    close(channel[0]);
    waitpid(child, nullptr, 0);
    EXPECT_EQ("kept\n", received);
}

// In a child: closes the listed standard streams, opens the closed ones again, and exits with
// a bit for each stream that was reported closed (1, 2, 4), plus 8 when any of the three is not
// /dev/null afterwards although it was closed.
int ReopenedAfterClosing(const std::vector<int>& closedOnes) {
    const pid_t child = fork();
    if (child == 0) {
        struct stat null;
        // The device number of /dev/null is taken before any stream is closed, so each reopened
        // descriptor can be compared with it.
        stat("/dev/null", &null);
        for (const int fd : closedOnes) close(fd);
        const ClosedStreams closed = OpenClosedStandardStreams();
        int code = (closed.input ? 1 : 0) | (closed.output ? 2 : 0) | (closed.error ? 4 : 0);
        for (const int fd : closedOnes) {
            struct stat status;
            // A failed fstat means the descriptor is still closed, which also sets 8.
            if (fstat(fd, &status) != 0 || status.st_rdev != null.st_rdev) code |= 8;
        }
        _exit(code);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(StandardOutputTest, ClosedStreamsAreOpenedOnDevNull) {
    EXPECT_EQ(0, ReopenedAfterClosing({}));
    EXPECT_EQ(2, ReopenedAfterClosing({STDOUT_FILENO}));
    EXPECT_EQ(4, ReopenedAfterClosing({STDERR_FILENO}));
    EXPECT_EQ(1 | 2 | 4, ReopenedAfterClosing({STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}));
    // Closing stdin and stderr gives 1 | 4 = 5; the 8 bit stays clear because both are /dev/null
    // again.
    EXPECT_EQ(1 | 4, ReopenedAfterClosing({STDIN_FILENO, STDERR_FILENO}));
}

// A note for a reader that has room arrives; for one that has none it is given up at once.
TEST(StandardOutputTest, WritingWithoutWaitingGivesUpOnAFullPipe) {
    int channel[2];
    ASSERT_EQ(0, pipe(channel));
    WriteWithoutWaiting(channel[1], "a note\n");
    char buffer[4096];
    ASSERT_EQ(7, read(channel[0], buffer, sizeof buffer));
    EXPECT_EQ("a note\n", std::string(buffer, 7));

    // The pipe is made non-blocking only to fill it until write fails. Blocking mode then comes
    // back, so a plain write would now hang, and the one-second bound shows WriteWithoutWaiting
    // does not.
    fcntl(channel[1], F_SETFL, O_NONBLOCK);
    while (write(channel[1], buffer, sizeof buffer) > 0) {
    }
    fcntl(channel[1], F_SETFL, 0);
    const auto start = std::chrono::steady_clock::now();
    WriteWithoutWaiting(channel[1], "a note\n");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(0, fcntl(channel[1], F_GETFL) & O_NONBLOCK) << "the descriptor's own flags stay";
    close(channel[0]);
    close(channel[1]);
}

TEST(StandardOutputTest, LostTraceIsToldWithItsCause) {
    // An errno of 0 gives the "not read in time" cause, and a nonzero one such as EPIPE gives the
    // system's message for it.
    EXPECT_EQ(LostTraceNote({12, 0}),
              "tessary: 12 lines of the search trace were dropped (standard output was not read "
              "in time)\n");
    EXPECT_EQ(LostTraceNote({3, EPIPE}),
              "tessary: 3 lines of the search trace were dropped (Broken pipe)\n");
}

}  // namespace
