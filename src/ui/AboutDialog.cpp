/*
 * Shows the help as a list of single lines in a dialog built from a template, each line translated
 * on its own, and can jump to the list of keys so that a screen reader speaks it. ShowTheKeys
 * makes the keys' title current and sets a flag. changeEvent, at the window's next activation,
 * clears the flag and posts TellCurrentLine, which sends a focus event for the current row. Key
 * presses go to HandleDialogKey first, and only the ones it leaves reach QDialog.
 */
#include "ui/AboutDialog.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "resources/AboutDialogTemplate.h"
#include "ui/DialogKeys.h"
#include "ui/TranslatedTemplate.h"

namespace {

// The table holds this same pointer, so ShowTheKeys finds the entry by pointer comparison; another
// line with the same text would not match.
constexpr const char* kKeysTitle = QT_TRANSLATE_NOOP("AboutDialog", "Keys:");

// Blanks at either end are part of the text: the list shows them as they stand.
const char* const kHelpLines[] = {
    "           Tessary v1.3",
    "        ---------------------",
    QT_TRANSLATE_NOOP("AboutDialog", " A Kalah game for one or two players."),
    QT_TRANSLATE_NOOP("AboutDialog", " Click one of your bins to sow its stones;"),
    QT_TRANSLATE_NOOP("AboutDialog", " the computer answers when it is its turn."),
    " ",
    QT_TRANSLATE_NOOP("AboutDialog", " Rules of The Game:"),
    "-------------------------",
    QT_TRANSLATE_NOOP("AboutDialog", " REAL GAME: The buttons represent the bins carved into a "),
    QT_TRANSLATE_NOOP("AboutDialog",
                      " wooden block, and the numbers represent the stones placed in"),
    QT_TRANSLATE_NOOP("AboutDialog", "  these bins."),
    QT_TRANSLATE_NOOP("AboutDialog",
                      " 2 PLAYERS: Player1 controls the bottom row of bins and has the"),
    QT_TRANSLATE_NOOP("AboutDialog",
                      "  store on the right, player2 controls the top row, and owns the"),
    QT_TRANSLATE_NOOP("AboutDialog", "  other store."),
    QT_TRANSLATE_NOOP("AboutDialog",
                      " MOVE: On your turn, you take the stones in one of your six bins;"),
    QT_TRANSLATE_NOOP("AboutDialog",
                      "  and drop them one by one, starting with the next bin or store, "),
    QT_TRANSLATE_NOOP("AboutDialog",
                      "  proceeding counter-clockwise. [option: you do not drop into "),
    QT_TRANSLATE_NOOP("AboutDialog", "  opponent's store.]"),
    QT_TRANSLATE_NOOP("AboutDialog",
                      " FREE MOVE: If the last stone lands in your store, you go again."),
    QT_TRANSLATE_NOOP("AboutDialog",
                      " STEAL: If the last stone lands in an empty space on your side, you"),
    QT_TRANSLATE_NOOP("AboutDialog",
                      "  take the stones that are across from it on your opponent's side, "),
    QT_TRANSLATE_NOOP("AboutDialog",
                      "  and put them into your store. [option: you steal the piece"),
    QT_TRANSLATE_NOOP("AboutDialog", "  that landed in the empty space.]"),
    QT_TRANSLATE_NOOP("AboutDialog",
                      " END: When all the bins on one side become empty, the game ends."),
    QT_TRANSLATE_NOOP("AboutDialog",
                      " RESULT: Whoever has more stones in his/her/its store, wins."),
    " ------------------------------------------------------------------------------",
    " ",
    QT_TRANSLATE_NOOP("AboutDialog", "Program Features:"),
    "-------------------------",
    QT_TRANSLATE_NOOP("AboutDialog", "*Click a bin of your own row to make a move."),
    QT_TRANSLATE_NOOP("AboutDialog",
                      "*The search engine uses an Alpha-Beta Pruned Search Algorithm. "),
    QT_TRANSLATE_NOOP("AboutDialog",
                      "*The evaluation function for a position is the difference in the "),
    QT_TRANSLATE_NOOP("AboutDialog",
                      "  stores, plus the maximum possible immediate gains, before the "),
    QT_TRANSLATE_NOOP("AboutDialog", "  opponent gets his turn."),
    QT_TRANSLATE_NOOP("AboutDialog",
                      "*To simulate the human play, a \"randomness\" variable is introduced"),
    QT_TRANSLATE_NOOP("AboutDialog",
                      "  for selection of moves. When randomness=0, a move is selected"),
    QT_TRANSLATE_NOOP("AboutDialog",
                      "  among only the best moves. As randomness increases, the good moves"),
    QT_TRANSLATE_NOOP("AboutDialog", "  \"loose weight\"."),
    QT_TRANSLATE_NOOP("AboutDialog",
                      "*When the \"auto-adjust\" option is on, the computer adjusts its"),
    QT_TRANSLATE_NOOP("AboutDialog",
                      "  strength in order to minimize the difference b/w the storages."),
    QT_TRANSLATE_NOOP("AboutDialog",
                      "*This is a single-threaded application. So, do not expect to get"),
    QT_TRANSLATE_NOOP("AboutDialog",
                      "  a response from your mouse inputs while the engine is searching."),
    QT_TRANSLATE_NOOP("AboutDialog", "*The source-code is available upon request."),
    // The keys, which the lines above never mention.
    " ",
    kKeysTitle,
    "-------------------------",
    QT_TRANSLATE_NOOP("AboutDialog",
                      " 1 to 6: sow the bin of that number; each player counts his bins"),
    QT_TRANSLATE_NOOP("AboutDialog", "  from his own left."),
    QT_TRANSLATE_NOOP("AboutDialog",
                      " Up, from the buttons below the board: onto your row of bins."),
    QT_TRANSLATE_NOOP("AboutDialog",
                      "  Left and Right move along your row, Down leads back to the"),
    QT_TRANSLATE_NOOP("AboutDialog", "  buttons; Space or Return sows the bin."),
    QT_TRANSLATE_NOOP("AboutDialog", " P: the position (both rows, both stores, whose move)."),
    QT_TRANSLATE_NOOP("AboutDialog", " T: the totals over all games (wins and stones stored)."),
    QT_TRANSLATE_NOOP("AboutDialog", " Tab: New, Options, About, Exit."),
    QT_TRANSLATE_NOOP("AboutDialog",
                      " Ctrl+Z: take back your last move and the computer's answers;"),
    QT_TRANSLATE_NOOP("AboutDialog",
                      "  again, further back. Ctrl+Shift+Z or Ctrl+Y: forward again."),
    QT_TRANSLATE_NOOP("AboutDialog", " H: a hint; the bin the computer would sow gets the focus."),
    QT_TRANSLATE_NOOP("AboutDialog", " Right click or the Menu key: all of these in a menu."),
    QT_TRANSLATE_NOOP("AboutDialog", " F1: this list of keys."),
};

}  // namespace

