// What a save and a start must never do to the files beside "tessary.ini": remove a person's
// copies, replace a file they could not read, follow another user's link, or break the save of
// another instance.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "SettingsFolder.h"
#include "WordedFailure.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsSavePlan.h"
#include "settings/SettingsTemporary.h"

namespace fs = std::filesystem;

namespace {

Settings WithTopWins(int32_t wins) {
    Settings settings;
    settings.topWins = wins;
    return settings;
}

const char* StateName(SettingsFileRead::State state) {
    switch (state) {
        case SettingsFileRead::State::Absent:
            return "absent";
        case SettingsFileRead::State::Read:
            return "read";
        case SettingsFileRead::State::Unreadable:
            return "unreadable";
    }
    return "?";
}

const char* StepName(SettingsSavePlan::Step step) {
    switch (step) {
        case SettingsSavePlan::Step::Write:
            return "write";
        case SettingsSavePlan::Step::AskToCreate:
            return "ask to create";
        case SettingsSavePlan::Step::AskToCloseAnyway:
            return "ask to close anyway";
    }
    return "?";
}

// One line that says what a start and a close would do with the file: the read's state and
// reason, the leftWins read, and the plan for the save with its reason.
std::string StartAndPlan(const fs::path& file) {
    Settings settings;
    const SettingsFileRead read = ReadSettingsFile(file, settings);
    const SettingsSavePlan plan = PlanSettingsSave(file, read);
    return std::string(StateName(read.state)) + " (" + ReasonText(read.why) + "), leftWins " +
           std::to_string(settings.topWins) + ", " + StepName(plan.step) + " (" +
           Worded(plan.failure) + ")";
}

using SettingsSafetyTest = SettingsFolderTest;

// A person's copies of the file, whatever their name, mode or text, and the temporary files
// of saves still running, stay; only this user's temporary files of ended saves go.
TEST_F(SettingsSafetyTest, OnlyAbandonedTemporaryFilesOfOursAreRemoved) {
    const std::string text = FormatSettings(WithTopWins(7));
    const std::string ended = std::to_string(EndedProcess());
    const std::string running = std::to_string(getpid());
    struct Entry {
        std::string name;
        mode_t mode;
        bool removed;
    };
    const Entry entries[] = {
        {"tessary.ini.backup", 0600, false},
        {"tessary.ini.bak001", 0600, false},
        {"tessary.ini.261213", 0600, false},
        {"tessary.ini.Ab12Cd", 0600, false},  // the former temporary name
        {".tessary.ini.backup", 0600, false},
        {".tessary.ini." + running + ".Ab12Cd", 0600, false},  // a save that runs
        {".tessary.ini." + ended + ".Locked", 0600, false},    // its lock is held below
        {".tessary.ini." + ended + ".Ab12Cd", 0600, true},
        {".tessary.ini." + ended + ".Zz99yy", 0644, true},  // killed after its mode was set
        {".tessary.ini." + ended + ".Ab12C", 0600, false},
        {".tessary.ini." + ended + "x.Ab12Cd", 0600, false},
        {".other.ini." + ended + ".Ab12Cd", 0600, false},
    };
    for (const Entry& entry : entries) {
        WriteAll(dir / entry.name, text);
        fs::permissions(dir / entry.name, fs::perms(entry.mode));
    }
    fs::create_symlink(dir / "tessary.ini.backup", dir / (".tessary.ini." + ended + ".Linked"));
    const int locked = open((dir / (".tessary.ini." + ended + ".Locked")).c_str(), O_RDONLY);
    ASSERT_EQ(0, flock(locked, LOCK_EX));

    RemoveSettingsLeftovers(file);
    for (const Entry& entry : entries)
        EXPECT_EQ(entry.removed, !fs::exists(dir / entry.name)) << entry.name;
    EXPECT_TRUE(fs::is_symlink(dir / (".tessary.ini." + ended + ".Linked")));

    // A save clears up just the same, once the lock is let go.
    close(locked);
    ASSERT_EQ("", Worded(WriteSettingsFile(file, Settings{})));
    EXPECT_FALSE(fs::exists(dir / (".tessary.ini." + ended + ".Locked")));
    EXPECT_EQ(text, ReadAll(dir / "tessary.ini.backup"));
    EXPECT_EQ(fs::perms(0600), fs::status(dir / "tessary.ini.backup").permissions());
}

// In a folder that two users share, each one's clean-up leaves the other's files alone: in a
// sticky folder the kernel would refuse to remove them anyway, in a plain world-writable one
// only the program's owner check keeps them.
TEST_F(SettingsSafetyTest, AnOrdinaryUserRemovesOnlyTheirOwnLeftovers) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to make files of two owners";
    const std::string ended = std::to_string(EndedProcess());
    const fs::path roots = dir / (".tessary.ini." + ended + ".Root00");
    const fs::path nobodys = dir / (".tessary.ini." + ended + ".Nobody");
    const fs::path backup = dir / "tessary.ini.bak001";
    for (const mode_t folderMode : {01777, 0777}) {
        SCOPED_TRACE(folderMode == 01777 ? "sticky folder" : "folder without the sticky bit");
        for (const fs::path& path : {roots, nobodys, backup}) {
            WriteAll(path, "topPlayer 1\n");
            fs::permissions(path, fs::perms(0644));  // readable, so lockable by the other user
        }
        ASSERT_EQ(0, chown(nobodys.c_str(), kNobody, kNobody));
        ASSERT_EQ(0, chown(backup.c_str(), kNobody, kNobody));
        ASSERT_EQ(0, chmod(dir.c_str(), folderMode));

        EXPECT_EQ("", AsAnOrdinaryUser([this] {
                      RemoveSettingsLeftovers(file);
                      return std::string();
                  }));
        EXPECT_TRUE(fs::exists(roots));
        EXPECT_FALSE(fs::exists(nobodys));
        EXPECT_TRUE(fs::exists(backup));
    }
}

