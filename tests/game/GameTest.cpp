#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "ScriptedObserver.h"
#include "game/Game.h"
#include "support/BoardBuilder.h"
#include "support/GameTexts.h"

namespace {

constexpr Pits kStart = {4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0};

// Moves not shown, and a computer that thinks for 2 ms.
Settings Quick() {
    Settings settings;
    settings.animate = 0;
    settings.maxSearchTime = 2;
    return settings;
}

Settings TwoPeople() {
    Settings settings = Quick();
    settings.topPlayer = Player::Human;
    return settings;
}

// A game with its scripted window.
struct Harness {
    explicit Harness(const Settings& settings) {
        observer.Attach(game);
        game.ApplySettings(settings);
    }

    void SetPosition(const Pits& pits, int32_t turn) {
        Board& board = game.EngineForTesting().board;
        const Board position = MakeBoard(pits, turn, board.takeStealer, board.skipOpponent);
        board = position;
    }

    // A person's click, and everything it leads to.
    void Choose(int32_t bin) {
        game.ChooseBin(bin);
        EXPECT_TRUE(observer.RunUntilIdle());
    }

    std::vector<int32_t> Bins() const {
        std::vector<int32_t> bins;
        for (const MoveReport& move : observer.moves) bins.push_back(move.bin);
        return bins;
    }

    int Logged(const std::string& start) const {
        return static_cast<int>(
            std::count_if(observer.log.begin(), observer.log.end(),
                          [&](const std::string& entry) { return entry.rfind(start, 0) == 0; }));
    }

    ScriptedObserver observer;
    Game game{observer};
};

// The first bin of the side to move that holds stones, or the last one when `fromRight`.
int32_t BinOfSideToMove(const Board& board, bool fromRight) {
    const int first = board.turn == 0 ? 0 : 7;
    for (int i = 0; i < 6; ++i) {
        const int bin = fromRight ? first + 5 - i : first + i;
        if (board.pits[bin] != 0) return bin;
    }
    return -1;
}

const char* ExpectedResult(int32_t bottom, int32_t top, Player bottomPlayer, Player topPlayer) {
    if (bottom == top) return texts::kDraw;
    const bool personBelow = bottomPlayer == Player::Human && topPlayer == Player::Computer;
    const bool personAbove = bottomPlayer == Player::Computer && topPlayer == Player::Human;
    if (bottom > top) {
        return personBelow   ? texts::kPersonBeatsComputer
               : personAbove ? texts::kComputerBelowLoses
                             : texts::kBottomWins;
    }
    return personBelow   ? texts::kComputerBeatsPerson
           : personAbove ? texts::kPersonAboveWins
                         : texts::kTopWins;
}

struct RulesCase {
    bool animate;
    bool takeStealer;
    bool skipOpponent;
    bool fromRight;  // which bin each person picks
};

// Two people play to the end by bins; each move is reported and leaves the position that the
// rules give, and the end adds the stores to the totals and counts the win.
TEST(GameTest, TwoPeoplePlayAWholeGameByBins) {
    const RulesCase cases[] = {{false, false, true, false},
                               {true, true, false, true},
                               {false, true, true, true},
                               {true, false, false, false}};
    for (const RulesCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "animate " << c.animate << ", stealer " << c.takeStealer << ", skip "
                     << c.skipOpponent << ", right " << c.fromRight);
        Settings settings = TwoPeople();
        settings.animate = c.animate ? 1 : 0;
        settings.animationDelay = 0;
        settings.takeStealer = c.takeStealer;
        settings.skipOpponent = c.skipOpponent;
        settings.topScore = 100;
        settings.bottomWins = 7;
        Harness h(settings);
        Board rules = MakeBoard(kStart, 0, c.takeStealer, c.skipOpponent);
        h.observer.Answer(false);
        int moves = 0;
        while (!h.game.IsOver() && moves < 200) {
            const int32_t bin = BinOfSideToMove(rules, c.fromRight);
            const int32_t side = rules.turn;
            rules.MakeMove(bin);
            h.Choose(bin);
            ++moves;
            ASSERT_EQ(static_cast<std::size_t>(moves), h.observer.moves.size());
            const MoveReport& move = h.observer.moves.back();
            EXPECT_EQ(side, move.side);
            EXPECT_EQ(Player::Human, move.player);
            EXPECT_EQ(bin, move.bin);
            EXPECT_EQ(rules.turn, move.nextSide);
            ASSERT_EQ(PitsOf(rules), PitsOf(h.game.Position())) << "move " << moves;
            ASSERT_EQ(rules.turn, h.game.Position().turn);
        }
        ASSERT_TRUE(rules.IsGameOver());
        ASSERT_TRUE(h.game.IsOver());
        EXPECT_EQ(c.animate ? moves : 0, static_cast<int>(h.observer.animations.size()));
        const int32_t bottom = rules.pits[kBottomStore];
        const int32_t top = rules.pits[kTopStore];
        EXPECT_EQ("over " + std::to_string(bottom) + " " + std::to_string(top),
                  h.observer.log[h.observer.log.size() - 2]);
        EXPECT_EQ(std::string("ask ") + ExpectedResult(bottom, top, Player::Human, Player::Human),
                  h.observer.log.back());
        EXPECT_EQ(100 + top, h.game.TopTotals().stones);
        EXPECT_EQ(bottom, h.game.BottomTotals().stones);
        EXPECT_EQ(top > bottom ? 1 : 0, h.game.TopTotals().wins);
        EXPECT_EQ(bottom > top ? 8 : 7, h.game.BottomTotals().wins);
        EXPECT_EQ(0, h.Logged("begin") + h.Logged("think"));
    }
}

