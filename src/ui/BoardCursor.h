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
// nowhere, while they are away) Up puts the focus on a bin of the person's row; Left and Right
// move along a row, Up and Down from row to row and back down to the command buttons; Space or
// Return chooses the focused bin. Empty bins are greyed and cannot hold the focus, so the
// cursor passes over them, and leaves a bin before it is greyed.
class BoardCursor : public QObject {
  public:
    struct Hooks {
        std::function<int32_t()> personsSide;    // the row the cursor enters first
        std::function<void(int32_t)> chooseBin;  // Space or Return on a bin
    };

    BoardCursor(const std::array<QPushButton*, kPitCount>& pits,
                const std::array<QPushButton*, 4>& commandButtons, Hooks hooks);

    // Up from the command buttons or from no control at all.
    void EnterBoard();
    // Onto the bin `pit` from wherever the focus is, as EnterBoard would go onto the board.
    void EnterBoardAt(int pit);
    // Before the bins show `counts`, with `greyedSource` greyed whatever it holds (or -1): a
    // focused bin that is to be greyed hands the focus to the nearest bin that stays.
    void KeepFocusOnBoard(const int32_t (&counts)[kPitCount], int32_t greyedSource);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void RememberCommandButton();
    int FocusedPit() const;
    // The bin of `side`'s row nearest to `column` that can hold the focus, or -1.
    int NearestBin(int32_t side, int column) const;
    void MoveAlongRow(int pit, int step);
    void ChangeRow(int pit, int32_t towardsSide);
    void LeaveBoard();
    void Focus(int pit);

    std::array<QPushButton*, kPitCount> pits_;
    std::array<QPushButton*, 4> commandButtons_;
    Hooks hooks_;
    QPointer<QWidget> lastCommandButton_;
};
