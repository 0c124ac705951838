/*
 * Checks that the game window starts quietly when the settings file in the working folder is a
 * folder, empty, binary junk, junk around one readable line, or 100 MB of junk ending in a
 * readable line. Each case has two functions: one makes the file and the other gives the settings
 * the window must start with. The suite runs once per entry of kCases and names each run after its
 * case. The huge file is made once and shared through hard links, then deleted when the suite
 * tears down.
 */
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "GameWindowTest.h"
#include "ScriptedMessageBoxes.h"
#include "settings/SettingsFile.h"

// Lets gtest print a Settings through FormatSettings when an equality check fails.
void PrintTo(const Settings& settings, std::ostream* out) {
    *out << FormatSettings(settings);
}

namespace {

// Bytes of every value, line feeds and NULs among them, that spell no key.
std::string Junk(std::size_t size) {
    // The seed is the same on every call, so a given size always yields the same bytes and each
    // run of a case sees the same file.
    std::string junk(size, '\0');
    uint32_t state = 12345;
    for (char& byte : junk) {
        // Steps a linear congruential sequence and takes each byte from the upper bits of the
        // state, whose low bits repeat on short cycles.
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 23);
    }
    return junk;
}

void MakeFolder() {
    // Any failure to make the folder stops the case at once, before the window is opened.
    ASSERT_TRUE(QDir().mkdir("tessary.ini"));
}

void MakeEmptyFile() {
    std::ofstream("tessary.ini");
}

void MakeBinaryFile() {
    std::ofstream("tessary.ini", std::ios::binary) << Junk(64 * 1024);
}

void MakeBinaryFileWithALine() {
    std::ofstream("tessary.ini", std::ios::binary) << Junk(4096) << "\nrandomness 35\n"
                                                   << Junk(4096);
}

// 100 MB of junk ending in one readable line, far beyond any settings file. Made once, when first
// needed, and linked into each test's folder.
class HugeFile {
  public:
    static const std::string& Path() {
        // The file is built on the first call only; later calls from other cases return the same
        // path until Remove.
        if (!folder_) {
            folder_ = std::make_unique<QTemporaryDir>();
            path_ = folder_->filePath("huge.ini").toStdString();
            std::ofstream file(path_, std::ios::binary);
            const std::string block = Junk(1024 * 1024);
            // There are 100 blocks of 1024 * 1024 bytes, so 104,857,600 bytes of junk come before
            // the final line.
            for (int i = 0; i < 100; ++i) file << block;
            // The readable line sits at the very end, yet the case expects Defaults, so its value
            // must not reach the window.
            file << "\nleftWins 3\n";
        }
        return path_;
    }
    // Resetting the QTemporaryDir deletes the folder and the file inside it; a later Path call
    // builds them anew.
    static void Remove() { folder_.reset(); }

  private:
    static inline std::unique_ptr<QTemporaryDir> folder_;
    static inline std::string path_;
};

void MakeHugeFile() {
    // A hard link puts the shared file into the test's folder without copying it; link returns 0
    // on success.
    ASSERT_EQ(0, link(HugeFile::Path().c_str(), "tessary.ini"));
}

Settings Defaults() {
    return Settings();
}
Settings WithRandomness35() {
    Settings settings;
    settings.randomness = 35;
    return settings;
}

struct BadFileCase {
    const char* name;
    void (*make)();
    Settings (*expected)();
};

void PrintTo(const BadFileCase& c, std::ostream* out) {
    *out << c.name;
}

// Only the case with a readable line among junk expects a value other than the defaults.
const BadFileCase kCases[] = {
    {"Folder", MakeFolder, Defaults},
    {"Empty", MakeEmptyFile, Defaults},
    {"Binary", MakeBinaryFile, Defaults},
    {"BinaryWithAReadableLine", MakeBinaryFileWithALine, WithRandomness35},
    {"HundredMegabytesOfJunk", MakeHugeFile, Defaults},
};

class BadSettingsFileTest : public GameWindowTest, public testing::WithParamInterface<BadFileCase> {
  protected:
    // Runs once after every case, deleting the shared huge file.
    static void TearDownTestSuite() { HugeFile::Remove(); }
};

// The program starts as without a file, or with the lines it can read from a file it reads
// whole, and says nothing: the
// scripted responder fails the test on any message box.
TEST_P(BadSettingsFileTest, StartsWithTheDefaultsOrTheReadableLinesAndSaysNothing) {
    // The file is made and the responder is set up before Open, so the window reads the file at
    // start and any box it raises is caught.
    GetParam().make();
    const Settings expected = GetParam().expected();
    ScriptedMessageBoxes boxes;
    MainWindow& window = Open();
    EXPECT_EQ(expected, CurrentGame().CurrentSettings());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(Moves().empty());
    for (int pit = 0; pit < kPitCount; ++pit) {
        const bool store = pit == kBottomStore || pit == kTopStore;
        // Stores show zero and every other pit shows the opening four stones, whatever the file
        // held.
        EXPECT_EQ(store ? "0" : "4", window.PitButton(pit)->text().toStdString()) << pit;
    }
    EXPECT_TRUE(Label(&MainDialogControls::bottomYourMove)->isVisible());
    EXPECT_EQ(std::to_string(expected.topWins),
              Label(&MainDialogControls::topWins)->text().toStdString());
    EXPECT_EQ("0", Label(&MainDialogControls::bottomWins)->text().toStdString());
    EXPECT_EQ("0", Label(&MainDialogControls::topScore)->text().toStdString());
    EXPECT_EQ("0", Label(&MainDialogControls::bottomScore)->text().toStdString());
    EXPECT_TRUE(boxes.Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Files, BadSettingsFileTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<BadFileCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
