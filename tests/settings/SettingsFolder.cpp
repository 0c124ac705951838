/*
 * Gives each test a fresh private temporary folder and removes it afterwards, and provides helpers
 * to read and write whole files, run code as the unprivileged nobody user when the tests run as
 * root, and get the id of a process that has already exited. SetUp must run before Entries or any
 * use of dir and file.
 */
#include "SettingsFolder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "settings/SettingsFile.h"

namespace fs = std::filesystem;

void SettingsFolderTest::SetUp() {
    // mkdtemp overwrites the trailing XXXXXX in place, so pattern then holds the new folder's
    // path.
    std::string pattern = testing::TempDir() + "tessary-settings-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    file = dir / kSettingsFileName;
}

void SettingsFolderTest::TearDown() {
    // Owner rights are restored first, because a test that removed them would leave remove_all
    // unable to enter or delete the folder.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace);
    fs::remove_all(dir);
}

std::vector<std::string> SettingsFolderTest::Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string AsAnOrdinaryUser(const std::function<std::string()>& body) {
    if (geteuid() != 0) return body();
    int channel[2];
    if (pipe(channel) != 0) return "child failed";
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        // The group is dropped before the user, because setgid fails once the process is no longer
        // root.
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(1);
        const std::string result = body();
        const bool sent =
            write(channel[1], result.data(), result.size()) == static_cast<ssize_t>(result.size());
        _exit(sent ? 0 : 1);
    }
    // The parent closes its write end so that read returns zero once the child exits.
    close(channel[1]);
    std::string result;
    char buffer[4096];
    for (ssize_t count; (count = read(channel[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<size_t>(count));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // The child's output counts only if it exited normally with status 0.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? result : "child failed";
}

pid_t EndedProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    // The child is reaped, so its id names no running process.
    waitpid(child, nullptr, 0);
    return child;
}
