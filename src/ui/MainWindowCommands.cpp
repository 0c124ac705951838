/*
 * Handles the take-back, forward and hint commands, which keys and a right-click menu reach alike,
 * and marks a found hint on the board. Key presses go through HandleCommandKey, which compares
 * each against fixed key sequences; the context menu binds the same sequences as shortcuts on
 * actions that call the same methods. Take back drops any running search and animation before the
 * game rewinds. A hint is refused while the computer is to move, and its bold mark stays until
 * ClearHintMark puts back the saved font.
 */
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <functional>

#include "game/MoveDescription.h"
#include "game/PitName.h"
#include "ui/Announcer.h"
#include "ui/BoardCursor.h"
#include "ui/MainWindow.h"

namespace {

const QKeySequence kTakeBackKey(Qt::CTRL | Qt::Key_Z);
const QKeySequence kForwardKeys[] = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                     QKeySequence(Qt::CTRL | Qt::Key_Y)};
const QKeySequence kHintKey(Qt::Key_H);

bool Matches(const QKeyEvent* event, const QKeySequence& keys) {
    // The keypad flag is masked off so that keys pressed on the keypad still match. All other
    // modifiers must match exactly: Ctrl+Shift+Z matches only the forward sequence, not Ctrl+Z,
    // and Shift+H is not a hint.
    const QKeyCombination pressed(event->modifiers() & ~Qt::KeypadModifier,
                                  static_cast<Qt::Key>(event->key()));
    return QKeySequence(pressed) == keys;
}

void AddCommand(QMenu* menu, const char* text, const QList<QKeySequence>& keys, bool enabled,
                std::function<void()> command) {
    QAction* action = menu->addAction(MainWindow::tr(text));
    action->setShortcuts(keys);
    action->setEnabled(enabled);
    // The menu is the context object, so the connection goes with the menu when it deletes itself
    // on close.
    QObject::connect(action, &QAction::triggered, menu, std::move(command));
}

}  // namespace

bool MainWindow::HandleCommandKey(const QKeyEvent* event) {
    if (Matches(event, kTakeBackKey)) {
        TakeBackByPerson();
    } else if (Matches(event, kForwardKeys[0]) || Matches(event, kForwardKeys[1])) {
        ForwardByPerson();
    } else if (Matches(event, kHintKey)) {
        HintByPerson();
    } else {
        return false;
    }
    // True tells keyPressEvent that the key was used and must not be handled further.
    return true;
}

// The menu shows what the keys and buttons do, greyed where they would do nothing now; it opens
// without waiting and goes when it closes.
void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The enabled states are read once, when the menu opens. Exit is the only entry that is always
    // enabled.
    const bool idle = game_.Idle();
    AddCommand(menu, QT_TRANSLATE_NOOP("MainWindow", "New"), {}, idle,
               [this] { NewGameByPerson(); });
    AddCommand(menu, QT_TRANSLATE_NOOP("MainWindow", "Take Back"), {kTakeBackKey},
               game_.CanTakeBack(), [this] { TakeBackByPerson(); });
    AddCommand(menu, QT_TRANSLATE_NOOP("MainWindow", "Forward"), {kForwardKeys[0], kForwardKeys[1]},
               game_.CanForward(), [this] { ForwardByPerson(); });
    AddCommand(menu, QT_TRANSLATE_NOOP("MainWindow", "Hint"), {kHintKey}, game_.CanHint(),
               [this] { HintByPerson(); });
    AddCommand(menu, QT_TRANSLATE_NOOP("MainWindow", "Options"), {}, idle, [this] { OnOptions(); });
    AddCommand(menu, QT_TRANSLATE_NOOP("MainWindow", "About"), {}, idle, [this] { OnAbout(); });
    AddCommand(menu, QT_TRANSLATE_NOOP("MainWindow", "Exit"), {}, true, [this] { OnExit(); });
    menu->popup(event->globalPos());
}

// The search or the animation running is dropped here, the game decides what goes back.
void MainWindow::TakeBackByPerson() {
    if (!game_.CanTakeBack()) return;
    // The search is dropped before the game goes back, so its result can never be played on the
    // position the take-back restores.
    DropSearch();
    // A running animation is stopped and its pressed look cleared, so no later frame shows a
    // position that the take-back replaced.
    if (!frames_.empty()) {
        frameTimer_.stop();
        frames_.clear();
        ReleasePits();
    }
    game_.TakeBack();
    Announce(tr(QT_TRANSLATE_NOOP("MainWindow", "Taken back.")).toStdString() + " " +
             PositionDescription(game_.Position(), game_.PlayerOfSide(0), game_.PlayerOfSide(1),
                                 game_.IsOver()));
}

void MainWindow::ForwardByPerson() {
    if (!game_.CanForward()) return;
    game_.Forward();
    Announce(tr(QT_TRANSLATE_NOOP("MainWindow", "Played again.")).toStdString() + " " +
             PositionDescription(game_.Position(), game_.PlayerOfSide(0), game_.PlayerOfSide(1),
                                 game_.IsOver()));
}

void MainWindow::HintByPerson() {
    // This also refuses a hint when the computer is to move but has not started yet.
    if (ComputerToMove()) {
        Announce(GameText(kComputerIsMoving));
        return;
    }
    game_.Hint();
}

bool MainWindow::ComputerToMove() const {
    if (game_.ComputerMoving()) return true;
    // On a finished game, the side whose turn it is no longer matters.
    return !game_.IsOver() && game_.PlayerOfSide(game_.Position().turn) == Player::Computer;
}

// The bin is set in bold and takes the focus, so that Space or Return sows it. The hint is told
// first: a screen reader reads the focus after it.
void MainWindow::HintFound(int32_t bin) {
    // The old mark is cleared first. Otherwise a second hint would save the bold font as
    // fontBeforeHint_ and leave that bin bold for good.
    ClearHintMark();
    const char* text = SideOf(bin) == 0 ? QT_TRANSLATE_NOOP("MainWindow", "Hint: bottom bin %1.")
                                        : QT_TRANSLATE_NOOP("MainWindow", "Hint: top bin %1.");
    announcer_->Say(tr(text).arg(BinNumber(bin)));
    QPushButton* button = controls_.pits[bin];
    fontBeforeHint_ = button->font();
    QFont bold = fontBeforeHint_;
    bold.setBold(true);
    button->setFont(bold);
    hintedPit_ = bin;
    cursor_->EnterBoardAt(bin);
}

void MainWindow::ClearHintMark() {
    // -1 means no bin is marked, so a second call does nothing.
    if (hintedPit_ < 0) return;
    controls_.pits[hintedPit_]->setFont(fontBeforeHint_);
    hintedPit_ = -1;
}
