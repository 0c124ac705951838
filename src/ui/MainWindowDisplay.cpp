#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "platform/PressedLook.h"
#include "ui/BoardCursor.h"
#include "ui/MainWindow.h"

namespace {

// Every change of a name goes out to screen readers, so an unchanged one is not set again.
void SetAccessibleName(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

void SetEnabled(QPushButton* button, bool enabled) {
    button->setEnabled(enabled);
    KeepPressedLook(button);
}

// A bare number tells a screen reader nothing: its name says what it counts.
void ShowTotal(QLabel* label, const QString& counts, int32_t total) {
    const QString number = QString::number(total);
    label->setText(number);
    SetAccessibleName(label, counts.arg(number));
}

}  // namespace

// A hint holds until the next move, or whatever else changes the position.
void MainWindow::PositionChanged() {
    ClearHintMark();
    ShowPosition(game_.Position().pits, -1);
}

// `greyedSource` is the bin of a move being shown, greyed whatever it holds, or -1.
void MainWindow::ShowPosition(const int32_t (&counts)[kPitCount], int32_t greyedSource) {
    cursor_->KeepFocusOnBoard(counts, greyedSource);
    ShowPitCounts(counts, greyedSource);
    ShowTurnLabels();
    ShowTotals();
}

// An empty bin or store is greyed, and so is the bin of a move being shown, whatever it holds.
// Each button changes only as far as it must: every change goes out to screen readers.
void MainWindow::ShowPitCounts(const int32_t (&counts)[kPitCount], int32_t greyedSource) {
    for (int pit = 0; pit < kPitCount; ++pit) {
        QPushButton* button = controls_.pits[pit];
        button->setText(QString::number(counts[pit]));
        const bool enabled = counts[pit] != 0 && pit != greyedSource;
        if (button->isEnabled() != enabled) SetEnabled(button, enabled);
    }
}

// One label of the four shows whose move it is.
void MainWindow::ShowTurnLabels() {
    const TurnLabel turnLabel = game_.CurrentTurnLabel();
    if (turnLabel == TurnLabel::kNone) return;
    const std::pair<QLabel*, TurnLabel> labels[] = {
        {controls_.bottomYourMove, TurnLabel::kBottomYourMove},
        {controls_.topWait, TurnLabel::kTopWait},
        {controls_.bottomWait, TurnLabel::kBottomWait},
        {controls_.topYourMove, TurnLabel::kTopYourMove},
    };
    for (const auto& [label, which] : labels) label->setVisible(which == turnLabel);
}

// The labels draw arrows; screen readers hear whose move it is in words.
void MainWindow::NameTurnLabels() {
    controls_.topYourMove->setAccessibleName(tr("Top player to move"));
    controls_.bottomYourMove->setAccessibleName(tr("Bottom player to move"));
    controls_.topWait->setAccessibleName(tr("Top player to move, the computer"));
    controls_.bottomWait->setAccessibleName(tr("Bottom player to move, the computer"));
}

void MainWindow::ShowTotals() {
    const Totals top = game_.TopTotals();
    const Totals bottom = game_.BottomTotals();
    ShowTotal(controls_.topScore, tr("Top player's stones stored %1"), top.stones);
    ShowTotal(controls_.bottomScore, tr("Bottom player's stones stored %1"), bottom.stones);
    ShowTotal(controls_.bottomWins, tr("Bottom player's wins %1"), bottom.wins);
    ShowTotal(controls_.topWins, tr("Top player's wins %1"), top.wins);
}

void MainWindow::ComputerTurnsBegin() {
    ShowCommandButtons(false);
    controls_.thinking->show();
}

void MainWindow::ComputerTurnsEnd() {
    ShowCommandButtons(true);
    controls_.thinking->hide();
}

// Hiding the focused button would hand the focus along to the next one, and so on to Exit,
// where a Space would end the program and a screen reader would say "Exit": the focus is put
// aside while the buttons are hidden, and comes back with them. A focus on the board stays
// there, so the board can be read meanwhile.
void MainWindow::ShowCommandButtons(bool show) {
    const std::initializer_list<QPushButton*> buttons = {controls_.newGame, controls_.options,
                                                         controls_.about, controls_.exit};
    if (!show && !controls_.newGame->isHidden()) {
        QWidget* focused = focusWidget();
        if (std::find(buttons.begin(), buttons.end(), focused) != buttons.end()) {
            focusBeforeThinking_ = focused;
            focused->clearFocus();
        }
    }
    for (QPushButton* button : buttons) button->setVisible(show);
    if (!show) return;
    QWidget* control = std::exchange(focusBeforeThinking_, nullptr);
    // A person who went onto the board meanwhile stays there.
    if (control == nullptr || focusWidget() != nullptr) return;
    if (!control->isHidden() && control->isEnabled()) {
        control->setFocus(Qt::OtherFocusReason);
    } else {
        controls_.newGame->setFocus(Qt::OtherFocusReason);
    }
}
