/*
 * Keeps the standard descriptors usable for a program whose only output is a trace. Closed
 * descriptors are reopened on /dev/null, SIGPIPE is caught, and output that goes to the journal is
 * discarded. The final note on lost trace lines is written without blocking.
 */
#include "cli/StandardOutput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sys/socket.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "engine/TraceOutput.h"

namespace {

void IgnoreSignal(int) {}

}  // namespace

ClosedStreams OpenClosedStandardStreams() {
    bool closed[3] = {};
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        // Only a descriptor for which fcntl reports EBADF counts as closed; an open one, or any
        // other failure, is left alone.
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        closed[fd] = true;
        // The lowest free number: the lower ones are open by now.
        const int null = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        // When open lands on another number, it is moved onto fd with dup2.
        if (null >= 0 && null != fd) {
            dup2(null, fd);
            close(null);
        }
    }
    return {closed[0], closed[1], closed[2]};
}

void SurviveAClosedOutput() {
    struct sigaction action {};
    action.sa_handler = IgnoreSignal;
    // SA_RESTART makes calls that the signal interrupts resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGPIPE, &action, nullptr);
}

bool IsJournalStream(const char* journalStream, int fd) {
    if (journalStream == nullptr) return false;
    unsigned long long device = 0;
    unsigned long long inode = 0;
    char end = '\0';
    // The trailing %c makes any text after the inode a third conversion: '8:12' gives 2 and is
    // accepted, while '8:12x' gives 3 and is rejected.
    if (std::sscanf(journalStream, "%llu:%llu%c", &device, &inode, &end) != 2) return false;
    struct stat status;
    return fstat(fd, &status) == 0 && status.st_dev == device && status.st_ino == inode;
}

void KeepTheTraceOutOfTheJournal(const char* journalStream) {
    if (!IsJournalStream(journalStream, STDOUT_FILENO)) return;
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0) return;
    dup2(null, STDOUT_FILENO);
    close(null);
}

void WriteWithoutWaiting(int fd, std::string_view text) {
    struct stat status;
    if (fstat(fd, &status) != 0) return;
    // MSG_NOSIGNAL keeps a socket without a reader from raising SIGPIPE, and MSG_DONTWAIT fails at
    // once instead of waiting on a full socket.
    if (S_ISSOCK(status.st_mode)) {
        (void)!send(fd, text.data(), text.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        return;
    }
    if (S_ISREG(status.st_mode) || S_ISBLK(status.st_mode)) {
        (void)!write(fd, text.data(), text.size());
        return;
    }
    // A pipe or a terminal: opened anew, so that the non-blocking flag is ours alone.
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    const int own = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (own < 0) return;
    (void)!write(own, text.data(), text.size());
    close(own);
}

std::string LostTraceNote(const TraceLoss& lost) {
    const std::string why =
        lost.error != 0 ? std::strerror(lost.error) : "standard output was not read in time";
    // Example: 12 lines with error 0 give 'tessary: 12 lines of the search trace were dropped
    // (standard output was not read in time)'.
    return "tessary: " + std::to_string(lost.lines) + " lines of the search trace were dropped (" +
           why + ")\n";
}

void FinishTheTrace() {
    const TraceLoss lost = StandardTrace().Close(kTraceDrainPatience);
    if (lost.lines > 0) WriteWithoutWaiting(STDERR_FILENO, LostTraceNote(lost));
}
