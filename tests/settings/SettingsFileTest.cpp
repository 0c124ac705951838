/*
 * Tests the settings module: reading key and value lines over the defaults, formatting the
 * seventeen-line file, writing it to disk, and reading only a regular file within a size limit.
 * Expected settings are built by applying a few changes to a default Settings, and each text case
 * is read twice, once with plain line feeds and once with carriage return and line feed. Each disk
 * test gets a fresh temporary folder from SettingsDiskTest, which restores the owner's access
 * before removing the folder. Tests that need files of another owner skip unless run as root, and
 * root runs the save in a forked child that has become nobody.
 */
#include "settings/SettingsFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "WordedFailure.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

// googletest finds this by argument lookup when an EXPECT_EQ on two Settings fails, so the message
// lists every field; the players are cast to int so that any value, named or not, prints as its
// number.
void PrintTo(const Settings& s, std::ostream* os) {
    *os << "{top " << static_cast<int>(s.topPlayer) << ", bottom "
        << static_cast<int>(s.bottomPlayer) << ", wins " << s.topWins << "/" << s.bottomWins
        << ", score " << s.topScore << "/" << s.bottomScore << ", autoAdjust " << s.autoAdjust
        << ", time " << s.maxSearchTime << ", randomness " << s.randomness << ", animate "
        << s.animate << ", delay " << s.animationDelay << ", switchFirst " << s.switchFirstOnNew
        << ", takeStealer " << s.takeStealer << ", skipOpponent " << s.skipOpponent << "}";
}

