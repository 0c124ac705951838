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
    Derive();
}

// A new desktop palette reaches a window first as ApplicationPaletteChange, before Qt gives it
// the new colours: what the window was given stays, the rest is taken from the new palette. A
// palette given to the window itself arrives as PaletteChange, which Derive's own setPalette
// also sends and which is then told apart by its colours.
bool DerivedColours::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        if (event->type() == QEvent::ApplicationPaletteChange) {
            Derive();
        } else if (event->type() == QEvent::PaletteChange && window_->palette() != derived_) {
            given_ = window_->palette();
            Derive();
        }
    }
    return QObject::eventFilter(watched, event);
}

void DerivedColours::Derive() {
    derived_ = WithReadableDisabledText(given_.resolve(QApplication::palette(window_)));
    window_->setPalette(derived_);
    for (QAbstractButton* button : window_->findChildren<QAbstractButton*>()) {
        RenewPressedLook(button);
    }
}
