#include "settings/SettingsPlace.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>

#include "SettingsFolder.h"
#include "WordedFailure.h"

namespace fs = std::filesystem;

namespace {

struct PlaceCase {
    bool fromMenu;
    const char* configHome;
    const char* home;
    SettingsPlace expected;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.fromMenu << " '" << (c.configHome ? c.configHome : "(unset)") << "' '"
        << (c.home ? c.home : "(unset)") << "'";
}

class SettingsPlaceForTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(SettingsPlaceForTest, Decides) {
    const PlaceCase& c = GetParam();
    const SettingsPlace place = SettingsPlaceFor(c.fromMenu, c.configHome, c.home);
    EXPECT_EQ(place.path, c.expected.path);
    EXPECT_EQ(place.folder, c.expected.folder);
    EXPECT_EQ(place.earlierPath, c.expected.earlierPath);
}

const SettingsPlace kWorkingFolder = {"tessary.ini", "", ""};
const SettingsPlace kDotConfig = {"/home/u/.config/tessary/tessary.ini", "/home/u/.config/tessary",
                                  "/home/u/tessary.ini"};

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsPlaceForTest,
    testing::Values(
        // From a terminal nothing but the working folder counts.
        PlaceCase{false, "/cfg", "/home/u", kWorkingFolder},
        PlaceCase{false, nullptr, nullptr, kWorkingFolder},
        PlaceCase{true,
                  "/cfg",
                  "/home/u",
                  {"/cfg/tessary/tessary.ini", "/cfg/tessary", "/home/u/tessary.ini"}},
        PlaceCase{true, nullptr, "/home/u", kDotConfig}, PlaceCase{true, "", "/home/u", kDotConfig},
        // A relative $XDG_CONFIG_HOME is not valid and is ignored.
        PlaceCase{true, "cfg", "/home/u", kDotConfig},
        PlaceCase{true, "/cfg", nullptr, {"/cfg/tessary/tessary.ini", "/cfg/tessary", ""}},
        PlaceCase{true, nullptr, nullptr, kWorkingFolder},
        PlaceCase{true, nullptr, "home", kWorkingFolder}));

// A home folder with a configuration folder below it, made as the program is started.
class SettingsPlaceTest : public SettingsFolderTest {
  protected:
    void SetUp() override {
        SettingsFolderTest::SetUp();
        fs::create_directory(dir / "home");
        place = SettingsPlaceFor(true, (dir / "home" / "config").c_str(), (dir / "home").c_str());
    }

    Settings Load() {
        Settings settings;
        load = LoadSettingsAt(place, settings);
        return settings;
    }

    SettingsPlace place;
    SettingsLoad load;
};

Settings WithRandomness(int32_t randomness) {
    Settings settings;
    settings.randomness = randomness;
    return settings;
}

TEST_F(SettingsPlaceTest, FirstSaveAsksAndMakesThePrivateFolders) {
    EXPECT_EQ(Load().randomness, Settings{}.randomness);
    EXPECT_EQ(load.file.state, SettingsFileRead::State::Absent);
    EXPECT_EQ(PlanSettingsSaveAt(place, load).step, SettingsSavePlan::Step::AskToCreate);

    ASSERT_EQ("", Worded(SaveSettingsAt(place, WithRandomness(35))));
    for (const fs::path& folder : {dir / "home" / "config", dir / "home" / "config" / "tessary"})
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << folder;
    EXPECT_EQ(ReadAll(place.path), FormatSettings(WithRandomness(35)));
    EXPECT_EQ(Load().randomness, 35);
    EXPECT_EQ(PlanSettingsSaveAt(place, load).step, SettingsSavePlan::Step::Write);
}

// The earlier version's file is read until the new one exists, saved to the new place without
// the question, and left as it was.
TEST_F(SettingsPlaceTest, EarlierFileInTheHomeFolderIsTakenOverOnce) {
    const std::string earlier = FormatSettings(WithRandomness(35)) + "hand-written line\n";
    WriteAll(place.earlierPath, earlier);
    EXPECT_EQ(Load().randomness, 35);
    EXPECT_TRUE(load.fromEarlier);
    EXPECT_EQ(PlanSettingsSaveAt(place, load).step, SettingsSavePlan::Step::Write);

    ASSERT_EQ("", Worded(SaveSettingsAt(place, WithRandomness(7))));
    EXPECT_EQ(Load().randomness, 7);
    EXPECT_FALSE(load.fromEarlier);
    EXPECT_EQ(ReadAll(place.earlierPath), earlier);
}

TEST_F(SettingsPlaceTest, UnreadableEarlierFileIsNotTakenOver) {
    fs::create_directory(place.earlierPath);
    EXPECT_EQ(Load().randomness, Settings{}.randomness);
    EXPECT_FALSE(load.fromEarlier);
    EXPECT_EQ(PlanSettingsSaveAt(place, load).step, SettingsSavePlan::Step::AskToCreate);
}

// A new file that is there but cannot be read is the one the person has now: the earlier
// file does not stand in for it.
TEST_F(SettingsPlaceTest, UnreadableNewFileIsNotTakenOverFromTheEarlierOne) {
    WriteAll(place.earlierPath, FormatSettings(WithRandomness(35)));
    fs::create_directories(place.path);
    EXPECT_EQ(Load().randomness, Settings{}.randomness);
    EXPECT_EQ(load.file.state, SettingsFileRead::State::Unreadable);
    EXPECT_FALSE(load.fromEarlier);
    EXPECT_EQ(PlanSettingsSaveAt(place, load).step, SettingsSavePlan::Step::AskToCloseAnyway);
}

TEST_F(SettingsPlaceTest, FolderThatCannotBeMadeIsReported) {
    WriteAll(dir / "home" / "config", "a file where the folder belongs\n");
    EXPECT_EQ(SaveSettingsAt(place, Settings{}), SystemFailure(place.path, ENOTDIR));
}

// The save's safety holds in the new folder: a save cut short there is cleared up, and a
// link in the file's place is followed and kept.
TEST_F(SettingsPlaceTest, LeftoversAndLinksInTheNewFolder) {
    ASSERT_EQ("", Worded(SaveSettingsAt(place, Settings{})));
    const fs::path folder = place.folder;
    const fs::path abandoned =
        folder / (".tessary.ini." + std::to_string(EndedProcess()) + ".Ab12Cd");
    WriteAll(abandoned, FormatSettings(Settings{}));
    RemoveSettingsLeftovers(place.path);
    EXPECT_FALSE(fs::exists(abandoned));

    fs::remove(place.path);
    WriteAll(dir / "kept.ini", "");
    fs::create_symlink(dir / "kept.ini", place.path);
    ASSERT_EQ("", Worded(SaveSettingsAt(place, WithRandomness(35))));
    EXPECT_TRUE(fs::is_symlink(place.path));
    EXPECT_EQ(ReadAll(dir / "kept.ini"), FormatSettings(WithRandomness(35)));
}

}  // namespace
