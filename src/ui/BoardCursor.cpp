#include "ui/BoardCursor.h"

#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Columns count from the left of the screen: the bottom bins run left to right, the top ones
// right to left.
int ColumnOf(int pit) {
    return SideOf(pit) == 0 ? pit : OppositeBin(pit);
}

int PitAt(int32_t side, int column) {
    return side == 0 ? column : OppositeBin(column);
}

bool IsBin(int pit) {
    return pit >= 0 && pit != kBottomStore && pit != kTopStore;
}

}  // namespace

BoardCursor::BoardCursor(const std::array<QPushButton*, kPitCount>& pits,
                         const std::array<QPushButton*, 4>& commandButtons, Hooks hooks)
    : QObject(pits[0]->window()),
      pits_(pits),
      commandButtons_(commandButtons),
      hooks_(std::move(hooks)) {
    for (int pit = 0; pit < kPitCount; ++pit) {
        if (IsBin(pit)) pits_[pit]->installEventFilter(this);
    }
    for (QPushButton* button : commandButtons_) button->installEventFilter(this);
}

void BoardCursor::EnterBoard() {
    RememberCommandButton();
    const int32_t side = hooks_.personsSide();
    // Each player's first bin is on his own left.
    Focus(NearestBin(side, side == 0 ? 0 : 5));
}

void BoardCursor::EnterBoardAt(int pit) {
    RememberCommandButton();
    Focus(pit);
}

// Down from the bottom row goes back there.
void BoardCursor::RememberCommandButton() {
    QWidget* focused = pits_[0]->window()->focusWidget();
    for (QPushButton* button : commandButtons_) {
        if (button == focused) lastCommandButton_ = button;
    }
}

// The cursor's row is the person's: a bin of the other row, where Space would be the wrong
// bin, is never its place. The bin whose move is shown gives the focus up until the move has
// been made and told: moved at once, the focus would be spoken seconds before the move it
// follows from.
void BoardCursor::KeepFocusOnBoard(const int32_t (&counts)[kPitCount], int32_t greyedSource) {
    int pit = FocusedPit();
    if (pit < 0) {
        if (sownPit_ < 0 || greyedSource >= 0) return;
        pit = std::exchange(sownPit_, -1);
        if (pits_[0]->window()->focusWidget() != nullptr) return;
    } else if (pit == greyedSource) {
        sownPit_ = pit;
        pits_[pit]->clearFocus();
        return;
    }
    const int32_t side = hooks_.personsSide();
    const auto stays = [&](int other) {
        return IsBin(other) && SideOf(other) == side && counts[other] != 0 &&
               other != greyedSource && pits_[other]->isEnabled();
    };
    if (stays(pit)) return;
    int best = -1;
    for (int other = 0; other < kPitCount; ++other) {
        if (stays(other) && (best < 0 || std::abs(ColumnOf(other) - ColumnOf(pit)) <
                                             std::abs(ColumnOf(best) - ColumnOf(pit))))
            best = other;
    }
    if (best >= 0) {
        Focus(best);
    } else {
        LeaveBoard();
    }
}

// A push button would move the focus to the nearest command button in the arrow's direction.
bool BoardCursor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    const auto command = std::find(commandButtons_.begin(), commandButtons_.end(), watched);
    if (command != commandButtons_.end()) {
        if (key->key() != Qt::Key_Up) return false;
        if (event->type() == QEvent::KeyPress) EnterBoard();
        return true;
    }
    const int pit = FocusedPit();
    if (pit < 0 || watched != pits_[pit]) return false;
    switch (key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            break;
        default:
            return false;
    }
    if (event->type() == QEvent::KeyRelease) return true;
    switch (key->key()) {
        case Qt::Key_Left:
            MoveAlongRow(pit, -1);
            break;
        case Qt::Key_Right:
            MoveAlongRow(pit, 1);
            break;
        case Qt::Key_Up:
            break;
        case Qt::Key_Down:
            LeaveBoard();
            break;
        default:
            hooks_.chooseBin(pit);
    }
    return true;
}

int BoardCursor::FocusedPit() const {
    QWidget* focused = pits_[0]->window()->focusWidget();
    for (int pit = 0; pit < kPitCount; ++pit) {
        if (IsBin(pit) && pits_[pit] == focused && pits_[pit]->hasFocus()) return pit;
    }
    return -1;
}

int BoardCursor::NearestBin(int32_t side, int column) const {
    for (int distance = 0; distance < 6; ++distance) {
        for (int candidate : {column - distance, column + distance}) {
            if (candidate < 0 || candidate > 5) continue;
            if (pits_[PitAt(side, candidate)]->isEnabled()) return PitAt(side, candidate);
        }
    }
    return -1;
}

// Greyed bins are passed over; at the end of the row the cursor stays.
void BoardCursor::MoveAlongRow(int pit, int step) {
    const int32_t side = SideOf(pit);
    for (int column = ColumnOf(pit) + step; column >= 0 && column <= 5; column += step) {
        if (pits_[PitAt(side, column)]->isEnabled()) {
            Focus(PitAt(side, column));
            return;
        }
    }
}

// Back to the command button the cursor came from, or the first one there is; while the
// computer moves they are away, and nothing holds the focus.
void BoardCursor::LeaveBoard() {
    QWidget* target = lastCommandButton_;
    if (target == nullptr || target->isHidden() || !target->isEnabled()) {
        target = nullptr;
        for (QPushButton* button : commandButtons_) {
            if (target == nullptr && !button->isHidden() && button->isEnabled()) target = button;
        }
    }
    if (target != nullptr) {
        target->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget* focused = pits_[0]->window()->focusWidget();
    if (focused != nullptr) focused->clearFocus();
}

void BoardCursor::Focus(int pit) {
    if (pit >= 0) pits_[pit]->setFocus(Qt::OtherFocusReason);
}
