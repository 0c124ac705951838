#include "platform/DerivedColours.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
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

// The window's children and the radio buttons its group boxes hold; not the parts that make up
// a control, such as a combo box's list.
std::vector<QWidget*> DerivedColours::Controls() const {
    std::vector<QWidget*> controls;
    for (QWidget* child : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        controls.push_back(child);
        if (qobject_cast<QGroupBox*>(child) == nullptr) continue;
        for (QWidget* held : child->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            controls.push_back(held);
        }
    }
    return controls;
}

void DerivedColours::DeriveControlColours() {
    for (QWidget* control : Controls()) {
        auto* button = qobject_cast<QAbstractButton*>(control);
        if (button != nullptr && HasPressedLook(button)) {
            RenewPressedLook(button);
        } else if (control->testAttribute(Qt::WA_SetPalette)) {
            control->setPalette(QPalette());
        }
    }
}