namespace {

// A case states only the fields it expects to move; every other field stays at its constructed
// default.
Settings Changed(const std::function<void(Settings&)>& change) {
    Settings settings;
    change(settings);
    return settings;
}

// Reads over a default Settings, so any field without a readable line keeps its default.
Settings FromText(const std::string& text) {
    Settings settings;
    ReadSettingsText(text, settings);
    return settings;
}

// The search resumes after the inserted text, so a replacement that contains `from` is not matched
// again: "a\nb" with "\n" to "\r\n" finds 1, becomes "a\r\nb", then searches from 3 and stops.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Every field away from its default, with the values a 32-bit field can just hold.
Settings Unusual() {
    Settings s;
    s.topPlayer = Player{0};
    s.bottomPlayer = Player{2};
    s.topWins = 17;
    s.bottomWins = 2147483647;
    // Written as -2147483647 - 1 because 2147483648 does not fit in an int, so negating that
    // literal would not give an int.
    s.topScore = -2147483647 - 1;
    s.bottomScore = 905;
    s.autoAdjust = true;
    s.maxSearchTime = -250;
    s.randomness = 35;
    // Not 0 or 1, to show that the written file turns it into 1 while the read keeps 7.
    s.animate = 7;
    s.animationDelay = 0;
    s.switchFirstOnNew = -7;
    s.takeStealer = true;
    s.skipOpponent = false;
    return s;
}

// Binary mode keeps carriage returns as they are; a file that cannot be opened yields an empty
// string.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream closes at the end of the statement, so the bytes are on disk before the
// next line; an existing file is truncated first.
void WriteAll(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(SettingsFileTest, DefaultsAreTheConstructedValues) {
    const Settings s;
    EXPECT_EQ(s.topPlayer, Player::Computer);
    EXPECT_EQ(s.bottomPlayer, Player::Human);
    EXPECT_EQ(s.topWins + s.bottomWins + s.topScore + s.bottomScore, 0);
    EXPECT_FALSE(s.autoAdjust);
    EXPECT_EQ(s.maxSearchTime, 4000);
    EXPECT_EQ(s.randomness, 0);
    EXPECT_EQ(s.animate, 1);
    EXPECT_EQ(s.animationDelay, 300);
    EXPECT_EQ(s.switchFirstOnNew, 1);
    EXPECT_FALSE(s.takeStealer);
    EXPECT_TRUE(s.skipOpponent);
}

// The name becomes the instance's test name, so it may hold only letters, digits and underscores.
struct ReadCase {
    const char* name;
    std::string text;
    Settings expected;
};

// The cases expect a line to be read in pieces of 255 characters, as fgets with a 256-byte buffer
// gives: 255 x's fill one piece, so the key opens the next. In ValueCutAtThePieceEnd that piece
// runs from the key through 244 blanks to the '1' at character 510, so 1 is read, and the '2'
// falls into a piece without a key.
const std::string kLong(255, 'x');

// Lines read over the defaults. A blank in these texts is a single blank unless shown.
const ReadCase kReadCases[] = {
    {"NothingToRead", "", Settings{}},
    {"BlanksOnly", "   \t\n\n", Settings{}},
    {"OneKeyChangesOnlyItsField", "randomness 35\n",
     Changed([](Settings& s) { s.randomness = 35; })},
    {"LastLineWithoutLineFeed", "leftScore 12", Changed([](Settings& s) { s.topScore = 12; })},
    {"BooleansAreReducedToOne", "autoAdjust 7\ntakeStealer -3\nskipOpponent 0\n",
     Changed([](Settings& s) {
         // Any nonzero value, negative too, reads as true and 0 as false, so 7 and -3 both give
         // true.
         s.autoAdjust = true;
         s.takeStealer = true;
         s.skipOpponent = false;
     })},
    {"AnimateKeepsItsValue", "animate? 7\n", Changed([](Settings& s) { s.animate = 7; })},
    {"AnimateNeedsItsQuestionMark", "animate 0\n", Settings{}},
    {"SwitchFirstKeepsItsValue", "switchFirstOnNew 7\n",
     Changed([](Settings& s) { s.switchFirstOnNew = 7; })},
    {"BlankBeforeKey", " topPlayer 5\n", Settings{}},
    {"KeyInOtherCase", "TopPlayer 5\ntopplayer 5\n", Settings{}},
    {"KeyJoinedToValue", "topPlayer5\ntopPlayer=5\n", Settings{}},
    {"KeyWithoutValue", "topPlayer\ntopPlayer \n", Settings{}},
    {"KeyFollowedByWord", "topPlayer human\n", Settings{}},
    {"SignWithoutDigits", "topPlayer -\ntopPlayer - 5\n", Settings{}},
    {"TabBetweenKeyAndValue", "topPlayer\t5\n",
     Changed([](Settings& s) { s.topPlayer = Player{5}; })},
    {"BlankRunBeforeValue", "topPlayer \t  -12\n",
     Changed([](Settings& s) { s.topPlayer = Player{-12}; })},
    {"WordsAfterValue", "topPlayer 5 is the computer\n",
     Changed([](Settings& s) { s.topPlayer = Player{5}; })},
    {"NumberEndsAtFirstNonDigit", "topPlayer +12abc\nbottomPlayer 0x1F\n",
     Changed([](Settings& s) { s.topPlayer = Player{12}; })},
    {"LastReadableLineWins", "leftWins 3\nleftWins 5\nleftWins many\n",
     Changed([](Settings& s) { s.topWins = 5; })},
    {"HeaderLinesAreIgnored", "Tessary v1.2\n-----------------------\nOptions & Scores:\n",
     Settings{}},
    {"LargestValues", "maxSearchTime 2147483647\nrandomness -2147483648\n",
     Changed([](Settings& s) {
         // The two ends of the 32-bit range are read as they are; the next case shows that a value
         // one past either end leaves the field at its default instead of wrapping.
         s.maxSearchTime = INT32_MAX;
         s.randomness = INT32_MIN;
     })},
    {"ValuesBeyond32BitsChangeNothing",
     "maxSearchTime 2147483648\nrandomness -2147483649\nleftWins 99999999999999999999\n",
     Settings{}},
    {"LeadingZerosDoNotOverflow", "leftWins 000000000000000000042\n",
     Changed([](Settings& s) { s.topWins = 42; })},
    {"KeyAtCharacter256OfALongLine", kLong + "topPlayer 0\n",
     Changed([](Settings& s) { s.topPlayer = Player{0}; })},
    {"ValueCutAtThePieceEnd", kLong + "topPlayer " + std::string(244, ' ') + "12\n",
     Changed([](Settings& s) { s.topPlayer = Player{1}; })},
    {"LoneCarriageReturnDoesNotEndALine", "leftWins 4\rrightWins 6\n",
     Changed([](Settings& s) { s.topWins = 4; })},
    {"TextAfterNulIsNotSeen", "leftWins 4\0 junk\nrightWins 6\n"s, Changed([](Settings& s) {
         // The NUL ends only what is seen of its own line; the line after it is read as usual, so
         // rightWins still takes 6.
         s.topWins = 4;
         s.bottomWins = 6;
     })},
    {"NulBeforeKey", "\0topPlayer 5\n"s, Settings{}},
    {"NulInsideKeyOrBeforeValue", "top\0Player 5\ntopPlayer\0 5\n"s, Settings{}},
    {"NulCountsTowardsThePieceLength", "xxxxxxxxxx\0"s + std::string(244, 'x') + "topPlayer 0\n",
     Changed([](Settings& s) { s.topPlayer = Player{0}; })},
};

// Names a failing instance by its case rather than printing the raw bytes of its text.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(SettingsReadTest, ReadsAsTheCFunctionsWould) {
    EXPECT_EQ(FromText(GetParam().text), GetParam().expected);
}

// Runs every case again with each line feed preceded by a carriage return, and expects exactly the
// same settings.
TEST_P(SettingsReadTest, CarriageReturnsBeforeLineFeedsReadTheSame) {
    EXPECT_EQ(FromText(Replaced(GetParam().text, "\n", "\r\n")), GetParam().expected);
}

// Gives each instance its case name, as in
// Cases/SettingsReadTest.ReadsAsTheCFunctionsWould/TabBetweenKeyAndValue.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsReadTest, testing::ValuesIn(kReadCases),
                         [](const testing::TestParamInfo<ReadCase>& info) {
                             return std::string(info.param.name);
                         });

