#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "engine/TraceOutput.h"

// Sends standard output to /dev/null while it lives, for long runs of the search, whose trace
// would drown whatever else the program reports.
class QuietStdout {
  public:
    QuietStdout() {
        StandardTrace().Drain(std::chrono::seconds(10));
        std::fflush(stdout);
        saved_ = dup(STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        close(null);
    }
    ~QuietStdout() {
        StandardTrace().Drain(std::chrono::seconds(10));
        std::fflush(stdout);
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
    }
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

  private:
    int saved_;
};
