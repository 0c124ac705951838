#pragma once

#include "platform/DialogTemplate.h"

// Control ids of the options window.
constexpr int kIdcSwitchFirst = 1014;
constexpr int kIdcTopHuman = 1022;
constexpr int kIdcTopComputer = 1023;
constexpr int kIdcBottomHuman = 1024;
constexpr int kIdcBottomComputer = 1025;
constexpr int kIdcTimeEdit = 1030;
constexpr int kIdcRandomnessEdit = 1031;
constexpr int kIdcLoadDefaults = 1033;
constexpr int kIdcAnimate = 1034;
constexpr int kIdcLevelPresets = 1037;
constexpr int kIdcDelayEdit = 1049;
constexpr int kIdcAutoAdjust = 1053;
constexpr int kIdcTakeStealer = 1054;
constexpr int kIdcSkipOpponent = 1055;

// Dialog template 136: the options window.
const DialogTemplate& OptionsDialogTemplate();
