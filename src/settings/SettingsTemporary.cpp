#include "settings/SettingsTemporary.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "settings/FollowLinks.h"

namespace {

constexpr std::string_view kRandomPart = "XXXXXX";  // mkostemp's six characters
constexpr size_t kMaxPidDigits = 10;

std::string BaseName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// ".<base>.", which every temporary file's name begins with.
std::string NamePrefix(std::string_view base) {
    std::string prefix(1, '.');
    prefix.append(base).append(1, '.');
    return prefix;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsAlphanumeric(char c) {
    return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The process id in a name ".<base>.<pid>.XXXXXX", or nothing for any other name.
std::optional<pid_t> OwnerOfName(std::string_view name, std::string_view base) {
    const std::string prefix = NamePrefix(base);
    if (!name.starts_with(prefix)) return std::nullopt;
    name.remove_prefix(prefix.size());
    const size_t dot = name.find('.');
    if (dot == 0 || dot == std::string_view::npos || dot > kMaxPidDigits) return std::nullopt;
    const std::string_view digits = name.substr(0, dot);
    const std::string_view random = name.substr(dot + 1);
    if (!std::all_of(digits.begin(), digits.end(), IsDigit)) return std::nullopt;
    if (random.size() != kRandomPart.size()) return std::nullopt;
    if (!std::all_of(random.begin(), random.end(), IsAlphanumeric)) return std::nullopt;
    const long long pid = std::stoll(std::string(digits));
    if (pid <= 0 || pid > INT32_MAX) return std::nullopt;
    return static_cast<pid_t>(pid);
}

// A process that exists, even one of another user, may still be writing its file.
bool IsRunning(pid_t pid) {
    return kill(pid, 0) == 0 || errno == EPERM;
}

int OpenForLocking(const std::string& path) {
    constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const int fd = open(path.c_str(), O_RDONLY | flags);
    return fd >= 0 ? fd : open(path.c_str(), O_WRONLY | flags);
}

// The owner check keeps the program's hands off other users' files in a shared folder; the
// process check covers the instant between a save's creating its file and locking it.
void RemoveIfAbandoned(const std::string& path, pid_t owner) {
    struct stat named;
    if (lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return;
    if (named.st_uid != geteuid() || IsRunning(owner)) return;
    const int fd = OpenForLocking(path);
    if (fd < 0) return;
    struct stat opened;
    const bool same =
        fstat(fd, &opened) == 0 && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
    // Removed while the lock is held, so that no save can be using it meanwhile.
    if (same && flock(fd, LOCK_EX | LOCK_NB) == 0) unlink(path.c_str());
    close(fd);
}

}  // namespace

SettingsTemporary CreateSettingsTemporary(const std::string& target) {
    SettingsTemporary temporary;
    temporary.path = FolderOf(target);
    temporary.path.append(1, '/')
        .append(NamePrefix(BaseName(target)))
        .append(std::to_string(getpid()))
        .append(1, '.')
        .append(kRandomPart);
    temporary.fd = mkostemp(temporary.path.data(), O_CLOEXEC);
    // Where the file system keeps no locks the save goes on: its running process guards the
    // file just as well, and a leftover there stays rather than being taken on a guess.
    if (temporary.fd >= 0) flock(temporary.fd, LOCK_EX);
    return temporary;
}

void RemoveAbandonedTemporaries(const std::string& target) {
    const std::string folder = FolderOf(target);
    const std::string base = BaseName(target);
    DIR* directory = opendir(folder.c_str());
    if (directory == nullptr) return;
    while (const dirent* entry = readdir(directory)) {
        if (const std::optional<pid_t> owner = OwnerOfName(entry->d_name, base))
            RemoveIfAbandoned(folder + "/" + entry->d_name, *owner);
    }
    closedir(directory);
}