// Each click is answered by the computer's moves before the person may choose again; a run
// of the computer's moves lies between the beginning and the end of its turns.
TEST(GameTest, PersonPlaysAWholeGameAgainstTheComputer) {
    Settings settings = Quick();
    settings.animate = 1;
    settings.animationDelay = 0;
    Harness h(settings);
    h.observer.Answer(false);
    int clicks = 0;
    while (!h.game.IsOver() && clicks < 100) {
        ASSERT_EQ(0, h.game.Position().turn);
        ASSERT_FALSE(h.game.ComputerMoving());
        h.Choose(BinOfSideToMove(h.game.Position(), false));
        ++clicks;
    }
    ASSERT_TRUE(h.game.IsOver());
    bool computerTurns = false;
    for (const std::string& entry : h.observer.log) {
        if (entry == "begin" || entry == "end") {
            EXPECT_NE(entry == "begin", computerTurns) << "turns begin and end in pairs";
            computerTurns = entry == "begin";
        }
        if (entry.rfind("move 1", 0) == 0) {
            EXPECT_TRUE(computerTurns) << entry;
        }
        if (entry.rfind("move 0", 0) == 0) {
            EXPECT_FALSE(computerTurns) << entry;
        }
    }
    EXPECT_FALSE(computerTurns);
    for (const MoveReport& move : h.observer.moves) {
        EXPECT_EQ(move.side == 0 ? Player::Human : Player::Computer, move.player);
    }
    EXPECT_EQ(h.observer.moves.size(), h.observer.animations.size());
    const int32_t bottom = h.game.Position().pits[kBottomStore];
    const int32_t top = h.game.Position().pits[kTopStore];
    // The result is the last thing asked; when the computer made the last move, its turns end
    // after the answer.
    std::vector<std::string> log = h.observer.log;
    if (log.back() == "end") log.pop_back();
    EXPECT_EQ(std::string("ask ") + ExpectedResult(bottom, top, Player::Human, Player::Computer),
              log.back());
    EXPECT_EQ(bottom, h.game.BottomTotals().stones);
    EXPECT_EQ(top, h.game.TopTotals().stones);
}

