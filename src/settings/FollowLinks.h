#pragma once

#include <string>

#include "settings/SettingsFailure.h"

// Where a chain of symbolic links ends. The links are followed by the rule the kernel applies
// when fs.protected_symlinks is on, whatever the machine's setting: a link that another user
// planted in a sticky, world-writable folder such as /tmp is not followed, unless that user
// also owns the folder. `refusal` then says why, and `target` is the link that was refused.
struct LinkEnd {
    std::string target;
    SettingsFailure refusal;  // none when the chain could be followed to its end
};

// `target` is the last name in the chain, which may not exist (a dangling link).
LinkEnd FollowLinks(const std::string& path);

// The folder part of a path: "." for a bare name.
std::string FolderOf(const std::string& path);
