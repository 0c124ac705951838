#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <string>
#include <vector>

// What a screen reader hears for the widget.
inline std::string SpokenName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(QAccessible::Name).toStdString() : "";
}

// The width the style gives the text of a check box or radio button inside the widget.
inline int TextRoom(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
    const QStyle::SubElement contents =
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    return room.intersected(button->rect()).width();
}

// True when the whole text of the check box or radio button is shown.
inline bool ShowsWholeText(const QAbstractButton* button) {
    return TextRoom(button) >= button->fontMetrics().horizontalAdvance(button->text());
}

// The controls a template made in `window`: its own children, and the radio buttons that its
// group boxes hold.
inline std::vector<QWidget*> ControlsOf(const QWidget& window) {
    std::vector<QWidget*> controls;
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        controls.push_back(child);
        if (qobject_cast<QGroupBox*>(child) == nullptr) continue;
        for (QWidget* held : child->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            controls.push_back(held);
    }
    return controls;
}
