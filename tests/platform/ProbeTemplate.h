#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "platform/DialogTemplate.h"
#include "platform/TemplateLayout.h"

// The probe template's controls.
struct ProbeControls : TemplateControls {
    QPushButton* firstStop = nullptr;  // the first tab stop in the template
    QPushButton* push = nullptr;
    QPushButton* ok = nullptr;
    QLineEdit* edit = nullptr;
    QCheckBox* check = nullptr;
    QRadioButton* radio = nullptr;
    QComboBox* combo = nullptr;
    QListWidget* list = nullptr;
    QLabel* hiddenLabel = nullptr;
    QPushButton* flat = nullptr;
    QLabel* narrowLabel = nullptr;  // its text is wider than its template width
    QLabel* editLabel = nullptr;    // names `edit`
    QLabel* comboLabel = nullptr;   // names `combo`
};

// A window of 200 x 120 units with one control of every kind.
const DialogTemplate& ProbeTemplate();