// The template is translated under the class's own name, which is also the context that tr and the
// table's markers use.
AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent),
      controls_(PlaceTemplate<AboutDialogControls>(
          this, TranslatedTemplate(AboutDialogTemplate(), staticMetaObject.className()))) {
    QListWidget* helpList = controls_.helpList;
    helpList->setAccessibleName(tr("Help"));
    // One item is added per table entry in order, so an entry's index in kHelpLines is also its
    // row in the list. Unmarked lines, such as the version and the rules, have no translation and
    // stay as written, blanks included.
    for (const char* line : kHelpLines) helpList->addItem(tr(line));
    controls_.FocusFirstTabStop();
    // Close accepts the dialog.
    connect(controls_.close, &QPushButton::clicked, this, &QDialog::accept);
}

// The keys' title at the top of the list and current, so that a screen reader reads on from it.
void AboutDialog::ShowTheKeys() {
    QListWidget* helpList = controls_.helpList;
    // The title's position in the table is its row, because the constructor added the lines one to
    // one.
    const auto title = std::find(std::begin(kHelpLines), std::end(kHelpLines), kKeysTitle);
    QListWidgetItem* item = helpList->item(static_cast<int>(title - std::begin(kHelpLines)));
    // The list takes the focus first, because TellCurrentLine tells nothing unless the list has
    // it.
    helpList->setFocus();
    helpList->setCurrentItem(item);
    // PositionAtTop scrolls the list so that the title line is at the top.
    helpList->scrollToItem(item, QAbstractItemView::PositionAtTop);
    // changeEvent reads and clears this the next time the window becomes active.
    tellLineOnActivation_ = true;
}

// Qt tells of the current line only when it changes, and a screen reader hears of it only in
// the active window. Once the window is active, Qt hands the focus to the list again and tells
// of the list alone, which Orca reads as its name and size: the current line is told after it.
void AboutDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Only a change that leaves the window active counts; losing activation is ignored.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    // std::exchange clears the flag, so each ShowTheKeys leads to a single telling.
    if (!std::exchange(tellLineOnActivation_, false)) return;
    // The zero-delay timer runs only after the activation's own events have been handled, so the
    // line's event comes after Qt's event for the list.
    QTimer::singleShot(0, this, &AboutDialog::TellCurrentLine);
}

void AboutDialog::TellCurrentLine() {
    QListWidget* helpList = controls_.helpList;
    // Nothing is told if the focus has left the list, or no line is current, by the time the timer
    // fires.
    if (!helpList->hasFocus() || helpList->currentItem() == nullptr) return;
    QAccessibleEvent focus(helpList, QAccessible::Focus);
    // Setting the child to the current row makes the event name that line rather than the list.
    focus.setChild(helpList->currentRow());
    QAccessible::updateAccessibility(&focus);
}

void AboutDialog::keyPressEvent(QKeyEvent* event) {
    // Keys that HandleDialogKey does not take get QDialog's default handling, such as Escape
    // rejecting the dialog.
    if (!HandleDialogKey(this, event)) QDialog::keyPressEvent(event);
}
