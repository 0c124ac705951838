#pragma once

#include "platform/DialogTemplate.h"

// Control ids of the main window.
constexpr int kIdcPit0 = 1004;
constexpr int kIdcPit1 = 1021;
constexpr int kIdcPit2 = 1022;
constexpr int kIdcPit3 = 1023;
constexpr int kIdcPit4 = 1038;
constexpr int kIdcPit5 = 1039;
constexpr int kIdcBottomStore = 1037;  // pit 6, the right store
constexpr int kIdcPit7 = 1040;
constexpr int kIdcPit8 = 1041;
constexpr int kIdcPit9 = 1045;
constexpr int kIdcPit10 = 1044;
constexpr int kIdcPit11 = 1043;
constexpr int kIdcPit12 = 1042;
constexpr int kIdcTopStore = 1003;  // pit 13, the left store
constexpr int kIdcNew = 1007;
constexpr int kIdcOptions = 1010;
constexpr int kIdcAbout = 1011;
constexpr int kIdcExit = 1006;
constexpr int kIdcTopWins = 1054;
constexpr int kIdcBottomWins = 1055;
constexpr int kIdcTopYourMove = 1012;
constexpr int kIdcTopWait = 1008;
constexpr int kIdcTopScore = 1015;
constexpr int kIdcBottomScore = 1016;
constexpr int kIdcBottomYourMove = 1009;
constexpr int kIdcBottomWait = 1036;
constexpr int kIdcThinking = 1056;

// Icon resource of the program: the window's icon, drawn when it is minimised.
constexpr int kIdrMainIcon = 128;

// Dialog template 102: the main window with the board.
const DialogTemplate& MainDialogTemplate();
