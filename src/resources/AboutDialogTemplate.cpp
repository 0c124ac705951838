/*
 * Builds the help window's template on first use and returns that same object on every later call.
 * The template holds its caption, font, size in dialog units and two controls, with the Close
 * button first in Tab order.
 */
#include "resources/AboutDialogTemplate.h"

#include "text/Translatable.h"

namespace {

DialogTemplate MakeAboutDialogTemplate() {
    using K = ControlKind;
    using C = AboutDialogControls;
    return DialogTemplate{
        QT_TRANSLATE_NOOP("AboutDialog", "Tessary - About"),
        "Comic Sans MS",
        8,
        219,
        217,
        false,
        {
            {&C::close, K::DefaultPushButton, QT_TRANSLATE_NOOP("AboutDialog", "Close"), 81, 201,
             50, 14, kTabStop},
            {&C::helpList, K::ListBox, "", 2, 6, 216, 198, kTabStop},
        },
    };
}

}  // namespace

const DialogTemplate& AboutDialogTemplate() {
    // A function-local static is initialised once, even when the first calls come from several
    // threads.
    static const DialogTemplate dialogTemplate = MakeAboutDialogTemplate();
    return dialogTemplate;
}
