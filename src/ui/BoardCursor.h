#pragma once

#include <QObject>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>

#include "rules/BoardGeometry.h"

class QPushButton;
class QWidget;

// The keyboard's way onto the board, which Tab never visits: from the command buttons (or from
// nowhere, while they are away) Up puts the focus on a bin of the person's row, the first from
// his own left; Left and Right move along the row, Down leads back to the command buttons;
// Space or Return chooses the focused bin. The cursor stays on the person's row (P reads the
// other). Empty bins are greyed and cannot hold the focus, so the cursor passes over them, and
// leaves a bin before it is greyed.
class BoardCursor : public QObject {
  public:
    struct Hooks {
        std::function<int32_t()> personsSide;    // the cursor's row
        std::function<void(int32_t)> chooseBin;  // Space or Return on a bin
    };

    BoardCursor(const std::array<QPushButton*, kPitCount>& pits,
                const std::array<QPushButton*, 4>& commandButtons, Hooks hooks);

    // Up from the command buttons or from no control at all.
    void EnterBoard();
    // Onto the bin `pit` from wherever the focus is, as EnterBoard would go onto the board.
    void EnterBoardAt(int pit);
    // Before the bins show `counts`, with `greyedSource` greyed whatever it holds (or -1): a
    // focused bin that is to be greyed, or that is not on the person's row, hands the focus to
    // the nearest bin of that row that stays, or to the command buttons. The bin of a move
    // being shown holds nothing meanwhile, and hands the focus on when the move has been made.
    void KeepFocusOnBoard(const int32_t (&counts)[kPitCount], int32_t greyedSource);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void RememberCommandButton();
    int FocusedPit() const;
    // The bin of `side`'s row nearest to `column` that can hold the focus, or -1.
    int NearestBin(int32_t side, int column) const;
    void MoveAlongRow(int pit, int step);
    void LeaveBoard();
    void Focus(int pit);

    std::array<QPushButton*, kPitCount> pits_;
    std::array<QPushButton*, 4> commandButtons_;
    Hooks hooks_;
    QPointer<QWidget> lastCommandButton_;
    int sownPit_ = -1;  // the bin that gave the focus up while its move is shown
};
