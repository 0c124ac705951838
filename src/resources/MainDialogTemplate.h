#pragma once

#include <QLabel>
#include <QPushButton>
#include <array>

#include "platform/DialogTemplate.h"
#include "platform/TemplateLayout.h"
#include "rules/BoardGeometry.h"

// The main window's controls. The pits are numbered as the board numbers them: 0 to 5 the
// bottom row from the left, 6 the bottom player's store on the right, 7 to 12 the top row from
// the right, 13 the top player's store on the left.
struct MainDialogControls : TemplateControls {
    std::array<QPushButton*, kPitCount> pits{};
    QPushButton* newGame = nullptr;
    QPushButton* options = nullptr;
    QPushButton* about = nullptr;
    QPushButton* exit = nullptr;
    QLabel* topWins = nullptr;
    QLabel* bottomWins = nullptr;
    QLabel* topYourMove = nullptr;
    QLabel* topWait = nullptr;
    QLabel* topScore = nullptr;
    QLabel* bottomScore = nullptr;
    QLabel* bottomYourMove = nullptr;
    QLabel* bottomWait = nullptr;
    QLabel* thinking = nullptr;
};

// Icon resource of the program: the window's icon, drawn when it is minimised.
constexpr int kIdrMainIcon = 128;

// Dialog template 102: the main window with the board.
const DialogTemplate& MainDialogTemplate();
