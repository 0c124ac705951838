#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engine/TraceOutput.h"

// Runs `work` with standard output captured and returns what it printed, line by line.
template <class Work>
std::vector<std::string> CapturedLines(Work work) {
    // The search's trace reaches standard output through its writer: all of it is written before
    // the capture begins and before it ends.
    StandardTrace().Drain(std::chrono::seconds(10));
    std::fflush(stdout);
    testing::internal::CaptureStdout();
    work();
    StandardTrace().Drain(std::chrono::seconds(10));
    std::fflush(stdout);
    std::istringstream text(testing::internal::GetCapturedStdout());
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}
