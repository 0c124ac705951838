#include "platform/PressedLook.h"

#include <QAbstractButton>
#include <QPalette>
#include <QVariant>

#include "platform/ReadableText.h"

namespace {

constexpr const char* kPressed = "tessaryPressed";

// How far, in percent, a style may shade a pressed button's face darker or lighter than its
// palette's colour (Fusion: 110).
constexpr int kShade = 120;

// The palette the button has from its window, whatever it was given while pressed.
QPalette OrdinaryPalette(const QAbstractButton* button) {
    const QWidget* window = button->parentWidget();
    return window != nullptr ? window->palette() : button->palette();
}

// The colours of a pressed button made from those of the ordinary ones: the face in the text's
// colour, the text in the face's, and greyed text readable on that face.
QPalette PressedPalette(const QPalette& ordinary) {
    const QColor face = ordinary.color(QPalette::Active, QPalette::ButtonText);
    const QColor text = ordinary.color(QPalette::Active, QPalette::Button);
    QPalette pressed = ordinary;
    pressed.setColor(QPalette::Button, face);
    pressed.setColor(QPalette::ButtonText, text);
    pressed.setColor(
        QPalette::Disabled, QPalette::ButtonText,
        NearestWithContrast(face, text, {face.darker(kShade), face, face.lighter(kShade)},
                            kReadableContrast));
    return pressed;
}

}  // namespace

void SetPressedLook(QAbstractButton* button, bool pressed) {
    if (pressed != HasPressedLook(button)) {
        button->setProperty(kPressed, pressed);
        if (pressed) {
            RenewPressedLook(button);
        } else {
            button->setPalette(QPalette());
        }
    }
    button->setDown(pressed);
}

bool HasPressedLook(const QAbstractButton* button) {
    return button->property(kPressed).toBool();
}

void KeepPressedLook(QAbstractButton* button) {
    if (HasPressedLook(button)) button->setDown(true);
}

void RenewPressedLook(QAbstractButton* button) {
    if (HasPressedLook(button)) button->setPalette(PressedPalette(OrdinaryPalette(button)));
}
