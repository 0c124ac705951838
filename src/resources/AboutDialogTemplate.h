#pragma once

#include <QListWidget>
#include <QPushButton>

#include "platform/DialogTemplate.h"
#include "platform/TemplateLayout.h"

// The help window's controls.
struct AboutDialogControls : TemplateControls {
    QPushButton* close = nullptr;
    QListWidget* helpList = nullptr;
};

// Dialog template 147: the help window.
const DialogTemplate& AboutDialogTemplate();