// Two computers play game after game without a click while the answer is Yes. Their turns
// begin once and end after the last answer; the first move goes to the other side in each new
// game.
TEST(GameTest, TwoComputersPlayOnWhileTheResultIsAnsweredYes) {
    Settings settings = Quick();
    settings.bottomPlayer = Player::Computer;
    Harness h(settings);
    h.observer.Answer(true).Answer(true).Answer(false);
    h.game.Start();
    ASSERT_TRUE(h.observer.RunUntilIdle());

    const std::vector<std::string>& log = h.observer.log;
    std::vector<int32_t> firstSides;
    Totals bottomTotals{0, 0};
    Totals topTotals{0, 0};
    bool newGame = true;
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (newGame && log[i].rfind("move ", 0) == 0) {
            firstSides.push_back(log[i][5] - '0');
            newGame = false;
        }
        int32_t bottom = 0;
        int32_t top = 0;
        if (std::sscanf(log[i].c_str(), "over %d %d", &bottom, &top) != 2) continue;
        bottomTotals.stones += bottom;
        topTotals.stones += top;
        bottomTotals.wins += bottom > top ? 1 : 0;
        topTotals.wins += top > bottom ? 1 : 0;
        ASSERT_LT(i + 1, log.size());
        EXPECT_EQ(
            std::string("ask ") + ExpectedResult(bottom, top, Player::Computer, Player::Computer),
            log[i + 1]);
        newGame = true;
    }
    EXPECT_EQ(3, h.Logged("over"));
    EXPECT_EQ((std::vector<int32_t>{0, 1, 0}), firstSides);
    EXPECT_EQ(1, h.Logged("begin"));
    EXPECT_EQ(1, h.Logged("end"));
    EXPECT_EQ("begin", h.observer.log.front());
    EXPECT_EQ("end", h.observer.log.back());
    EXPECT_EQ(bottomTotals.stones, h.game.BottomTotals().stones);
    EXPECT_EQ(topTotals.stones, h.game.TopTotals().stones);
    EXPECT_EQ(bottomTotals.wins, h.game.BottomTotals().wins);
    EXPECT_EQ(topTotals.wins, h.game.TopTotals().wins);
    EXPECT_TRUE(h.game.IsOver());
    EXPECT_FALSE(h.game.ComputerMoving());
}

TEST(GameTest, FreeMoveOfAPersonKeepsTheTurnWithoutTheComputer) {
    Harness h(Quick());
    h.Choose(2);  // four stones, the last into the own store
    ASSERT_EQ(1u, h.observer.moves.size());
    EXPECT_EQ(0, h.observer.moves[0].nextSide);
    EXPECT_EQ(0, h.game.Position().turn);
    EXPECT_EQ(0, h.Logged("begin") + h.Logged("think"));
}

// The computer has one bin of two stones: a free move that leaves one stone for another free
// move, after which its row is empty and the game ends inside the person's click. The result is
// asked while its turns last.
TEST(GameTest, ComputerPlaysItsFreeMovesAndTheResultInOneRun) {
    Harness h(Quick());
    h.SetPosition({1, 1, 0, 0, 0, 0, 20, 0, 0, 0, 0, 2, 0, 10}, 0);
    h.observer.Answer(false, texts::kPersonBeatsComputer);
    h.Choose(0);
    EXPECT_EQ((std::vector<int32_t>{0, 11, 12}), h.Bins());
    const std::vector<std::string> expected = {
        "move 0 0", "begin",     "think",      "move 1 11",
        "think",    "move 1 12", "over 20 12", std::string("ask ") + texts::kPersonBeatsComputer,
        "end"};
    EXPECT_EQ(expected, h.observer.log);
    EXPECT_EQ(1, h.observer.moves[1].nextSide);
    EXPECT_EQ(20, h.game.BottomTotals().stones);
    EXPECT_EQ(12, h.game.TopTotals().stones);
    EXPECT_EQ(1, h.game.BottomTotals().wins);
    EXPECT_EQ(0, h.game.TopTotals().wins);
}

