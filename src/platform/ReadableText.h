#pragma once

#include <QPalette>

class QColor;

// The contrast ratio of two colours as the web's accessibility guidelines define it, from 1
// (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The smallest contrast at which text counts as readable.
constexpr double kReadableContrast = 4.5;

// The desktop's grey for disabled text may be faint (about 1.7:1 on Fusion's light grey). Each
// disabled text colour is moved towards the ordinary text colour only as far as it needs to read
// at kReadableContrast on every background a control draws on (button, window, field), so that
// it stays as grey as the desktop made it otherwise.
QPalette WithReadableDisabledText(QPalette palette);