// Three header lines and then fourteen keys in a fixed order. The fields topWins and bottomWins
// are written as leftWins and rightWins, and the scores as leftScore and rightScore. Animate's 7
// is written as "animate? 1", and the lowest int32 is written out in full.
TEST(SettingsFileTest, WritesTheSeventeenLines) {
    EXPECT_EQ(FormatSettings(Unusual()),
              "Tessary v1.2 - a Kalah game\n"
              "-----------------------\n"
              "Options & Scores:\n"
              "topPlayer 0\n"
              "bottomPlayer 2\n"
              "leftWins 17\n"
              "rightWins 2147483647\n"
              "leftScore -2147483648\n"
              "rightScore 905\n"
              "autoAdjust 1\n"
              "maxSearchTime -250\n"
              "randomness 35\n"
              "animate? 1\n"
              "animationDelay 0\n"
              "switchFirstOnNew -7\n"
              "takeStealer 1\n"
              "skipOpponent 0\n");
}

class SettingsDiskTest : public testing::Test {
  protected:
    // mkdtemp replaces the XXXXXX in place and creates the folder, so each test starts in an empty
    // folder of its own.
    void SetUp() override {
        std::string pattern = testing::TempDir() + "tessary-settings-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        file = dir / kSettingsFileName;
    }
    // Some tests take the owner's write or search access away from the folder; adding it back
    // first lets remove_all delete what is inside.
    void TearDown() override {
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }

    // Lists names in directory order, which is unspecified; the tests compare it only with
    // one-name lists, to show that no temporary file remains.
    std::vector<std::string> Entries(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename());
        return names;
    }

    fs::path dir;
    fs::path file;
};

// The line added by hand does not survive: the save replaces the whole text, and the read-back
// differs from Unusual only in animate, which becomes 1.
TEST_F(SettingsDiskTest, WrittenFileReadsBackWithFlagsAsZeroOrOne) {
    WriteAll(file, "randomness 90\nleftWins 3\na line added by hand\n");
    ASSERT_EQ(Worded(WriteSettingsFile(file, Unusual())), "");

    EXPECT_EQ(ReadAll(file), FormatSettings(Unusual()));
    EXPECT_EQ(Entries(dir), std::vector<std::string>{kSettingsFileName});
    Settings read;
    EXPECT_EQ(SettingsFileRead::State::Read, ReadSettingsFile(file, read).state);
    Settings expected = Unusual();
    expected.animate = 1;
    EXPECT_EQ(read, expected);
}

// Under umask 022 a new file gets 0666 & ~022 = 0644, while a file already at 0600 keeps 0600;
// umask is restored only after both saves.
TEST_F(SettingsDiskTest, NewFileGetsTheUsualModeAndAnOldFileKeepsItsOwn) {
    const mode_t mask = umask(022);
    ASSERT_EQ(Worded(WriteSettingsFile(file, Settings{})), "");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0644));

    fs::permissions(file, fs::perms(0600));
    ASSERT_EQ(Worded(WriteSettingsFile(file, Unusual())), "");
    umask(mask);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0600));
}

