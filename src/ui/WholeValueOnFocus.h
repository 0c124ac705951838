#pragma once

class QLineEdit;

// Makes screen readers read `field`'s whole value when Tab gives it the focus. Tab selects the
// whole text with the caret at its end, and Qt 6.4's accessible line edit then reports the line
// at the caret without its last character ("400" for 4000, nothing for 0). The same selection
// is made with the caret at its start instead; what is typed still replaces it.
void ReadWholeValueOnFocus(QLineEdit* field);