// Through a link, the leftovers are those of saves to the file it leads to, in that file's
// folder; the start finds them there as a save would.
TEST_F(SettingsSafetyTest, LeftoversAreLookedForBesideTheLinksTarget) {
    const fs::path elsewhere = dir / "elsewhere";
    fs::create_directory(elsewhere);
    WriteAll(elsewhere / "kept.ini", "leftWins 7\n");
    fs::create_symlink(elsewhere / "kept.ini", file);
    const fs::path abandoned =
        elsewhere / (".kept.ini." + std::to_string(EndedProcess()) + ".Ab12Cd");
    WriteAll(abandoned, "topPlayer 1\n");

    RemoveSettingsLeftovers(file);
    EXPECT_FALSE(fs::exists(abandoned));
    EXPECT_EQ("leftWins 7\n", ReadAll(elsewhere / "kept.ini"));
}

// Another instance saving in the same folder holds its temporary file's lock; this process
// neither removes that file at start nor at its own save.
TEST_F(SettingsSafetyTest, TemporaryFileOfARunningSaveStays) {
    const SettingsTemporary other = CreateSettingsTemporary(file);
    ASSERT_GE(other.fd, 0);
    EXPECT_EQ(0u, fs::path(other.path).filename().string().find(".tessary.ini."));
    EXPECT_EQ(fs::perms(0600), fs::status(other.path).permissions());
    const int probe = open(other.path.c_str(), O_RDONLY);
    EXPECT_NE(0, flock(probe, LOCK_EX | LOCK_NB)) << "locked from the start";
    close(probe);

    RemoveSettingsLeftovers(file);
    ASSERT_EQ("", Worded(WriteSettingsFile(file, WithTopWins(2))));
    EXPECT_TRUE(fs::exists(other.path));
    ASSERT_EQ(0, rename(other.path.c_str(), file.c_str()));
    close(other.fd);
}

