#pragma once

class QLineEdit;

// Makes screen readers hear the whole value of the number field `edit` when it takes the focus.
// Qt's own accessible line edit reports each character as a text run of its own that ends where
// it begins, and Orca, joining the runs, drops the last character of the line ("300" for
// "3000", nothing for "0"). The field's accessible answers one run for its whole text, and
// answers the text around an offset at every offset, the end of the text too.
void MakeNumberFieldAccessible(QLineEdit* edit);
