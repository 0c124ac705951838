#include "engine/TraceOutput.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr int kLines = 2000;

std::string LineNumber(int i) {
    return "iteration " + std::to_string(i) + ": a line of the search trace\n";
}

long LinesIn(const std::string& text) {
    return std::count(text.begin(), text.end(), '\n');
}

// A pipe of one page, the smallest the kernel makes, so that the writer meets a full pipe soon.
class TraceOutputTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(0, pipe(channel));
        ASSERT_GT(fcntl(channel[1], F_SETPIPE_SZ, 4096), 0);
        // The process's own answer to a reader that went away is the program's, not this test's.
        previous = std::signal(SIGPIPE, SIG_IGN);
    }
    void TearDown() override {
        for (const int end : channel)
            if (end >= 0) close(end);
        std::signal(SIGPIPE, previous);
    }

    void CloseReader() {
        close(channel[0]);
        channel[0] = -1;
    }

    // What the pipe holds now, and not what a writer that the reading wakes adds to it.
    std::string Unread() const {
        int waiting = 0;
        EXPECT_EQ(0, ioctl(channel[0], FIONREAD, &waiting));
        std::string text(static_cast<std::size_t>(waiting), '\0');
        EXPECT_EQ(waiting, read(channel[0], text.data(), text.size()));
        return text;
    }

    int channel[2] = {-1, -1};
    void (*previous)(int) = SIG_DFL;
};

TEST_F(TraceOutputTest, AReaderThatKeepsUpGetsEveryLineInOrder) {
    std::string received;
    std::thread reader([&] {
        char buffer[512];
        for (ssize_t count; (count = read(channel[0], buffer, sizeof buffer)) > 0;)
            received.append(buffer, static_cast<std::size_t>(count));
    });
    std::string sent;
    {
        TraceOutput trace(channel[1], 64 * 1024);
        for (int i = 0; i < kLines; ++i) {
            // Paced like a search's iterations, so that the writer keeps the queue short.
            if (i % 10 == 0) std::this_thread::sleep_for(1ms);
            trace.Write(LineNumber(i));
            sent += LineNumber(i);
        }
        EXPECT_TRUE(trace.Drain(10s));
        EXPECT_EQ(0, trace.Close(10s).lines);
    }
    close(channel[1]);
    channel[1] = -1;
    reader.join();
    EXPECT_EQ(received, sent);
}

// Nobody reads: every Write returns at once, the lines that find no room are dropped, and
// every line is either in the pipe whole or counted as lost.
TEST_F(TraceOutputTest, AStalledReaderCostsLinesNeverTheWriter) {
    TraceOutput trace(channel[1], 8 * 1024);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kLines; ++i) trace.Write(LineNumber(i));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s) << "Write waited on the reader";
    EXPECT_GT(trace.Lost().lines, 0);
    EXPECT_EQ(0, trace.Lost().error) << "a slow reader is no error";

    EXPECT_FALSE(trace.Drain(100ms)) << "nothing moves";
    const auto closing = std::chrono::steady_clock::now();
    const TraceLoss lost = trace.Close(100ms);
    EXPECT_LT(std::chrono::steady_clock::now() - closing, 2s) << "Close waited on the reader";
    const std::string arrived = Unread();
    EXPECT_EQ(kLines, LinesIn(arrived) + lost.lines);
    EXPECT_TRUE(arrived.starts_with(LineNumber(0) + LineNumber(1)));

    trace.Write(LineNumber(kLines));
    EXPECT_EQ(lost.lines + 1, trace.Lost().lines) << "after the close every line is dropped";
    CloseReader();
}

// The reader went away: the first failed write ends the writing, and every line is counted.
TEST_F(TraceOutputTest, AReaderThatWentAwayEndsTheWriting) {
    CloseReader();
    TraceOutput trace(channel[1], 64 * 1024);
    for (int i = 0; i < kLines; ++i) trace.Write(LineNumber(i));
    EXPECT_TRUE(trace.Drain(10s)) << "nothing is left waiting";
    EXPECT_EQ(kLines, trace.Lost().lines);
    EXPECT_EQ(EPIPE, trace.Lost().error);
}

TEST(TraceLineTest, PiecesJoinAsPrintfWritesThem) {
    TraceLine line;
    line.Add("%3d.  %9d %4d:%2.2d %6d   ...", 7, 123456, 1, 5, -3);
    for (int move : {2, 9, 12}) line.Add(" %d", move);
    line.Add("\n");
    EXPECT_EQ(line.Text(), "  7.     123456    1:05     -3   ... 2 9 12\n");
    EXPECT_EQ(TraceLine().Add("\n%3d.%30s%d\n", 4, "..", 11).Text(),
              "\n  4.                            ..11\n");
}

}  // namespace
