/*
 * Replays a move on a private copy of the pit counts, producing animation frames, the pit where
 * the last stone falls, or the stones captured. A FrameMaker is driven in order: Blink, then Sow,
 * whose returned last pit feeds Capture or CapturedAt. Each Show call appends a snapshot of the
 * counts and pressed bits as one frame. LastPitOfMove and StonesCaptured run the same sowing with
 * a zero delay and ignore the frames.
 */
#include "game/MoveFrames.h"

#include <algorithm>
#include <limits>

#include "rules/Sowing.h"

namespace {

int32_t FrameLength(int32_t delay, int factor) {
    // The product is taken in 64 bits so it cannot overflow before the clamp. A negative delay
    // gives 0; delay 300 with factor 2 gives 600.
    const int64_t length = int64_t{factor} * delay;
    return static_cast<int32_t>(
        std::clamp<int64_t>(length, 0, std::numeric_limits<int32_t>::max()));
}

uint32_t Bit(int pit) {
    // The pit must be below 32 for its bit to fit a uint32_t.
    return uint32_t{1} << pit;
}

// Builds the frames on its own copy of the counts and the pushed-in state of every pit, as the
// buttons would go through them.
class FrameMaker {
  public:
    FrameMaker(const Board& board, int32_t delay) : board_(board), delay_(delay) {
        std::copy(std::begin(board.pits), std::end(board.pits), counts_);
    }

    // Leaves the source pushed in.
    void Blink(int32_t bin) {
        // Three frames of one delay each, pushed in, out, in, with no pit greyed.
        for (const bool in : {true, false, true}) {
            Press(bin, in);
            Show(-1, 1);
        }
    }

    // Returns where the last stone fell.
    int Sow(int32_t bin) {
        int position = bin;
        // The stone count is read once at the start, while counts_[bin] drains stone by stone. A
        // bin holding 3 stones makes three frames in which the source shows 2, 1 and 0. An empty
        // bin returns bin itself.
        for (int32_t left = counts_[bin]; left > 0; --left) {
            position = NextSowingPosition(position, board_.turn, board_.skipOpponent);
            Press(position, true);
            ++counts_[position];
            --counts_[bin];
            Show(bin, 1);
            Press(position, false);
        }
        return position;
    }

    int32_t CapturedAt(int last) const {
        // Captures is asked with the landing pit's count after sowing, and the stones taken are
        // those now in the opposite bin.
        return Captures(last, board_.turn, counts_[last]) ? counts_[OppositeBin(last)] : 0;
    }

    void Capture(int32_t bin, int last) {
        if (!Captures(last, board_.turn, counts_[last])) return;
        Press(OppositeBin(last), true);
        // With takeStealer, the landing pit is shown emptied too.
        if (board_.takeStealer) Press(last, true);
        // One frame held for twice the delay.
        Show(bin, 2);
    }

    std::vector<AnimationFrame> TakeFrames() { return std::move(frames_); }

  private:
    void Press(int pit, bool in) { pressed_ = in ? pressed_ | Bit(pit) : pressed_ & ~Bit(pit); }

    void Show(int32_t greyedSource, int factor) {
        AnimationFrame frame{};
        std::copy(std::begin(counts_), std::end(counts_), frame.counts);
        frame.pressed = pressed_;
        frame.greyedSource = greyedSource;
        frame.milliseconds = FrameLength(delay_, factor);
        frames_.push_back(frame);
    }

    const Board& board_;
    const int32_t delay_;
    int32_t counts_[kPitCount] = {};
    uint32_t pressed_ = 0;
    std::vector<AnimationFrame> frames_;
};

}  // namespace

std::vector<AnimationFrame> FramesOfMove(const Board& board, int32_t bin, int32_t delay) {
    FrameMaker maker(board, delay);
    maker.Blink(bin);
    maker.Capture(bin, maker.Sow(bin));
    return maker.TakeFrames();
}

int32_t LastPitOfMove(const Board& board, int32_t bin) {
    // No frame is shown, so the delay does not matter.
    FrameMaker maker(board, 0);
    return maker.Sow(bin);
}

int32_t StonesCaptured(const Board& board, int32_t bin) {
    FrameMaker maker(board, 0);
    return maker.CapturedAt(maker.Sow(bin));
}
