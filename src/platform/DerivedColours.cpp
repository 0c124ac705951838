#include "platform/DerivedColours.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "platform/PressedLook.h"
#include "platform/ReadableText.h"

DerivedColours::DerivedColours(QWidget* window)
    : QObject(window), window_(window), given_(window->palette()) {
    window->installEventFilter(this);
    DeriveWindowColours();
    DeriveControlColours();
}

// A new desktop palette reaches a window first as ApplicationPaletteChange, before Qt gives it
// the new colours: what the window was given stays, the rest is taken from the new palette, and
// Qt then finds nothing left to change. A palette given to the window itself arrives as
// PaletteChange, which DeriveWindowColours' own setPalette also sends and which is then told
// apart by its colours.
bool DerivedColours::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_) return QObject::eventFilter(watched, event);
    const bool given = event->type() == QEvent::PaletteChange && window_->palette() != derived_;
    if (given) given_ = window_->palette();
    if (given || event->type() == QEvent::ApplicationPaletteChange) {
        DeriveWindowColours();
        DeriveControlColours();
    }
    return QObject::eventFilter(watched, event);
}

void DerivedColours::DeriveWindowColours() {
    derived_ = WithReadableDisabledText(given_.resolve(QApplication::palette(window_)));
    window_->setPalette(derived_);
}

void DerivedColours::DeriveControlColours() {
    for (QWidget* control : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        auto* button = qobject_cast<QAbstractButton*>(control);
        if (button != nullptr && HasPressedLook(button)) {
            RenewPressedLook(button);
        } else if (control->testAttribute(Qt::WA_SetPalette)) {
            control->setPalette(QPalette());
        }
    }
}
