/*
 * Holds one typed pointer for each row of the options template that names a member. Each pointer
 * stays null until PlaceTemplate stores that row's widget. Rows without a member, such as the
 * group boxes and the plain labels, are reached only through Widgets().
 */
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/DialogTemplate.h"
#include "platform/TemplateLayout.h"

// The options window's controls.
struct OptionsDialogControls : TemplateControls {
    QCheckBox* takeStealer = nullptr;
    QCheckBox* skipOpponent = nullptr;
    QCheckBox* switchFirst = nullptr;
    QCheckBox* animate = nullptr;
    // Screen readers know this edit by the text of the animate check box.
    QLineEdit* delayEdit = nullptr;
    QRadioButton* topHuman = nullptr;
    QRadioButton* topComputer = nullptr;
    QRadioButton* bottomHuman = nullptr;
    QRadioButton* bottomComputer = nullptr;
    QCheckBox* autoAdjust = nullptr;
    QComboBox* levelPresets = nullptr;
    QLineEdit* timeEdit = nullptr;
    QLineEdit* randomnessEdit = nullptr;
    QPushButton* loadDefaults = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* ok = nullptr;
};

// Dialog template 136: the options window.
const DialogTemplate& OptionsDialogTemplate();
