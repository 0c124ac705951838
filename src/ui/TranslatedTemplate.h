#pragma once

#include "platform/DialogTemplate.h"

// The template with its texts in the user's language: the caption, the controls' texts and a
// combo box's items, each translated in `context`; a text without a translation stays as it is.
// The copy lives as long as the program, as the templates themselves do, since the controls
// placed from it keep it.
const DialogTemplate& TranslatedTemplate(const DialogTemplate& dialogTemplate, const char* context);