TEST(GameTest, MoveReportsTheStonesItCaptured) {
    struct Case {
        const char* name;
        Pits pits;
        int32_t turn;
        bool takeStealer;
        int32_t bin;
        int32_t captured;
    };
    const Case cases[] = {
        {"into the own store", kStart, 0, false, 2, 0},
        {"capture", {1, 0, 4, 4, 4, 4, 0, 4, 4, 4, 4, 5, 4, 0}, 0, false, 0, 5},
        {"capture with the stealer", {1, 0, 4, 4, 4, 4, 0, 4, 4, 4, 4, 5, 4, 0}, 0, true, 0, 5},
        {"capture of an empty bin", {1, 0, 4, 4, 4, 4, 0, 4, 4, 4, 4, 0, 4, 0}, 0, false, 0, 0},
        {"alone in an opponent's bin", {4, 4, 4, 4, 4, 2, 0, 0, 4, 4, 4, 4, 4, 0}, 0, false, 5, 0},
        {"round to the source", {13, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0}, 0, false, 0, 5},
        {"the top player", {4, 4, 4, 4, 4, 4, 0, 0, 4, 4, 4, 4, 8, 0}, 1, false, 12, 5},
    };
    for (const Case& c : cases) {
        Settings settings = TwoPeople();
        settings.takeStealer = c.takeStealer;
        Harness h(settings);
        h.SetPosition(c.pits, c.turn);
        Board rules = MakeBoard(c.pits, c.turn, c.takeStealer, true);
        rules.MakeMove(c.bin);
        h.Choose(c.bin);
        ASSERT_EQ(1u, h.observer.moves.size()) << c.name;
        EXPECT_EQ(c.captured, h.observer.moves[0].captured) << c.name;
        EXPECT_EQ(PitsOf(rules), PitsOf(h.game.Position())) << c.name;
    }
}

// The last move empties the bottom row: bin 5 sows its one stone into the bottom store. Ten
// stones stay in the top row and count for nobody.
TEST(GameTest, ResultAndTotalsFollowTheStoresAndThePlayers) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    struct Case {
        Player bottomPlayer, topPlayer;
        int32_t bottomStore, topStore;  // after the last move
        const char* message;
        int32_t topStones, bottomStones;  // totals before the game
        int32_t bottomWinsAdded, topWinsAdded;
    };
    const Case cases[] = {
        {Player::Human, Player::Computer, 20, 18, texts::kPersonBeatsComputer, 100, 200, 1, 0},
        {Player::Computer, Player::Human, 20, 18, texts::kComputerBelowLoses, 100, 200, 1, 0},
        {Player::Human, Player::Human, 20, 18, texts::kBottomWins, 100, 200, 1, 0},
        {Player::Computer, Player::Computer, 20, 18, texts::kBottomWins, 100, 200, 1, 0},
        {Player::Human, Player::Computer, 18, 20, texts::kComputerBeatsPerson, 100, 200, 0, 1},
        {Player::Computer, Player::Human, 18, 20, texts::kPersonAboveWins, 100, 200, 0, 1},
        {Player{2}, Player::Computer, 18, 20, texts::kTopWins, 100, 200, 0, 1},
        {Player::Human, Player::Computer, 19, 19, texts::kDraw, 100, 200, 0, 0},
        // Totals from a hand-edited file wrap at the edge of 32 bits.
        {Player::Human, Player::Human, 20, 18, texts::kBottomWins, kMax, kMax - 9, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Settings settings = Quick();
        settings.bottomPlayer = c.bottomPlayer;
        settings.topPlayer = c.topPlayer;
        settings.topScore = c.topStones;
        settings.bottomScore = c.bottomStones;
        settings.topWins = 3;
        settings.bottomWins = 4;
        Harness h(settings);
        h.SetPosition({0, 0, 0, 0, 0, 1, c.bottomStore - 1, 10, 0, 0, 0, 0, 0, c.topStore}, 0);
        h.observer.Answer(false, c.message);
        // A computer below would move by itself: its move is played as a person's.
        if (c.bottomPlayer == Player::Computer) {
            h.game.ResumeAfterOptions();
            ASSERT_TRUE(h.observer.RunUntilIdle());
        } else {
            h.Choose(5);
        }
        ASSERT_TRUE(h.game.IsOver());
        const std::string over =
            "over " + std::to_string(c.bottomStore) + " " + std::to_string(c.topStore);
        EXPECT_EQ(1, h.Logged(over));
        EXPECT_EQ(static_cast<int32_t>(static_cast<uint32_t>(c.bottomStones) + c.bottomStore),
                  h.game.BottomTotals().stones);
        EXPECT_EQ(static_cast<int32_t>(static_cast<uint32_t>(c.topStones) + c.topStore),
                  h.game.TopTotals().stones);
        EXPECT_EQ(4 + c.bottomWinsAdded, h.game.BottomTotals().wins);
        EXPECT_EQ(3 + c.topWinsAdded, h.game.TopTotals().wins);
    }
}

