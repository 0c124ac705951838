// A save stopped by SIGKILL at each of its system calls in turn (strace's fault injection),
// then a start: the file is the old one or the new one, whole; a person's files are as they
// were; no temporary file is left.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "SettingsFolder.h"
#include "WordedFailure.h"
#include "settings/SettingsFile.h"

namespace fs = std::filesystem;

namespace {

Settings WithTopWins(int32_t wins) {
    Settings settings;
    settings.topWins = wins;
    return settings;
}

// LeakSanitizer cannot work in a traced process; the saver of a sanitizer build runs without it.
constexpr const char* kStrace = "strace -E ASAN_OPTIONS=detect_leaks=0 ";

bool StraceWorks() {
    return std::system("strace -o /dev/null true >/dev/null 2>&1") == 0;
}

// The system calls of one save, each with its number among the calls of that name since the
// saver started, as strace's "when=" counts them.
std::vector<std::pair<std::string, int>> CallsOfTheSave(const std::string& log) {
    std::ifstream in(log);
    std::map<std::string, int> counts;
    std::vector<std::pair<std::string, int>> calls;
    int markers = 0;
    for (std::string line; std::getline(in, line);) {
        const std::string name = line.substr(0, line.find('('));
        const int number = ++counts[name];
        if (name == "getppid") {
            ++markers;
        } else if (markers == 1) {
            calls.emplace_back(name, number);
        }
    }
    return calls;
}

class SettingsSaveKillTest : public SettingsFolderTest {
  protected:
    void SetUp() override {
        SettingsFolderTest::SetUp();
        for (const auto& [name, text] : userFiles) {
            WriteAll(dir / name, text);
            fs::permissions(dir / name, fs::perms(0600));
        }
    }

    // Runs the saver, under strace with `options` when they are given.
    int Save(const std::string& strace) const {
        const std::string command =
            "exec " + (strace.empty() ? "" : kStrace + ("-o /dev/null " + strace + " ")) +
            "'" TESSARY_SAVE_SETTINGS "' '" + file.string() + "' 9";
        return std::system(command.c_str());
    }

    std::map<std::string, std::string> UserFilesNow() const {
        std::map<std::string, std::string> now;
        for (const auto& [name, text] : userFiles) {
            if (fs::exists(dir / name) && fs::status(dir / name).permissions() == fs::perms(0600))
                now[name] = ReadAll(dir / name);
        }
        return now;
    }

    const std::string oldText = FormatSettings(WithTopWins(3));
    const std::string newText = FormatSettings(WithTopWins(9));
    // A person's copies, one with the old temporary file's name and the start of a settings file.
    const std::map<std::string, std::string> userFiles = {
        {"tessary.ini.backup", oldText},
        {"tessary.ini.bak001", oldText},
        {"tessary.ini.Ab12Cd", oldText.substr(0, 40)},
    };
};

TEST_F(SettingsSaveKillTest, SaveKilledAtAnySystemCallLeavesAWholeFileAndNoLeftover) {
    if (!StraceWorks()) GTEST_SKIP() << "strace is missing or may not trace here";
    // A save killed before, whose leftover each save clears away: that clearing is cut too.
    const fs::path leftover = dir / (".tessary.ini." + std::to_string(EndedProcess()) + ".Old000");
    WriteAll(file, oldText);
    WriteAll(leftover, newText);
    const std::string log = (dir / "save.strace").string();
    ASSERT_EQ(0, std::system((kStrace + ("-o '" + log + "' '" TESSARY_SAVE_SETTINGS "' '") +
                              file.string() + "' 9")
                                 .c_str()));
    const std::vector<std::pair<std::string, int>> calls = CallsOfTheSave(log);
    fs::remove(log);
    std::vector<std::string> names;
    for (const auto& call : calls) names.push_back(call.first);
    const std::vector<std::string> fileCalls = {"openat", "flock",  "unlink", "write",
                                                "fsync",  "fchmod", "rename", "close"};
    for (const std::string& expected : fileCalls)
        ASSERT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;

    std::string list;
    for (const auto& [name, number] : calls) list += " " + name + "#" + std::to_string(number);
    int oldKept = 0;
    int newWhole = 0;
    for (const auto& [name, number] : calls) {
        WriteAll(file, oldText);
        WriteAll(leftover, newText);
        const std::string where = name + " #" + std::to_string(number);
        const int status =
            Save("-e inject=" + name + ":signal=SIGKILL:when=" + std::to_string(number));
        // A sanitizer build's own calls (mmap, getrandom) vary from run to run, so one of
        // those may not come; every call on the files does.
        if (std::find(fileCalls.begin(), fileCalls.end(), name) != fileCalls.end()) {
            EXPECT_NE(0, status) << "the save ran to its end despite the kill at " << where;
        }

        RemoveSettingsLeftovers(file);  // the next start
        Settings settings;
        EXPECT_EQ(SettingsFileRead::State::Read, ReadSettingsFile(file, settings).state) << where;
        const std::string text = ReadAll(file);
        EXPECT_TRUE(text == oldText || text == newText) << where << ":\n" << text;
        (text == oldText ? oldKept : newWhole) += 1;
        EXPECT_EQ(userFiles, UserFilesNow()) << where;
        std::vector<std::string> expected = {kSettingsFileName};
        for (const auto& entry : userFiles) expected.push_back(entry.first);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(expected, Entries()) << where;
    }
    EXPECT_GT(oldKept, 0);
    EXPECT_GT(newWhole, 0) << "a kill after the rename leaves the new file";
    std::cout << calls.size() << " system calls of the save:" << list
              << "\nkilled before each: old file kept " << oldKept << " times, new file whole "
              << newWhole << " times\n";
}

// Another instance saving in the same folder (its fsync held back by strace) keeps its
// temporary file through this one's start and save, and its own save then succeeds: the last
// to save wins.
TEST_F(SettingsSaveKillTest, SecondInstanceLeavesTheFirstOnesSaveAlone) {
    if (!StraceWorks()) GTEST_SKIP() << "strace is missing or may not trace here";
    WriteAll(file, oldText);
    int firstStatus = -1;
    std::thread first([&] { firstStatus = Save("-e inject=fsync:delay_enter=1500000:when=1"); });
    bool temporarySeen = false;
    for (int wait = 0; wait < 500 && !temporarySeen; ++wait) {
        for (const std::string& name : Entries())
            temporarySeen = temporarySeen || name.starts_with(".tessary.ini.");
        if (!temporarySeen) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(temporarySeen);
    RemoveSettingsLeftovers(file);
    EXPECT_EQ("", Worded(WriteSettingsFile(file, WithTopWins(5))));
    first.join();
    EXPECT_EQ(0, firstStatus) << "the first instance's save failed";
    EXPECT_EQ(newText, ReadAll(file));
}

}  // namespace