// A file that is there but was not read is never replaced without the person's say, whatever
// kept it from being read; a missing one is offered to be created.
TEST_F(SettingsSafetyTest, SaveIsPlannedFromTheFileNowAndAtTheStart) {
    using State = SettingsFileRead::State;
    using Step = SettingsSavePlan::Step;
    struct Case {
        const char* name;
        bool fileThere;
        State stateAtStart;
        int errorAtStart;
        Step step;
        bool asksWhy;  // the question names the reason of the start
    };
    const Case cases[] = {
        {"read at start and now", true, State::Read, 0, Step::Write, false},
        {"made by another instance meanwhile", true, State::Absent, 0, Step::Write, false},
        {"unreadable at start", true, State::Unreadable, EACCES, Step::AskToCloseAnyway, true},
        {"missing", false, State::Absent, 0, Step::AskToCreate, false},
        {"removed since an unreadable start", false, State::Unreadable, EFBIG, Step::AskToCreate,
         false},
    };
    for (const Case& c : cases) {
        fs::remove(file);
        if (c.fileThere) WriteAll(file, "leftWins 7\n");
        const SettingsFailure whyAtStart =
            c.errorAtStart != 0 ? SystemFailure(file, c.errorAtStart) : SettingsFailure{};
        const SettingsSavePlan plan = PlanSettingsSave(file, {c.stateAtStart, whyAtStart});
        EXPECT_EQ(c.step, plan.step) << c.name;
        const std::string failure =
            c.asksWhy ? "Cannot save the settings to \"" + file.string() +
                            "\": " + std::generic_category().message(c.errorAtStart)
                      : "";
        EXPECT_EQ(failure, Worded(plan.failure)) << c.name;
    }
}

// Write access without read access: the file's totals are not known, so the start keeps the
// defaults and the close asks instead of writing them over the file.
TEST_F(SettingsSafetyTest, FileThatCannotBeReadIsNeverReplaced) {
    WriteAll(file, "leftWins 7\n");
    fs::permissions(file, fs::perms(0200));
    if (geteuid() == 0) {
        ASSERT_EQ(0, chown(file.c_str(), kNobody, kNobody));
    }
    EXPECT_EQ(
        "unreadable (Permission denied), leftWins 0, ask to close anyway (Cannot save the "
        "settings to \"" +
            file.string() + "\": Permission denied)",
        AsAnOrdinaryUser([this] { return StartAndPlan(file); }));
    fs::permissions(file, fs::perms(0600));
    EXPECT_EQ("leftWins 7\n", ReadAll(file));
}

// No settings file is that large: a 2 GiB file is not read at all, keeps the defaults and is
// not replaced. Up to the limit a file is read whole.
TEST_F(SettingsSafetyTest, FileBeyondTheLimitIsNeitherReadNorReplaced) {
    struct Case {
        off_t size;
        const char* expected;
    };
    const std::string tooLarge =
        "unreadable (File too large), leftWins 0, ask to close anyway "
        "(Cannot save the settings to \"" +
        file.string() + "\": File too large)";
    const Case cases[] = {
        {kSettingsReadLimit, "read (), leftWins 7, write ()"},
        {kSettingsReadLimit + 1, tooLarge.c_str()},
        {off_t{2} << 30, tooLarge.c_str()},
    };
    for (const Case& c : cases) {
        fs::remove(file);
        // The key last, so that a file read in part would show it too.
        const std::string line = "\nleftWins 7\n";
        WriteAll(file, "");
        fs::resize_file(file, static_cast<uintmax_t>(c.size) - line.size());
        std::ofstream(file, std::ios::binary | std::ios::app) << line;
        ASSERT_EQ(static_cast<uintmax_t>(c.size), fs::file_size(file));
        EXPECT_EQ(c.expected, StartAndPlan(file)) << c.size;
        EXPECT_EQ(static_cast<uintmax_t>(c.size), fs::file_size(file));
    }
}