// The save writes through to the target, the link itself remains a link, and no temporary file is
// left in the target's folder.
TEST_F(SettingsDiskTest, WritingThroughASymbolicLinkKeepsTheLink) {
    fs::create_directory(dir / "real");
    fs::create_symlink(dir / "real" / "kept.ini", file);
    WriteAll(dir / "real" / "kept.ini", "old\n");

    ASSERT_EQ(Worded(WriteSettingsFile(file, Unusual())), "");
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(ReadAll(dir / "real" / "kept.ini"), FormatSettings(Unusual()));
    EXPECT_EQ(Entries(dir / "real"), std::vector<std::string>{"kept.ini"});
}

// The reason names both the file and the cause, nothing inside the folder is touched, and a
// missing parent folder is not created.
TEST_F(SettingsDiskTest, FailedWriteGivesAReasonAndLeavesNoTrace) {
    fs::create_directory(file);
    WriteAll(file / "inside", "kept");

    const std::string reason = Worded(WriteSettingsFile(file, Settings{}));
    EXPECT_NE(reason.find("tessary.ini"), std::string::npos) << reason;
    EXPECT_NE(reason.find("Is a directory"), std::string::npos) << reason;
    EXPECT_EQ(ReadAll(file / "inside"), "kept");
    EXPECT_EQ(Entries(dir), std::vector<std::string>{kSettingsFileName});

    EXPECT_NE(Worded(WriteSettingsFile(dir / "missing" / kSettingsFileName, Settings{})), "");
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

// A file size limit stands in for a full disk: the write stops half way, as it would there.
TEST_F(SettingsDiskTest, WriteThatStopsHalfWayLeavesTheOldFile) {
    WriteAll(file, "leftWins 3\n");
    rlimit old;
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 100;
    // With SIGXFSZ ignored, a write past RLIMIT_FSIZE fails with EFBIG, worded "File too large",
    // instead of killing the process. 100 bytes is less than Unusual's formatted text, so the
    // write stops part of the way.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const std::string reason = Worded(WriteSettingsFile(file, Unusual()));
    // The limit is raised before the signal's old action comes back, so no later write can meet
    // the limit with the default action still in place.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_NE(reason.find("File too large"), std::string::npos) << reason;
    EXPECT_EQ(ReadAll(file), "leftWins 3\n");
    EXPECT_EQ(Entries(dir), std::vector<std::string>{kSettingsFileName});
}

// Root reads and writes wherever it likes, so this runs only for an ordinary user.
TEST_F(SettingsDiskTest, PermissionsAreHonoured) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    WriteAll(file, "leftWins 3\n");

    // With no permissions the read reports Unreadable and leaves the settings at their defaults.
    fs::permissions(file, fs::perms::none);
    Settings read;
    EXPECT_EQ(SettingsFileRead::State::Unreadable, ReadSettingsFile(file, read).state);
    EXPECT_EQ(read, Settings{});

    fs::permissions(file, fs::perms(0444));
    EXPECT_NE(Worded(WriteSettingsFile(file, Unusual())).find("Permission denied"),
              std::string::npos);
    EXPECT_EQ(ReadAll(file), "leftWins 3\n");

    // A read-only folder refuses a new file, and no temporary file is left behind either.
    fs::permissions(dir, fs::perms(0555));
    EXPECT_NE(Worded(WriteSettingsFile(dir / "new.ini", Unusual())).find("Permission denied"),
              std::string::npos);
    EXPECT_EQ(Entries(dir), std::vector<std::string>{kSettingsFileName});
}

// Used as both the uid and the gid of the unprivileged account in these tests.
constexpr uid_t kNobody = 65534;

