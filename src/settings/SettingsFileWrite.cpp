#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "settings/SettingsFile.h"

namespace {

// mkstemp's six characters, which replace the X's of the name below.
constexpr std::string_view kTemporarySuffix = ".XXXXXX";
constexpr mode_t kTemporaryMode = 0600;  // as mkstemp makes it
constexpr int kMaxLinksFollowed = 40;
// A leftover of a save is a few hundred bytes; anything longer is someone else's file.
constexpr off_t kLeftoverLimit = 4096;
// Returned by a write through a temporary file that has to be made in place instead.
constexpr int kWriteInPlace = -1;

std::string Reason(const std::string& path, const std::string& why) {
    return "Cannot save the settings to \"" + path + "\": " + why;
}

std::string Reason(const std::string& path, int error) {
    return Reason(path, std::generic_category().message(error));
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a write goes to: the end of a chain of symbolic links, so that the links survive,
// whether that end exists or not.
std::string FollowLinks(const std::string& path) {
    std::string target = path;
    for (int hop = 0; hop < kMaxLinksFollowed; ++hop) {
        struct stat status;
        if (lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return target;
        std::string link(PATH_MAX, '\0');
        const ssize_t length = readlink(target.c_str(), link.data(), link.size());
        if (length < 0) return target;
        link.resize(static_cast<size_t>(length));
        target = link.front() == '/' ? link : FolderOf(target) + "/" + link;
    }
    return target;
}

bool IsTemporaryName(std::string_view name, std::string_view base) {
    if (name.size() != base.size() + kTemporarySuffix.size()) return false;
    if (name.substr(0, base.size()) != base || name[base.size()] != '.') return false;
    return std::all_of(name.begin() + static_cast<long>(base.size()) + 1, name.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

// Empty, or the start of what FormatSettings writes.
bool HoldsTheStartOfASettingsFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    char bytes[kLeftoverLimit];
    const ssize_t length = read(fd, bytes, sizeof bytes);
    close(fd);
    if (length < 0) return false;
    const std::string_view text(bytes, static_cast<size_t>(length));
    const std::string header = FormatSettings(Settings{}).substr(0, 40);
    const size_t common = std::min(text.size(), header.size());
    return text.substr(0, common) == std::string_view(header).substr(0, common);
}

bool IsLeftover(const std::string& folder, std::string_view name, std::string_view base) {
    if (!IsTemporaryName(name, base)) return false;
    const std::string path = folder + "/" + std::string(name);
    struct stat status;
    if (lstat(path.c_str(), &status) != 0) return false;
    return S_ISREG(status.st_mode) && (status.st_mode & 07777) == kTemporaryMode &&
           status.st_uid == geteuid() && status.st_nlink == 1 && status.st_size <= kLeftoverLimit &&
           HoldsTheStartOfASettingsFile(path);
}

void RemoveLeftoversBeside(const std::string& target) {
    const std::string folder = FolderOf(target);
    const std::string base = target.substr(target.rfind('/') + 1);
    DIR* directory = opendir(folder.c_str());
    if (directory == nullptr) return;
    while (const dirent* entry = readdir(directory)) {
        if (IsLeftover(folder, entry->d_name, base)) unlink((folder + "/" + entry->d_name).c_str());
    }
    closedir(directory);
}

// The new file keeps the permissions of the old one; a new one gets those of a created file.
mode_t NewFileMode(const struct stat* old) {
    if (old != nullptr) return old->st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Returns 0 or the errno of the first step that failed.
int WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        text.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

// The rename is what a power cut must not lose: the folder's entry goes to disk too. A file
// system that cannot sync a folder has nothing to sync.
void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// True when the temporary file would hand the old file to another owner or group.
bool ChangesOwner(int fd, const struct stat* old) {
    struct stat status;
    if (old == nullptr || fstat(fd, &status) != 0) return false;
    return status.st_uid != old->st_uid || status.st_gid != old->st_gid;
}

// Writes and forces the data to disk before the rename makes it the file. The mode comes last:
// until just before the rename the file keeps mkstemp's 0600, by which a leftover is known.
int FillTemporary(int fd, std::string_view text, mode_t mode) {
    if (const int error = WriteAll(fd, text)) return error;
    if (fsync(fd) != 0) return errno;
    if (fchmod(fd, mode) != 0) return errno;
    return 0;
}

// Returns 0, an errno, or kWriteInPlace when an old file must be rewritten where it is.
int WriteThroughTemporary(const std::string& target, std::string_view text,
                          const struct stat* old) {
    std::string temporary = target + std::string(kTemporarySuffix);
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return old != nullptr ? kWriteInPlace : errno;
    int error = ChangesOwner(fd, old) ? kWriteInPlace : FillTemporary(fd, text, NewFileMode(old));
    if (close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error == 0) {
        SyncFolder(FolderOf(target));
        return 0;
    }
    unlink(temporary.c_str());
    return error;
}

// Overwrites the old text and cuts off what is left of it; the file keeps its inode, owner and
// links. Only a regular file is opened for it.
int WriteInPlace(const std::string& target, std::string_view text) {
    const int fd = open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno;
    struct stat status;
    int error = fstat(fd, &status) != 0 ? errno : S_ISREG(status.st_mode) ? 0 : EINVAL;
    if (error == 0) error = WriteAll(fd, text);
    if (error == 0 && ftruncate(fd, static_cast<off_t>(text.size())) != 0) error = errno;
    if (error == 0 && fsync(fd) != 0) error = errno;
    if (close(fd) != 0 && error == 0) error = errno;
    return error;
}

}  // namespace

void RemoveSettingsLeftovers(const std::string& path) {
    RemoveLeftoversBeside(FollowLinks(path));
}

std::string WriteSettingsFile(const std::string& path, const Settings& settings) {
    const std::string target = FollowLinks(path);
    RemoveLeftoversBeside(target);
    struct stat old;
    const bool exists = lstat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return Reason(path, errno);
    if (exists && S_ISDIR(old.st_mode)) return Reason(path, EISDIR);
    if (exists && !S_ISREG(old.st_mode)) return Reason(path, "Not a regular file");
    if (exists && access(target.c_str(), W_OK) != 0) return Reason(path, errno);

    const std::string text = FormatSettings(settings);
    const bool sharedInode = exists && old.st_nlink > 1;
    int error =
        sharedInode ? kWriteInPlace : WriteThroughTemporary(target, text, exists ? &old : nullptr);
    if (error == kWriteInPlace) error = WriteInPlace(target, text);
    return error == 0 ? std::string() : Reason(path, error);
}
