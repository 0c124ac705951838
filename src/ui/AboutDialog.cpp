#include "ui/AboutDialog.h"

#include <QListWidget>
#include <QPushButton>

#include "resources/AboutDialogTemplate.h"
#include "ui/DialogKeys.h"

namespace {

// Blanks at either end are part of the text: the list shows them as they stand.
const char* const kHelpLines[] = {
    "           Tessary v1.3",
    "        ---------------------",
    " A Kalah game for one or two players.",
    " Click one of your bins to sow its stones;",
    " the computer answers when it is its turn.",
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
    " ------------------------------------------------------------------------------",
    " ",
    "Program Features:",
    "-------------------------",
    "*Click a bin of your own row to make a move.",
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
    // The keys, which the lines above never mention.
    " ",
    "Keys:",
    "-------------------------",
    " 1 to 6: sow the bin of that number; each player counts his bins",
    "  from his own left.",
    " Up, from the buttons below the board: onto your row of bins.",
    "  Left and Right move along a row, Up and Down change rows and",
    "  lead back to the buttons; Space or Return sows the bin.",
    " P: the position (your bins, both stores, whose move).",
    " T: the totals (wins and stones stored).",
    " Tab: New, Options, About, Exit.",
};

}  // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent), controls_(PlaceTemplate(this, AboutDialogTemplate())) {
    auto* helpList = controls_.Get<QListWidget>(kIdcHelpList);
    helpList->setAccessibleName(QStringLiteral("Help"));
    for (const char* line : kHelpLines) helpList->addItem(QString::fromUtf8(line));
    controls_.FocusFirstTabStop();
    connect(controls_.Get<QPushButton>(kIdOk), &QPushButton::clicked, this, &QDialog::accept);
}

void AboutDialog::keyPressEvent(QKeyEvent* event) {
    if (!HandleDialogKey(this, event)) QDialog::keyPressEvent(event);
}
