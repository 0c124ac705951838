#pragma once

#include "platform/DialogTemplate.h"

constexpr int kIdcHelpList = 1052;

// Dialog template 147: the help window.
const DialogTemplate& AboutDialogTemplate();
