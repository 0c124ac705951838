/*
 * Holds the window's messages as constants that tests compare against what the program shows. The
 * spacing, trailing blanks, line breaks and punctuation are all part of each text, so a test fails
 * when any of them changes.
 */
#pragma once

// The window's texts as the players see them, written out here on their own so that a slip in
// the program's copy shows.
namespace texts {

inline constexpr const char* kFinished =
    "The game is finished.\n Would you like to play another one?";
inline constexpr const char* kTopsTurn =
    "You are trying to use the wrong bin.\nIt's top-player's turn.";
inline constexpr const char* kBottomsTurn =
    "You are trying to use the wrong bin.\nIt's bottom-player's turn.";

// There are three win texts for each side, chosen by who played, a person or the computer, and on
// which side.
inline constexpr const char* kPersonBeatsComputer =
    "Congratulations. You win!\n\nWant to play another one?\nI'll get you this time.";
// The three trailing spaces are part of the message.
inline constexpr const char* kComputerBelowLoses =
    "Hahaa.. you lose!\n\nWould you like to try your luck again?   ";
// The blanks before each line break count in the comparison.
inline constexpr const char* kBottomWins = "Player <bottom> won!    \n\nPlay again?";
inline constexpr const char* kComputerBeatsPerson =
    "Hahahaa.. you lost to my blind alpha-beta search!\n\nMaybe you should go and play with "
    "\nweaker players, and not waste my time  here. ;)\n\nPlay again?";
inline constexpr const char* kPersonAboveWins =
    "Congratulations. You are the great winner.!\n\nLet's play again, and see how I crush you "
    "this time.?";
inline constexpr const char* kTopWins = "Player <top> won!    \n\nAnother game?";
inline constexpr const char* kDraw = "It's a draw.\n\nPlay again?";

// The escaped quotes surround the file name, and the padded line ends must match exactly.
inline constexpr const char* kSaveQuestion =
    "Hope you enjoyed the game.\n\nWould you like me to create the \"tessary.ini\" file?    \n"
    "(This is required, if you'd like to save your   \noptions and scores.)\n";

}  // namespace texts
