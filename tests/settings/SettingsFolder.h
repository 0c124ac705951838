#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// A fresh folder for each test, removed with everything in it afterwards.
class SettingsFolderTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    std::vector<std::string> Entries() const;  // sorted names

    std::filesystem::path dir;
    std::filesystem::path file;  // "tessary.ini" in it
};

inline constexpr uid_t kNobody = 65534;

std::string ReadAll(const std::filesystem::path& path);
void WriteAll(const std::filesystem::path& path, const std::string& bytes);

// Runs `body` as an ordinary user and returns what it returned: directly for an ordinary
// user, in a child that has become nobody for root. "child failed" when the child could not
// drop to nobody or did not end normally.
std::string AsAnOrdinaryUser(const std::function<std::string()>& body);

// The id of a process that has ended.
pid_t EndedProcess();
