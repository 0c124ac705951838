#pragma once

class QPushButton;

// Makes screen readers know the button of `pit` as "Bottom bin 3, 4 stones", from the count it
// shows. The name follows the text, so each change of a count goes out as one name change
// instead of one for the text and one for the name.
void NamePitButton(QPushButton* button, int pit);
