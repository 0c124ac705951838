#pragma once

class QFont;
class QRect;

// The dialog base units of a font, in pixels: the average character width and the character
// height, from which dialog units scale (a horizontal unit is a quarter of the width, a
// vertical one an eighth of the height).
struct DialogBaseUnits {
    int x;
    int y;
};

DialogBaseUnits BaseUnitsOf(const QFont& font);

// a * b / c rounded half away from zero, in 64 bits; -1 when c is 0.
int MulDiv(int a, int b, int c);

// A rectangle in dialog units as pixels; each of position and size is converted by itself.
QRect DialogUnitsToPixels(const DialogBaseUnits& units, int x, int y, int width, int height);

// The font named by a dialog template, at its point size; when the desktop's text is set larger
// than the usual 10 points, enlarged in the same proportion. The desktop's scale factor needs
// nothing here: it scales points and pixels alike.
QFont DialogFont(const char* family, int pointSize);