// Runs `save` as it is for an ordinary user; root runs it in a child that has become nobody.
// Returns the reason the save gave, or "child failed".
std::string SaveAsAnOrdinaryUser(const std::function<std::string()>& save) {
    if (geteuid() != 0) return save();
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first, because after setuid to nobody the process may no longer change
        // its group.
        const bool dropped = setgid(kNobody) == 0 && setuid(kNobody) == 0;
        // _exit leaves the child without running exit handlers or flushing stdio buffers copied
        // from the parent.
        _exit(dropped && save().empty() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that could not drop its rights, failed to save, or died from a signal gives only
    // "child failed", not the save's own reason.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "" : "child failed";
}

// The folder takes no new file, the file itself can be written: it is rewritten where it is.
TEST_F(SettingsDiskTest, FileInAReadOnlyFolderIsWrittenInPlace) {
    // The old text is longer than the new one, so writing in place must also cut the file short.
    // Root gives the file to nobody so that the child can write it, while the 0555 folder still
    // refuses new entries.
    WriteAll(file, "leftWins 3\n" + std::string(2000, '#') + "\n");
    if (geteuid() == 0) {
        ASSERT_EQ(0, chown(file.c_str(), kNobody, kNobody));
    }
    fs::permissions(dir, fs::perms(0555));

    EXPECT_EQ("",
              SaveAsAnOrdinaryUser([this] { return Worded(WriteSettingsFile(file, Unusual())); }));
    EXPECT_EQ(ReadAll(file), FormatSettings(Unusual())) << "the old, longer text is cut off";
    EXPECT_EQ(Entries(dir), std::vector<std::string>{kSettingsFileName});
}

// A save must not take the file from its owner nor split it from its other names.
TEST_F(SettingsDiskTest, FileOfAnotherOwnerOrWithSeveralLinksKeepsThemAll) {
    WriteAll(file, "leftWins 3\n");
    fs::create_hard_link(file, dir / "copy.ini");
    struct stat before;
    ASSERT_EQ(0, stat(file.c_str(), &before));

    ASSERT_EQ(Worded(WriteSettingsFile(file, Unusual())), "");
    struct stat after;
    ASSERT_EQ(0, stat(file.c_str(), &after));
    // The same inode and both links, with the copy showing the new text, show that the existing
    // file was written rather than replaced by a new one.
    EXPECT_EQ(before.st_ino, after.st_ino);
    EXPECT_EQ(2u, after.st_nlink);
    EXPECT_EQ(ReadAll(dir / "copy.ini"), FormatSettings(Unusual()));

    if (geteuid() != 0) GTEST_SKIP() << "only root can save a file of another owner";
    fs::remove(dir / "copy.ini");
    ASSERT_EQ(0, chown(file.c_str(), kNobody, kNobody));
    ASSERT_EQ(Worded(WriteSettingsFile(file, Settings{})), "");
    ASSERT_EQ(0, stat(file.c_str(), &after));
    // A save run by root leaves the owner and group of the file as they were.
    EXPECT_EQ(kNobody, after.st_uid);
    EXPECT_EQ(kNobody, after.st_gid);
    EXPECT_EQ(ReadAll(file), FormatSettings(Settings{}));
    EXPECT_EQ(Entries(dir), std::vector<std::string>{kSettingsFileName});
}

// A link to a device that never ends (/dev/zero, /dev/urandom) is neither read to its end nor
// replaced by a file. Root makes such devices of its own; others link to the system's.
TEST_F(SettingsDiskTest, LinkToADeviceIsNeitherReadNorReplaced) {
    struct Device {
        const char* name;
        unsigned minor;  // of the memory devices, major 1
    };
    for (const Device device : {Device{"zero", 5}, Device{"urandom", 9}}) {
        fs::path node = fs::path("/dev") / device.name;
        // Root makes its own character device nodes in the test folder; others link to the
        // system's nodes.
        if (geteuid() == 0) {
            node = dir / device.name;
            ASSERT_EQ(0, mknod(node.c_str(), S_IFCHR | 0666, makedev(1, device.minor)));
        }
        fs::remove(file);
        fs::create_symlink(node, file);

        Settings read;
        EXPECT_EQ("Not a regular file", ReasonText(ReadSettingsFile(file, read).why))
            << device.name;
        EXPECT_EQ(read, Settings{});
        EXPECT_NE(Worded(WriteSettingsFile(file, Unusual())).find("Not a regular file"),
                  std::string::npos);
        // The device node is still there and is still a character device: the save refused it
        // rather than replacing it.
        EXPECT_TRUE(fs::is_character_file(node)) << device.name;
        EXPECT_TRUE(fs::is_symlink(file));
    }
}

TEST_F(SettingsDiskTest, DanglingLinkGetsItsTargetCreatedAndStays) {
    fs::create_directory(dir / "real");
    // The relative target resolves against the link's folder, so the save creates real/kept.ini
    // and keeps the link.
    fs::create_symlink(fs::path("real") / "kept.ini", file);

    ASSERT_EQ(Worded(WriteSettingsFile(file, Unusual())), "");
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(ReadAll(dir / "real" / "kept.ini"), FormatSettings(Unusual()));
    EXPECT_EQ(Entries(dir / "real"), std::vector<std::string>{"kept.ini"});
}

TEST_F(SettingsDiskTest, ProbeSaysWhetherTheFileIsThereAndReadable) {
    EXPECT_EQ(SettingsFileRead::State::Absent, ProbeSettingsFile(file).state);
    WriteAll(file, "");
    // An empty file counts as Read; a dangling link counts as Absent, like a missing file.
    EXPECT_EQ(SettingsFileRead::State::Read, ProbeSettingsFile(file).state);
    fs::remove(file);
    fs::create_symlink(dir / "missing.ini", file);
    EXPECT_EQ(SettingsFileRead::State::Absent, ProbeSettingsFile(file).state) << "dangling link";
}

std::string Junk(size_t size, unsigned seed) {
    // A fixed seed gives the same bytes on every run; each char keeps the low eight bits of a
    // 32-bit draw.
    std::mt19937 generator(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(generator());
    return bytes;
}

using State = SettingsFileRead::State;

struct BadFileCase {
    const char* name;
    // Builds the case's file at the given path; a missing file is made by doing nothing.
    std::function<void(const fs::path&)> make;
    State state;
    const char* why;
    Settings settings;
};

// With 65531 x's and a line feed before it, "leftWins 8" starts at byte 65532, so "left" ends the
// first 65536 bytes and "Wins 8" begins the next.
constexpr size_t kReadBuffer = 64 * 1024;
constexpr size_t kHundredMegabytes = 100 * 1024 * 1024;

const BadFileCase kBadFiles[] = {
    {"Missing", [](const fs::path&) {}, State::Absent, "", Settings{}},
    {"Directory", [](const fs::path& p) { fs::create_directory(p); }, State::Unreadable,
     "Is a directory", Settings{}},
    {"FifoWithoutWriter", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); },
     State::Unreadable, "Not a regular file", Settings{}},
    {"Empty", [](const fs::path& p) { WriteAll(p, ""); }, State::Read, "", Settings{}},
    {"Binary", [](const fs::path& p) { WriteAll(p, Junk(100000, 1)); }, State::Read, "",
     Settings{}},
    {"KeyAcrossTheReadBufferEdge",
     [](const fs::path& p) { WriteAll(p, std::string(kReadBuffer - 5, 'x') + "\nleftWins 8\n"); },
     State::Read, "", Changed([](Settings& s) { s.topWins = 8; })},
    {"HundredMegabytesOfJunkAroundTwoLines",
     [](const fs::path& p) {
         std::ofstream out(p, std::ios::binary);
         out << "leftWins 11\n";
         const std::string block = Junk(kReadBuffer, 2);
         // 1600 blocks of 64 KiB make exactly 100 MiB of junk between the two key lines. The case
         // expects the whole file to be refused, so neither line is read.
         for (size_t size = 0; size < kHundredMegabytes; size += block.size()) out << block;
         out << "\nrightWins 12\n";
     },
     State::Unreadable, "File too large", Settings{}},
};

void PrintTo(const BadFileCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsBadFileTest : public SettingsDiskTest,
                            public testing::WithParamInterface<BadFileCase> {};

TEST_P(SettingsBadFileTest, ReadsOnlyARegularFileWithinTheLimitAndSaysNothing) {
    GetParam().make(file);
    Settings read;
    // The reader must stay silent on every case, so anything it printed to either stream would
    // fail the test.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const SettingsFileRead result = ReadSettingsFile(file, read);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    EXPECT_EQ(result.state, GetParam().state);
    EXPECT_EQ(ReasonText(result.why), GetParam().why);
    EXPECT_EQ(read, GetParam().settings);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsBadFileTest, testing::ValuesIn(kBadFiles),
                         [](const testing::TestParamInfo<BadFileCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
