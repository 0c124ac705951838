#include "settings/FollowLinks.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace {

constexpr int kMaxLinksFollowed = 40;  // as the kernel's own limit

// The kernel's rule for fs.protected_symlinks: a link is followed when it is the follower's
// own, when its folder is not both sticky and world-writable, or when the link's owner owns
// the folder. Anyone may plant a link in such a folder, so another user's link there could
// point the program at any file it may write.
bool MayFollow(const struct stat& link, const std::string& folder) {
    if (link.st_uid == geteuid()) return true;
    struct stat status;
    if (stat(folder.c_str(), &status) != 0) return false;
    const bool shared = (status.st_mode & S_ISVTX) != 0 && (status.st_mode & S_IWOTH) != 0;
    return !shared || link.st_uid == status.st_uid;
}

}  // namespace

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

LinkEnd FollowLinks(const std::string& path) {
    std::string target = path;
    for (int hop = 0; hop < kMaxLinksFollowed; ++hop) {
        struct stat status;
        if (lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return {target, {}};
        if (!MayFollow(status, FolderOf(target)))
            return {target, {SettingsFailure::Reason::ForeignLink, 0, path}};
        std::string link(PATH_MAX, '\0');
        const ssize_t length = readlink(target.c_str(), link.data(), link.size());
        if (length <= 0) return {target, {}};
        link.resize(static_cast<size_t>(length));
        target = link.front() == '/' ? link : FolderOf(target) + "/" + link;
    }
    return {target, SystemFailure(path, ELOOP)};
}
