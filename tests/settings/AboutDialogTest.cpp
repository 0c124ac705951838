/*
 * Drives the About dialog through the main window's About button. A ModalSteps helper reads the
 * help list of each modal opening and then clicks Close. The first test opens the dialog twice and
 * requires both readings to be equal. Each must match kExpectedLines line for line, where entries
 * are non-empty, and then list the program's keys. The second test checks the list's accessible
 * name and that Close ends the dialog.
 */
#include "ui/AboutDialog.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <QWindow>
#include <string>
#include <vector>

#include "GameWindowFixture.h"
#include "ModalSteps.h"
#include "ScriptedMessageBoxes.h"
#include "WidgetReading.h"
#include "resources/AboutDialogTemplate.h"

namespace {

// The help text as it must read; an empty entry marks a line whose wording is free.
const std::vector<std::string> kExpectedLines = {
    "           Tessary v1.3",
    "        ---------------------",
    "",
    "",
    "",
    " ",
    " Rules of The Game:",
    "-------------------------",
    " REAL GAME: The buttons represent the bins carved into a ",
    " wooden block, and the numbers represent the stones placed in",
    "  these bins.",
    " 2 PLAYERS: Player1 controls the bottom row of bins and has the",
    "  store on the right, player2 controls the top row, and owns the",
    "  other store.",
    " MOVE: On your turn, you take the stones in one of your six bins;",
    "  and drop them one by one, starting with the next bin or store, ",
    "  proceeding counter-clockwise. [option: you do not drop into ",
    "  opponent's store.]",
    " FREE MOVE: If the last stone lands in your store, you go again.",
    " STEAL: If the last stone lands in an empty space on your side, you",
    "  take the stones that are across from it on your opponent's side, ",
    "  and put them into your store. [option: you steal the piece",
    "  that landed in the empty space.]",
    " END: When all the bins on one side become empty, the game ends.",
    " RESULT: Whoever has more stones in his/her/its store, wins.",
    " " + std::string(78, '-'),
    " ",
    "Program Features:",
    "-------------------------",
    "",
    "*The search engine uses an Alpha-Beta Pruned Search Algorithm. ",
    "*The evaluation function for a position is the difference in the ",
    "  stores, plus the maximum possible immediate gains, before the ",
    "  opponent gets his turn.",
    "*To simulate the human play, a \"randomness\" variable is introduced",
    "  for selection of moves. When randomness=0, a move is selected",
    "  among only the best moves. As randomness increases, the good moves",
    "  \"loose weight\".",
    "*When the \"auto-adjust\" option is on, the computer adjusts its",
    "  strength in order to minimize the difference b/w the storages.",
    "*This is a single-threaded application. So, do not expect to get",
    "  a response from your mouse inputs while the engine is searching.",
    "*The source-code is available upon request.",
};

using AboutDialogTest = GameWindowFixture;

TEST_F(AboutDialogTest, EveryOpeningShowsTheSameHelpLinesInOrder) {
    ScriptedMessageBoxes boxes;
    std::vector<std::vector<std::string>> openings;
    // The steps run from ModalSteps' polling timer while the dialog's modal loop is active, and
    // each opening gets its own vector.
    ModalSteps<AboutDialog> person([&](AboutDialog& dialog) {
        std::vector<std::string>& shown = openings.emplace_back();
        const auto* list = dialog.controls().helpList;
        // A failed assertion returns only from these steps, and ModalSteps then rejects the dialog
        // left open, so the test does not hang.
        ASSERT_NE(nullptr, list);
        EXPECT_TRUE(list->isVisible()) << "the list shown is the one read";
        for (int row = 0; row < list->count(); ++row) {
            shown.push_back(list->item(row)->text().toStdString());
        }
        QTest::mouseClick(dialog.controls().close, Qt::LeftButton);  // "Close"
    });
    OnAbout();
    // Waits until the first dialog is closed and the app is back at the main window, so the second
    // click opens a new dialog.
    ASSERT_TRUE(person.WaitForOpenings(1));
    OnAbout();
    ASSERT_TRUE(person.WaitForOpenings(2));

    ASSERT_EQ(2u, openings.size());
    // If opening the dialog added the lines again, the second reading would be longer than the
    // first.
    EXPECT_EQ(openings[0], openings[1]) << "the list does not grow";
    const std::vector<std::string>& lines = openings[0];
    // Strictly greater, because the key lines must follow the fixed text.
    ASSERT_GT(lines.size(), kExpectedLines.size());
    for (std::size_t i = 0; i < kExpectedLines.size(); ++i) {
        if (kExpectedLines[i].empty()) {
            // An entry that is empty only requires the shown line to have some text.
            EXPECT_FALSE(lines[i].empty()) << "line " << i + 1;
        } else {
            EXPECT_EQ(kExpectedLines[i], lines[i]) << "line " << i + 1;
        }
    }
    // After them, every key the program knows.
    std::string keys;
    // The remaining lines are joined so each key fragment can be found anywhere in them. Only
    // presence is checked, not order.
    for (std::size_t i = kExpectedLines.size(); i < lines.size(); ++i) keys += lines[i] + "\n";
    for (const char* key :
         {" 1 to 6:", " Up,", "Left and Right", "Space or Return", " P:", " T:", " Tab:"}) {
        EXPECT_NE(std::string::npos, keys.find(key)) << key;
    }
}

TEST_F(AboutDialogTest, HelpListIsNamedHelpAndCloseEndsTheWindow) {
    ScriptedMessageBoxes boxes;
    ModalSteps<AboutDialog> person([&](AboutDialog& dialog) {
        // SpokenName reads the name from the widget's accessible interface, which is what a screen
        // reader announces.
        EXPECT_EQ("Help", SpokenName(dialog.controls().helpList));
        QTest::mouseClick(dialog.controls().close, Qt::LeftButton);
    });
    OnAbout();
    EXPECT_TRUE(person.WaitForOpenings(1));
}

}  // namespace