TEST(GameTest, YesAfterTheResultStartsANewGameAndKeepsTheTotals) {
    Settings settings = Quick();
    settings.switchFirstOnNew = 0;
    Harness h(settings);
    h.SetPosition({0, 0, 0, 0, 0, 1, 19, 10, 0, 0, 0, 0, 0, 18}, 0);
    h.observer.Answer(true, texts::kPersonBeatsComputer);
    h.Choose(5);
    EXPECT_FALSE(h.game.IsOver());
    EXPECT_EQ(0, h.game.EngineForTesting().historyCount);
    EXPECT_EQ(kStart, PitsOf(h.game.Position()));
    EXPECT_EQ(20, h.game.BottomTotals().stones);
    EXPECT_EQ(1, h.game.BottomTotals().wins);
}

// With switching on, each new game begins with the other side; a computer there makes its
// first move inside NewGame's run. The totals and search settings stay.
// Who opens follows every switched game; games without switching leave it where it was.
TEST(GameTest, FirstMoveChangesHandsOnlyInGamesWithSwitchingOn) {
    const struct {
        int32_t switchFirstOnNew;
        int32_t opens;
    } games[] = {{1, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {1, 0}};
    Harness h(TwoPeople());
    for (const auto& game : games) {
        Settings settings = h.game.CurrentSettings();
        settings.switchFirstOnNew = game.switchFirstOnNew;
        h.game.ApplySettings(settings);
        h.game.NewGame();
        EXPECT_EQ(game.opens, h.game.Position().turn);
    }
}

TEST(GameTest, NewGameHandsTheFirstMoveOverWhenSwitchingIsOn) {
    Settings settings = Quick();
    settings.topWins = 5;
    Harness h(settings);
    h.Choose(0);
    const std::size_t before = h.observer.log.size();

    h.game.NewGame();
    ASSERT_TRUE(h.observer.RunUntilIdle());
    EXPECT_EQ("begin", h.observer.log[before]);
    EXPECT_EQ("move 1", h.observer.log[before + 2].substr(0, 6));
    EXPECT_EQ("end", h.observer.log.back());
    EXPECT_EQ(0, h.game.Position().turn);

    h.game.NewGame();
    EXPECT_TRUE(h.observer.Idle());
    EXPECT_EQ(kStart, PitsOf(h.game.Position()));
    EXPECT_EQ(0, h.game.Position().turn);
    EXPECT_EQ(0, h.game.EngineForTesting().historyCount);

    settings = h.game.CurrentSettings();
    settings.switchFirstOnNew = 0;
    h.game.ApplySettings(settings);
    for (int game = 0; game < 2; ++game) {
        h.game.NewGame();
        EXPECT_TRUE(h.observer.Idle());
        EXPECT_EQ(0, h.game.Position().turn);
    }
    EXPECT_EQ(5, h.game.TopTotals().wins);
    EXPECT_EQ(2, h.game.CurrentSettings().maxSearchTime);
}

TEST(GameTest, NewGameWithAPersonAboveWaitsForTheTopPlayer) {
    Harness h(TwoPeople());
    h.game.NewGame();
    EXPECT_EQ(1, h.game.Position().turn);
    EXPECT_EQ(TurnLabel::kTopYourMove, h.game.CurrentTurnLabel());
    EXPECT_TRUE(h.observer.log.empty());
}

// A game ended by the person's bin 5, with No to the result and the top row empty; then the
// person chooses bin 2, which holds stones in the ended position.
TEST(GameTest, ClickAfterTheEndAsksAndOnYesTriesTheBinInTheNewGame) {
    struct Case {
        const char* name;
        bool yes;
        int32_t switchFirstOnNew;
        Player topPlayer;
        const char* notice;   // nullptr: none
        int computerOpening;  // runs of the computer's moves before the bin
    };
    const Case cases[] = {
        {"No does nothing more", false, 1, Player::Human, nullptr, 0},
        {"Yes, the same side begins", true, 0, Player::Human, nullptr, 0},
        {"Yes, the other side begins", true, 1, Player::Human, texts::kTopsTurn, 0},
        {"Yes, the computer begins", true, 1, Player::Computer, nullptr, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings settings = Quick();
        settings.topPlayer = c.topPlayer;
        settings.switchFirstOnNew = c.switchFirstOnNew;
        Harness h(settings);
        const Pits ended = {0, 0, 4, 0, 0, 1, 19, 0, 0, 0, 0, 0, 0, 28};
        h.SetPosition(ended, 0);
        h.observer.Answer(false).Answer(c.yes, texts::kFinished);
        h.Choose(5);
        ASSERT_TRUE(h.game.IsOver());
        const Totals bottom = h.game.BottomTotals();
        h.observer.moves.clear();
        h.observer.log.clear();

        h.Choose(2);
        EXPECT_EQ(!c.yes, h.game.IsOver());
        if (!c.yes) {
            EXPECT_EQ(std::vector<std::string>{std::string("ask ") + texts::kFinished},
                      h.observer.log);
            EXPECT_EQ(4, h.game.Position().pits[2]) << "the ended game is not played on";
            EXPECT_EQ(bottom.stones, h.game.BottomTotals().stones) << "nor counted again";
            EXPECT_EQ(bottom.wins, h.game.BottomTotals().wins);
            continue;
        }
        if (c.notice != nullptr) {
            EXPECT_EQ(1, h.Logged(std::string("tell ") + c.notice));
            EXPECT_TRUE(h.observer.moves.empty());
            continue;
        }
        // The bin is played once the computer's opening moves in the new game are made.
        const auto bin = std::find(h.observer.log.begin(), h.observer.log.end(), "move 0 2");
        ASSERT_NE(h.observer.log.end(), bin);
        EXPECT_EQ(c.computerOpening, std::count(h.observer.log.begin(), bin, std::string("end")));
        EXPECT_EQ(c.computerOpening != 0, h.observer.moves.front().side == 1);
    }
}

TEST(GameTest, BinOfTheSideNotToMoveGetsOnlyTheNotice) {
    struct Case {
        int32_t turn;
        int32_t bin;
        const char* notice;
    };
    const Case cases[] = {{0, 9, texts::kBottomsTurn},
                          {0, 12, texts::kBottomsTurn},
                          {1, 2, texts::kTopsTurn},
                          {1, 0, texts::kTopsTurn}};
    for (const Case& c : cases) {
        Harness h(TwoPeople());
        h.SetPosition(kStart, c.turn);
        h.Choose(c.bin);
        EXPECT_EQ(std::vector<std::string>{std::string("tell ") + c.notice}, h.observer.log);
        EXPECT_EQ(0, h.observer.positionChanges) << "nothing shown anew";
        EXPECT_EQ(kStart, PitsOf(h.game.Position()));
        EXPECT_EQ(c.turn, h.game.Position().turn);
    }
}

// The options window may hand over a bin that holds nothing now; it cannot be played, and the
// game goes on.
TEST(GameTest, BinWithoutStonesChangesNothing) {
    Harness h(Quick());
    const Pits pits = {0, 4, 4, 4, 4, 4, 3, 4, 4, 4, 4, 4, 4, 1};
    h.SetPosition(pits, 0);
    h.Choose(0);
    EXPECT_TRUE(h.observer.moves.empty());
    EXPECT_EQ(pits, PitsOf(h.game.Position()));
    EXPECT_FALSE(h.game.IsOver());
    EXPECT_FALSE(h.game.Busy());
}

// While a move is shown, neither another bin nor a new game starts; the move shown is made.
TEST(GameTest, NothingElseStartsWhileAMoveIsAnimated) {
    Settings settings = TwoPeople();
    settings.animate = 1;
    Harness h(settings);
    h.game.ChooseBin(2);
    ASSERT_TRUE(h.game.Busy());
    const int shownBefore = h.observer.positionChanges;
    h.game.ChooseBin(3);
    h.game.ChooseBin(9);  // the other side's: no notice either
    h.game.NewGame();
    EXPECT_EQ(shownBefore, h.observer.positionChanges) << "the frames on show stay";
    EXPECT_EQ(0, h.Logged("tell"));
    EXPECT_EQ(1u, h.observer.animations.size());
    EXPECT_TRUE(h.observer.moves.empty());
    ASSERT_TRUE(h.observer.RunUntilIdle());
    EXPECT_EQ(std::vector<int32_t>{2}, h.Bins());
    EXPECT_EQ(1, h.game.EngineForTesting().historyCount) << "no new game began";
    EXPECT_FALSE(h.game.Busy());
    h.game.NewGame();
    EXPECT_EQ(1, h.game.Position().turn) << "a new game now hands the first move over";
}

TEST(GameTest, ClickWhileTheComputerMovesIsDropped) {
    Harness h(Quick());
    h.game.ChooseBin(0);  // no free move: the computer thinks
    ASSERT_TRUE(h.game.ComputerMoving());
    h.game.ChooseBin(5);
    h.game.ChooseBin(9);
    h.game.NewGame();
    EXPECT_EQ(1u, h.observer.moves.size());
    EXPECT_EQ(0, h.Logged("tell"));
    ASSERT_TRUE(h.observer.RunUntilIdle());
    ASSERT_GE(h.observer.moves.size(), 2u);
    EXPECT_EQ(0, h.observer.moves[0].bin);
    for (std::size_t i = 1; i < h.observer.moves.size(); ++i)
        EXPECT_EQ(1, h.observer.moves[i].side);
    EXPECT_EQ(0, h.game.Position().turn);
    EXPECT_FALSE(h.game.ComputerMoving());
}

// After the options window a computer to move moves at once, without the thinking note; with a
// person to move, or while a move is shown, nothing happens.
TEST(GameTest, AfterTheOptionsAComputerToMoveMovesAtOnce) {
    Settings settings = TwoPeople();
    settings.bottomPlayer = Player::Computer;
    settings.maxSearchTime = 30;
    settings.animate = 1;
    Harness h(settings);
    // No bin of the bottom row reaches the store: one move, then the top person is to move.
    h.SetPosition({1, 1, 1, 1, 0, 0, 0, 4, 4, 4, 4, 4, 4, 0}, 0);
    h.game.ResumeAfterOptions();
    EXPECT_EQ(1, h.observer.positionChanges);
    ASSERT_TRUE(h.observer.RunUntilIdle());
    EXPECT_EQ((std::vector<std::string>{"think", "animate", h.observer.log[2]}), h.observer.log);
    ASSERT_EQ(1u, h.observer.moves.size());
    EXPECT_EQ(Player::Computer, h.observer.moves[0].player);
    EXPECT_EQ(1, h.game.Position().turn);

    h.game.ResumeAfterOptions();  // the person above is to move
    EXPECT_TRUE(h.observer.Idle());
    h.game.ChooseBin(7);
    h.game.ResumeAfterOptions();  // the move is being shown
    EXPECT_EQ(1, h.Logged("think"));
}

TEST(GameTest, AutoAdjustRunsAfterEveryMove) {
    Settings settings = TwoPeople();
    settings.autoAdjust = true;
    settings.randomness = 20;
    settings.maxSearchTime = 4000;
    Harness h(settings);
    h.Choose(2);
    h.Choose(0);
    EXPECT_EQ(18, h.game.CurrentSettings().randomness) << "between two people it decays by one";
    EXPECT_EQ(4000, h.game.CurrentSettings().maxSearchTime);
}

}  // namespace
