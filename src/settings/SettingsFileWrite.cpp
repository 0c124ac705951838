#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "settings/FollowLinks.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsTemporary.h"

namespace {

// Returned by a write through a temporary file that has to be made in place instead.
constexpr int kWriteInPlace = -1;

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

// Writes and forces the data to disk before the rename makes it the file.
int FillTemporary(int fd, std::string_view text, mode_t mode) {
    if (const int error = WriteAll(fd, text)) return error;
    if (fsync(fd) != 0) return errno;
    if (fchmod(fd, mode) != 0) return errno;
    return 0;
}

// Returns 0, an errno, or kWriteInPlace when an old file must be rewritten where it is. The
// temporary file is renamed or removed before it is closed, so that it is never without its
// lock while it has a name. Its data is on disk by then, so closing it can lose nothing.
int WriteThroughTemporary(const std::string& target, std::string_view text,
                          const struct stat* old) {
    const SettingsTemporary temporary = CreateSettingsTemporary(target);
    if (temporary.fd < 0) return old != nullptr ? kWriteInPlace : errno;
    int error = ChangesOwner(temporary.fd, old)
                    ? kWriteInPlace
                    : FillTemporary(temporary.fd, text, NewFileMode(old));
    if (error == 0 && rename(temporary.path.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) unlink(temporary.path.c_str());
    close(temporary.fd);
    if (error == 0) SyncFolder(FolderOf(target));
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
    const LinkEnd end = FollowLinks(path);
    if (!end.refusal) RemoveAbandonedTemporaries(end.target);
}

SettingsFailure WriteSettingsFile(const std::string& path, const Settings& settings) {
    const LinkEnd end = FollowLinks(path);
    if (end.refusal) return end.refusal;
    const std::string& target = end.target;
    RemoveAbandonedTemporaries(target);
    struct stat old;
    const bool exists = lstat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return SystemFailure(path, errno);
    if (exists && S_ISDIR(old.st_mode)) return SystemFailure(path, EISDIR);
    if (exists && !S_ISREG(old.st_mode)) return {SettingsFailure::Reason::NotARegularFile, 0, path};
    if (exists && access(target.c_str(), W_OK) != 0) return SystemFailure(path, errno);

    const std::string text = FormatSettings(settings);
    const bool sharedInode = exists && old.st_nlink > 1;
    int error =
        sharedInode ? kWriteInPlace : WriteThroughTemporary(target, text, exists ? &old : nullptr);
    if (error == kWriteInPlace) error = WriteInPlace(target, text);
    return error == 0 ? SettingsFailure{} : SystemFailure(path, error);
}