// Anything but a regular file is there but cannot be read: the close asks, naming why.
TEST_F(SettingsSafetyTest, FolderOrFifoInThePlaceOfTheFileIsReported) {
    fs::create_directory(file);
    EXPECT_EQ(
        "unreadable (Is a directory), leftWins 0, ask to close anyway (Cannot save the "
        "settings to \"" +
            file.string() + "\": Is a directory)",
        StartAndPlan(file));
    fs::remove(file);
    ASSERT_EQ(0, mkfifo(file.c_str(), 0644));
    EXPECT_EQ(
        "unreadable (Not a regular file), leftWins 0, ask to close anyway (Cannot save "
        "the settings to \"" +
            file.string() + "\": Not a regular file)",
        StartAndPlan(file));
}

struct LinkCase {
    const char* name;
    mode_t folderMode;
    uid_t folderOwner;
    uid_t linkOwner;
    bool asNobody;  // the program runs as nobody rather than root
    bool followed;
};

// The kernel's protected_symlinks rule, applied by the program itself whatever the machine's
// setting: in a sticky, world-writable folder only the follower's own links and those of the
// folder's owner are followed.
const LinkCase kLinkCases[] = {
    {"OwnLinkInASharedFolder", 01777, 0, 0, false, true},
    {"ForeignLinkInASharedFolder", 01777, 0, kNobody, false, false},
    {"LinkOfTheSharedFoldersOwner", 01777, kNobody, kNobody, false, true},
    {"ForeignLinkInAStickyFolderOnlyTheOwnerWrites", 01755, 0, kNobody, false, true},
    {"ForeignLinkInAWorldWritableFolderWithoutStickyBit", 0777, 0, kNobody, false, true},
    {"NobodyFollowsTheSharedFoldersOwner", 01777, 0, 0, true, true},
    {"NobodyRefusesAThirdUsersLink", 01777, 0, 4242, true, false},
};

void PrintTo(const LinkCase& c, std::ostream* out) {
    *out << c.name;
}

class SettingsLinkTest : public SettingsFolderTest, public testing::WithParamInterface<LinkCase> {};

TEST_P(SettingsLinkTest, LinkIsFollowedOnlyWhereTheKernelsRuleWould) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give links and folders other owners";
    const LinkCase& c = GetParam();
    const fs::path shared = dir / "shared";
    const fs::path target = dir / "target.ini";
    const fs::path link = shared / kSettingsFileName;
    fs::create_directory(shared);
    WriteAll(target, "leftWins 7\n");
    ASSERT_EQ(0, chmod(target.c_str(), 0666));
    fs::create_symlink(target, link);
    ASSERT_EQ(0, lchown(link.c_str(), c.linkOwner, c.linkOwner));
    ASSERT_EQ(0, chown(shared.c_str(), c.folderOwner, c.folderOwner));
    ASSERT_EQ(0, chmod(shared.c_str(), c.folderMode));
    fs::permissions(dir, fs::perms(0755));

    const auto startAndClose = [&] {
        RemoveSettingsLeftovers(link);
        const std::string plan = StartAndPlan(link);
        return plan + "; save: " + Worded(WriteSettingsFile(link, WithTopWins(9)));
    };
    const std::string outcome = c.asNobody ? AsAnOrdinaryUser(startAndClose) : startAndClose();
    const std::string refusal = "Cannot save the settings to \"" + link.string() +
                                "\": Symbolic link of another user in a sticky, world-writable "
                                "folder";
    if (c.followed) {
        EXPECT_EQ("read (), leftWins 7, write (); save: ", outcome);
        EXPECT_EQ(FormatSettings(WithTopWins(9)), ReadAll(target));
    } else {
        EXPECT_EQ(
            "unreadable (Symbolic link of another user in a sticky, world-writable "
            "folder), leftWins 0, ask to close anyway (" +
                refusal + "); save: " + refusal,
            outcome);
        EXPECT_EQ("leftWins 7\n", ReadAll(target));
    }
    EXPECT_TRUE(fs::is_symlink(link));
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsLinkTest, testing::ValuesIn(kLinkCases),
                         [](const testing::TestParamInfo<LinkCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
