#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ScriptedObserver.h"
#include "game/Game.h"
#include "support/BoardBuilder.h"

namespace {

constexpr Pits kStart = {4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0};

struct Position {
    Pits pits;
    int32_t turn;
    bool operator==(const Position&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Position& position) {
    for (const int32_t count : position.pits) out << count << ' ';
    return out << "turn " << position.turn;
}

Settings Quick(Player bottom, Player top) {
    Settings settings;
    settings.animate = 0;
    settings.maxSearchTime = 2;
    settings.bottomPlayer = bottom;
    settings.topPlayer = top;
    return settings;
}

struct Harness {
    explicit Harness(const Settings& settings) {
        observer.Attach(game);
        game.ApplySettings(settings);
    }

    Position Now() const { return {PitsOf(game.Position()), game.Position().turn}; }
    void SetPosition(const Pits& pits, int32_t turn) {
        Board& board = game.EngineForTesting().board;
        board = MakeBoard(pits, turn, board.takeStealer, board.skipOpponent);
    }
    // The leftmost bin with stones of the side to move.
    int32_t FirstBin() const {
        const int32_t first = game.Position().turn == 0 ? 0 : 7;
        for (int32_t bin = first; bin < first + 6; ++bin) {
            if (game.Position().pits[bin] != 0) return bin;
        }
        return -1;
    }
    int Thinks() const {
        int count = 0;
        for (const std::string& entry : observer.log) count += entry == "think" ? 1 : 0;
        return count;
    }

