#include "platform/PressedLook.h"

#include <QAbstractButton>
#include <QVariant>

namespace {

constexpr const char* kPressed = "tessaryPressed";

}  // namespace

void SetPressedLook(QAbstractButton* button, bool pressed) {
    button->setProperty(kPressed, pressed);
    button->setDown(pressed);
}

bool HasPressedLook(const QAbstractButton* button) {
    return button->property(kPressed).toBool();
}

void KeepPressedLook(QAbstractButton* button) {
    if (HasPressedLook(button)) button->setDown(true);
}
