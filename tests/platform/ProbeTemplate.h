#pragma once

#include "platform/DialogTemplate.h"

// Control ids of the probe template.
constexpr int kPush = 101;
constexpr int kEdit = 102;
constexpr int kEditLabel = 103;  // names kEdit
constexpr int kCheck = 104;
constexpr int kRadio = 105;
constexpr int kCombo = 107;
constexpr int kComboLabel = 106;  // names kCombo
constexpr int kList = 108;
constexpr int kHiddenLabel = 109;
constexpr int kFlat = 110;
constexpr int kNarrowLabel = 111;  // its text is wider than its template width
constexpr int kFirstStop = 112;    // the first tab stop in the template

// A window of 200 x 120 units with one control of every kind.
const DialogTemplate& ProbeTemplate();