    ScriptedObserver observer;
    Game game{observer};
};

// Steps: "p" the person to move plays the leftmost bin with stones, "p<bin>" that bin, "z" a
// take-back, "y" a step forward. The expected positions come from what the game showed before
// each person's move: a take-back goes to the last of them, a step forward returns to where the
// take-back left; neither makes the computer think. After the end of a game nothing changes.
struct TakeBackCase {
    const char* name;
    Player bottom;
    Player top;
    std::optional<Pits> pits;  // the start position when not the usual one
    const char* steps;
    bool ends = false;  // the result question comes, and is answered No
};

TEST(TakeBackTest, TakeBackAndForwardFollowThePersonsMoves) {
    const TakeBackCase cases[] = {
        {"person against the computer",
         Player::Human,
         Player::Computer,
         {},
         "p p p z z z z y y y y"},
        {"person after the computer's opening",
         Player::Computer,
         Player::Human,
         {},
         "p p z z z y y"},
        {"two people, a free move is one move",
         Player::Human,
         Player::Human,
         {},
         "p2 p0 p8 p1 z z z y z z z z y y y y y"},
        {"a capture comes back", Player::Human, Player::Human,
         Pits{1, 0, 0, 0, 0, 3, 0, 2, 0, 0, 0, 5, 0, 0}, "p0 z y z"},
        {"a new move ends what can be made again",
         Player::Human,
         Player::Computer,
         {},
         "p p z p1 y z z z"},
        {"a finished game", Player::Human, Player::Human,
         Pits{0, 0, 0, 0, 0, 1, 20, 10, 0, 0, 0, 0, 0, 17}, "p5 z y", true},
    };
    for (const TakeBackCase& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(Quick(c.bottom, c.top));
        if (c.pits) h.SetPosition(*c.pits, 0);
        if (c.ends) h.observer.Answer(false);
        h.game.Start();
        ASSERT_TRUE(h.observer.RunUntilIdle());
        std::vector<Position> before;  // before each person's move that can be taken back
        std::vector<Position> after;   // where each take-back left, for a step forward
        std::istringstream steps(c.steps);
        std::string step;
        while (steps >> step) {
            SCOPED_TRACE(step);
            const Position now = h.Now();
            const int thinks = h.Thinks();
            if (step[0] == 'p') {
                before.push_back(now);
                after.clear();
                h.game.ChooseBin(step.size() > 1 ? std::stoi(step.substr(1)) : h.FirstBin());
                ASSERT_TRUE(h.observer.RunUntilIdle());
                if (h.game.IsOver()) before.clear();
                continue;
            }
            std::vector<Position>& from = step == "z" ? before : after;
            std::vector<Position>& to = step == "z" ? after : before;
            EXPECT_EQ(step == "z" ? h.game.CanTakeBack() : h.game.CanForward(), !from.empty());
            step == "z" ? h.game.TakeBack() : h.game.Forward();
            ASSERT_TRUE(h.observer.RunUntilIdle());
            if (from.empty()) {
                EXPECT_EQ(h.Now(), now);
            } else {
                EXPECT_EQ(h.Now(), from.back());
                to.push_back(now);
                from.pop_back();
            }
            EXPECT_EQ(h.Thinks(), thinks);
            EXPECT_TRUE(h.game.Idle());
        }
    }
}

// Work still running when the person takes back: the computer's search, the animation of the
// person's move (cut short, it is the move taken back), or the animation of the computer's answer
// (cut short, and the person's move goes too). What was running never comes back by itself, and
// the computer's turns end; a step forward makes the person's move again, after which the
// computer, to move with nothing of its own to make again, moves.
TEST(TakeBackTest, TakeBackStopsTheWorkRunningFirst) {
    struct Case {
        const char* name;
        bool animate;
        int stepsBeforeTakeBack;  // pieces of work done after the person's click
    };
    const Case cases[] = {
        {"during the search", false, 0},
        {"during the person's animated move", true, 0},
        {"during the computer's animated move", true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings settings = Quick(Player::Human, Player::Computer);
        settings.animate = c.animate ? 1 : 0;
        settings.animationDelay = 0;
        Harness h(settings);
        const Position start = h.Now();
        h.game.ChooseBin(0);
        for (int i = 0; i < c.stepsBeforeTakeBack; ++i) ASSERT_TRUE(h.observer.RunNext());
        ASSERT_FALSE(h.game.Idle());
        ASSERT_TRUE(h.game.CanTakeBack());
        h.game.TakeBack();
        EXPECT_EQ(h.Now(), start);
        EXPECT_TRUE(h.game.Idle());
        ASSERT_TRUE(h.observer.RunUntilIdle());
        EXPECT_EQ(h.Now(), start);
        EXPECT_EQ(h.observer.moves.size(), c.animate && c.stepsBeforeTakeBack == 0 ? 0u : 1u);
        EXPECT_EQ(h.observer.log.back(),
                  c.animate && c.stepsBeforeTakeBack == 0 ? "animate" : "end");

        const std::size_t movesBefore = h.observer.moves.size();
        ASSERT_TRUE(h.game.CanForward());
        h.game.Forward();
        EXPECT_EQ(h.game.Position().pits[0], 0);
        EXPECT_EQ(h.game.Position().turn, 1);
        ASSERT_TRUE(h.observer.RunUntilIdle());
        ASSERT_GT(h.observer.moves.size(), movesBefore);
        EXPECT_EQ(h.observer.moves[movesBefore].side, 1);
        EXPECT_EQ(h.game.Position().turn, 0);
        EXPECT_FALSE(h.game.CanForward());
    }
}

// A new game and new settings leave nothing to take back or make again.
TEST(TakeBackTest, NewGameAndNewSettingsClearWhatCanBeTakenBack) {
    for (const bool newGame : {true, false}) {
        SCOPED_TRACE(newGame ? "new game" : "new settings");
        Harness h(Quick(Player::Human, Player::Human));
        h.game.ChooseBin(0);
        h.game.ChooseBin(7);
        h.game.TakeBack();
        ASSERT_TRUE(h.game.CanTakeBack());
        ASSERT_TRUE(h.game.CanForward());
        if (newGame) {
            h.game.NewGame();
        } else {
            h.game.ApplySettings(h.game.CurrentSettings());
        }
        EXPECT_FALSE(h.game.CanTakeBack());
        EXPECT_FALSE(h.game.CanForward());
        const Position now = h.Now();
        h.game.TakeBack();
        h.game.Forward();
        EXPECT_EQ(h.Now(), now);
    }
}

}  // namespace
