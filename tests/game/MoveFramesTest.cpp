/*
 * Checks the animation frames that FramesOfMove builds for one move, and that a bin that cannot be
 * played starts no animation. Each table case turns into a board, its frames are matched one by
 * one against a list of pressed pits, and then the last sowing frame is checked against
 * Board::MakeMove. Frame counts and pressed pits are read through two helpers that turn a frame's
 * bitmask and counts array into plain values. The 32-bit test checks that the doubled capture
 * length stays within range at both ends.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "ScriptedObserver.h"
#include "game/MoveFrames.h"
#include "support/BoardBuilder.h"

namespace {

// Bit p of the pressed mask stands for pit p. Pits come out in ascending order, so the expected
// lists in the table must be sorted too.
std::vector<int> PressedPits(const AnimationFrame& frame) {
    std::vector<int> pressed;
    for (int pit = 0; pit < kPitCount; ++pit) {
        if ((frame.pressed >> pit & 1) != 0) pressed.push_back(pit);
    }
    return pressed;
}

Pits CountsOf(const AnimationFrame& frame) {
    Pits counts;
    for (int pit = 0; pit < kPitCount; ++pit) counts[pit] = frame.counts[pit];
    return counts;
}

// Each entry in `pressed` is one frame. The first three frames are always the blink of the source,
// then one frame for each stone, then a capture frame when `capture` is set.
struct AnimationCase {
    const char* name;
    Pits pits;
    int32_t turn;
    bool takeStealer;
    bool skipOpponent;
    int32_t bin;
    std::vector<std::vector<int>> pressed;  // per frame
    bool capture;                           // the last frame shows a capture
};

// gtest calls this to show a failing case by its name rather than as raw bytes.
void PrintTo(const AnimationCase& c, std::ostream* out) {
    *out << c.name;
}

// In "capture", bin 0 sows its one stone into the empty pit 1. The capture frame then presses the
// opposite pit 11, which holds 5 stones. In "capture with the stealer", pit 1 is pressed as well.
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

class MoveFramesTest : public testing::TestWithParam<AnimationCase> {};

// The source blinks with its stones, then each stone lands in a frame of its own with the source
// greyed, and a capture holds its frame twice as long. The last sowing frame shows what the
// move leaves before its capture.
TEST_P(MoveFramesTest, ShowEachStoneAndTheCaptureAsTheRulesSowThem) {
    const AnimationCase& c = GetParam();
    const Board board = MakeBoard(c.pits, c.turn, c.takeStealer, c.skipOpponent);
    const std::vector<AnimationFrame> frames = FramesOfMove(board, c.bin, 300);
    ASSERT_EQ(c.pressed.size(), frames.size());
    // Index just past the last sowing frame. With a capture, the extra capture frame at the end is
    // left out.
    const std::size_t sowingEnd = frames.size() - (c.capture ? 1 : 0);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(c.pressed[i], PressedPits(frames[i])) << "frame " << i;
        // Only a capture's last frame is doubled, so 300 becomes 600.
        EXPECT_EQ(c.capture && i == frames.size() - 1 ? 600 : 300, frames[i].milliseconds)
            << "frame " << i;
        // During the three blink frames the source is not greyed yet. From the first stone on, it
        // is.
        EXPECT_EQ(i < 3 ? -1 : c.bin, frames[i].greyedSource) << "frame " << i;
        if (i < 3) {
            EXPECT_EQ(c.pits, CountsOf(frames[i])) << "frame " << i;
        }
    }
    Board sown = board;
    sown.MakeMove(c.bin);
    // With no capture, these counts must match the board after MakeMove. With a capture, MakeMove
    // has already swept stones into the store, so the check goes through the stores instead.
    const Pits shown = CountsOf(frames[sowingEnd - 1]);
    if (!c.capture) {
        EXPECT_EQ(PitsOf(sown), shown);
        return;
    }
    EXPECT_EQ(shown, CountsOf(frames.back())) << "the capture frame shows the stones in place";
    // The capture frame presses the opposite bin. It is the only pressed pit not on the mover's
    // side.
    int opposite = -1;
    for (const int pit : PressedPits(frames.back())) {
        if (SideOf(pit) != c.turn) opposite = pit;
    }
    ASSERT_NE(-1, opposite);
    // The stones that reach the store are the opposite bin plus, with takeStealer, the one stone
    // that landed.
    const int stores = shown[kBottomStore] + shown[kTopStore];
    EXPECT_EQ(sown.pits[kBottomStore] + sown.pits[kTopStore],
              stores + shown[opposite] + (c.takeStealer ? 1 : 0))
        << "the capture moves the opposite bin (and the stealer) into the store";
}

// gtest allows only letters, digits and underscores in test names, so the generator keeps only the
// alphanumerics. For example, "capture" stays "capture".
INSTANTIATE_TEST_SUITE_P(Moves, MoveFramesTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<AnimationCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c != '\0'; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             }
                             return name;
                         });

// The source shows its four stones while it blinks, then counts down as it sows.
TEST(SourceBinFramesTest, BlinksWithItsCountThenCountsDown) {
    // Bin 2 has 4 stones. It shows 4 through the three blink frames, then loses one stone in each
    // of the four sowing frames.
    const std::vector<AnimationFrame> frames = FramesOfMove(MakeBoard(kCases[0].pits, 0), 2, 300);
    std::vector<int32_t> counts;
    for (const AnimationFrame& frame : frames) counts.push_back(frame.counts[2]);
    EXPECT_EQ((std::vector<int32_t>{4, 4, 4, 3, 2, 1, 0}), counts);
}

// The capture frame lasts twice the delay: doubling must neither wrap a large negative delay
// into a wait of weeks nor a large positive one into a negative wait.
TEST(SourceBinFramesTest, EveryFrameStaysWithinItsLengthAtTheEdgesOf32Bits) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    struct Case {
        int32_t delay;
        int32_t frame;    // each of the four frames before the capture
        int32_t capture;  // the capture frame
    };
    // A negative delay gives 0. A delay of 1073741823 doubles to 2147483646, which still fits. A
    // delay of 1073741824 would double past kMax, so the capture frame is capped at kMax.
    const Case cases[] = {
        {kMin, 0, 0},
        {-1073741825, 0, 0},
        {-1073741824, 0, 0},
        {-50, 0, 0},
        {-1, 0, 0},
        {0, 0, 0},
        {1073741823, 1073741823, 2147483646},
        {1073741824, 1073741824, kMax},
        {kMax, kMax, kMax},
    };
    // Bin 0 here holds one stone and captures. That gives five frames: three blinks, one stone and
    // the capture.
    const Board board = MakeBoard(kCases[1].pits, 0);
    for (const Case& c : cases) {
        std::vector<int32_t> lengths;
        for (const AnimationFrame& frame : FramesOfMove(board, 0, c.delay))
            lengths.push_back(frame.milliseconds);
        EXPECT_EQ((std::vector<int32_t>{c.frame, c.frame, c.frame, c.frame, c.capture}), lengths)
            << c.delay;
    }
}

// A bin that cannot be played is never shown: an empty bin, either store, the other side.
TEST(SourceBinFramesTest, BinThatCannotBePlayedShowsNothing) {
    ScriptedObserver observer;
    Game game(observer);
    observer.Attach(game);
    Settings settings;
    settings.topPlayer = Player::Human;
    game.ApplySettings(settings);
    game.EngineForTesting().board = MakeBoard(kCases[1].pits, 0);
    // Pit 1 is empty, pits 6 and 13 are the stores, and pit 9 lies on the top side while the
    // bottom side is to move.
    for (const int32_t bin : {1, 6, 13, 9}) game.ChooseBin(bin);
    EXPECT_TRUE(observer.animations.empty());
    EXPECT_FALSE(game.Busy());
    EXPECT_EQ(kCases[1].pits, PitsOf(game.Position()));
    EXPECT_EQ(0, game.EngineForTesting().historyCount);
}

}  // namespace
