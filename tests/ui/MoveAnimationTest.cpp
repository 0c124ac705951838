#include <array>
#include <cctype>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "GameWindowTest.h"

namespace {

// What one frame shows: the pressed pits, the length of its wait, and the source bin's count
// and enabled state.
struct Frame {
    std::vector<int> pressed;
    int wait;
    std::string sourceText;
    bool sourceEnabled;

    bool operator==(const Frame&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Frame& frame) {
    out << "{pressed";
    for (const int pit : frame.pressed) out << ' ' << pit;
    return out << ", wait " << frame.wait << ", source " << frame.sourceText
               << (frame.sourceEnabled ? "" : " greyed") << '}';
}

struct AnimationCase {
    const char* name;
    std::array<int32_t, kPitCount> pits;
    int32_t turn;
    bool takeStealer;
    bool skipOpponent;
    int32_t bin;
    std::vector<std::vector<int>> pressed;  // per frame
    bool capture;                           // the last frame shows a capture
};

void PrintTo(const AnimationCase& c, std::ostream* out) {
    *out << c.name;
}

// Frames of a 300 ms delay; a capture frame is the one that lasts 600.
const AnimationCase kCases[] = {
    {"four stones into the own store",
     {4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0},
     0,
     false,
     true,
     2,
     {{2}, {}, {2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}},
     false},
    {"capture",
     {1, 0, 4, 4, 4, 4, 0, 4, 4, 4, 4, 5, 4, 0},
     0,
     false,
     true,
     0,
     {{0}, {}, {0}, {0, 1}, {0, 11}},
     true},
    {"capture with the stealer",
     {1, 0, 4, 4, 4, 4, 0, 4, 4, 4, 4, 5, 4, 0},
     0,
     true,
     true,
     0,
     {{0}, {}, {0}, {0, 1}, {0, 1, 11}},
     true},
    {"capture of an empty bin",
     {1, 0, 4, 4, 4, 4, 0, 4, 4, 4, 4, 0, 4, 0},
     0,
     false,
     true,
     0,
     {{0}, {}, {0}, {0, 1}, {0, 11}},
     true},
    {"thirteen stones round to the source",
     {13, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0},
     0,
     false,
     true,
     0,
     {{0},
      {},
      {0},
      {0, 1},
      {0, 2},
      {0, 3},
      {0, 4},
      {0, 5},
      {0, 6},
      {0, 7},
      {0, 8},
      {0, 9},
      {0, 10},
      {0, 11},
      {0, 12},
      {0},
      {12}},
     true},
    {"a last stone alone in an opponent's bin takes nothing",
     {4, 4, 4, 4, 4, 2, 0, 0, 4, 4, 4, 4, 4, 0},
     0,
     false,
     true,
     5,
     {{5}, {}, {5}, {5, 6}, {5, 7}},
     false},
    {"the opponent's store gets a frame when not skipped",
     {4, 4, 4, 4, 4, 9, 0, 4, 4, 4, 4, 4, 4, 0},
     0,
     false,
     false,
     5,
     {{5}, {}, {5}, {5, 6}, {5, 7}, {5, 8}, {5, 9}, {5, 10}, {5, 11}, {5, 12}, {5, 13}, {0, 5}},
     false},
    {"the top player skips the bottom store and captures",
     {4, 4, 4, 4, 4, 4, 0, 0, 4, 4, 4, 4, 8, 0},
     1,
     false,
     true,
     12,
     {{12},
      {},
      {12},
      {12, 13},
      {0, 12},
      {1, 12},
      {2, 12},
      {3, 12},
      {4, 12},
      {5, 12},
      {7, 12},
      {5, 12}},
     true},
};

class MoveAnimationTest : public GameWindowTest, public testing::WithParamInterface<AnimationCase> {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        WriteSettingsFile(kQuickSettings);
        Open();
        dialog->topPlayer = 0;
    }

    void Prepare(const AnimationCase& c) {
        dialog->boardPtr->takeStealer = c.takeStealer;
        dialog->boardPtr->skipOpponent = c.skipOpponent;
        SetPosition(c.pits, c.turn);
    }

    std::vector<int> PressedPits() const {
        std::vector<int> pressed;
        for (int pit = 0; pit < kPitCount; ++pit) {
            if (dialog->binButtons[pit]->GetState()) pressed.push_back(pit);
        }
        return pressed;
    }

    void RecordFrames(int32_t source) {
        onWait = [this, source](int milliseconds) {
            const CButton& button = *dialog->binButtons[source];
            frames.push_back(
                {PressedPits(), milliseconds, button.GetWindowText(), button.IsWindowEnabled()});
        };
    }

    std::vector<Frame> frames;
};

TEST_P(MoveAnimationTest, ShowsEachStoneThenMakesTheMoveAsTheEngineDoes) {
    const AnimationCase& c = GetParam();
    Prepare(c);
    CSearchEngine expected = *dialog->enginePtr;
    expected.DoMove(c.bin);
    RecordFrames(c.bin);

    dialog->busy = true;
    dialog->AnimateMove(c.bin);
    dialog->busy = false;

    ASSERT_EQ(c.pressed.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(c.pressed[i], frames[i].pressed) << "frame " << i;
        const bool captureFrame = c.capture && i == frames.size() - 1;
        EXPECT_EQ(captureFrame ? 600 : 300, frames[i].wait) << "frame " << i;
    }
    const Board& board = *dialog->boardPtr;
    for (int pit = 0; pit < kPitCount; ++pit) {
        EXPECT_EQ(expected.board.pits[pit], board.pits[pit]) << pit;
        EXPECT_EQ(expected.board.delta[pit], board.delta[pit]) << pit;
        EXPECT_EQ(std::to_string(board.pits[pit]), dialog->binButtons[pit]->GetWindowText());
        EXPECT_FALSE(dialog->binButtons[pit]->GetState()) << "released: " << pit;
    }
    EXPECT_EQ(expected.board.turn, board.turn);
    EXPECT_EQ(expected.historyCount, dialog->enginePtr->historyCount);
    EXPECT_EQ(expected.ply, dialog->enginePtr->ply);
    EXPECT_EQ(c.bin, dialog->enginePtr->history[0].move);
    EXPECT_FALSE(dialog->highlightActive);
}

INSTANTIATE_TEST_SUITE_P(Moves, MoveAnimationTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<AnimationCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c != '\0'; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             }
                             return name;
                         });

using SourceBinTest = MoveAnimationTest;

// The source shows its four stones while it blinks, then counts down greyed as it sows.
TEST_F(SourceBinTest, BlinksWithItsCountThenCountsDownGreyed) {
    Prepare(kCases[0]);
    RecordFrames(2);
    dialog->busy = true;
    dialog->AnimateMove(2);
    dialog->busy = false;
    const std::vector<Frame> expected = {
        {{2}, 300, "4", true},     {{}, 300, "4", true},      {{2}, 300, "4", true},
        {{2, 3}, 300, "3", false}, {{2, 4}, 300, "2", false}, {{2, 5}, 300, "1", false},
        {{2, 6}, 300, "0", false},
    };
    EXPECT_EQ(expected, frames);
    EXPECT_FALSE(dialog->binButtons[2]->IsWindowEnabled()) << "empty after the move";
}

TEST_F(SourceBinTest, IllegalBinShowsNothingAndChangesNothing) {
    Prepare(kCases[1]);
    const std::array<int32_t, kPitCount> before = kCases[1].pits;
    for (const int32_t bin : {1, 6, 13, 9}) {  // empty, a store, the other store, other side
        dialog->AnimateMove(bin);
        EXPECT_TRUE(waits.empty()) << bin;
        EXPECT_EQ(0, dialog->enginePtr->historyCount) << bin;
        for (int pit = 0; pit < kPitCount; ++pit)
            EXPECT_EQ(before[pit], dialog->boardPtr->pits[pit]);
    }
}

TEST_F(SourceBinTest, NegativeDelayWaitsNothing) {
    Prepare(kCases[1]);
    dialog->animationDelay = -50;
    dialog->AnimateMove(0);
    EXPECT_EQ(std::vector<int>(5, 0), waits);
    EXPECT_EQ(1, dialog->enginePtr->historyCount);
}

// The capture frame lasts twice the delay: doubling must neither wrap a large negative delay
// into a wait of weeks nor a large positive one into a negative wait.
TEST_F(SourceBinTest, EveryWaitStaysWithinItsLengthAtTheEdgesOf32Bits) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    struct Case {
        int32_t delay;
        int frame;    // each of the four frames before the capture
        int capture;  // the capture frame
    };
    const Case cases[] = {
        {kMin, 0, 0},
        {-1073741825, 0, 0},
        {-1073741824, 0, 0},
        {-1, 0, 0},
        {1073741823, 1073741823, 2147483646},
        {1073741824, 1073741824, kMax},
        {kMax, kMax, kMax},
    };
    for (const Case& c : cases) {
        Prepare(kCases[1]);
        dialog->animationDelay = c.delay;
        waits.clear();
        dialog->AnimateMove(0);
        EXPECT_EQ((std::vector<int>{c.frame, c.frame, c.frame, c.frame, c.capture}), waits)
            << c.delay;
    }
}

}  // namespace
