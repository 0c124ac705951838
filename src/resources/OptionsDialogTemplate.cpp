/*
 * Describes the options window as one template. It holds four rule check boxes with the animation
 * delay, a group per player holding a Human and a Computer radio, and a Computer Strength group
 * with auto adjust, level presets and time and randomness edits, followed by Load Defaults, Cancel
 * and OK. A row whose last entry names another member names that control for screen readers.
 * PlaceTemplate stores every member before it names any buddy, so a buddy may come later in the
 * template than the row that names it.
 */
#include "resources/OptionsDialogTemplate.h"

#include "text/Translatable.h"

namespace {

// These aliases say what each row is for; all of them but kNextRadio are plain tab stops.
constexpr unsigned kCheck = kTabStop;
// Each player's "Human" is the tab stop of his pair of radio buttons.
constexpr unsigned kFirstRadio = kTabStop;
constexpr unsigned kNextRadio = kNoStyle;
// Edits that take numbers: the delay, the time per move and the randomness.
constexpr unsigned kNumberEdit = kTabStop;

// After the caption, font and size, each row gives its member, kind, text, rectangle in dialog
// units and style, and optionally its list items and buddy.
DialogTemplate MakeOptionsDialogTemplate() {
    using K = ControlKind;
    using C = OptionsDialogControls;
    // Each player's radios lie inside that player's group box frame. Top Player spans y 67 to 101
    // and holds its radios at y 76 and 87, so the pair is made as that box's children; moving a
    // radio outside its frame would change its parent. Each level preset starts with its digit, so
    // the sorted list shows the presets in the order 1, 2, 3.
    return DialogTemplate{
        QT_TRANSLATE_NOOP("OptionsDialog", "Tessary - Options"),
        "Comic Sans MS",
        8,
        226,
        175,
        false,
        {
            {&C::takeStealer, K::CheckBox,
             QT_TRANSLATE_NOOP("OptionsDialog", "Thief takes the \"stealer\" piece."), 19, 14, 107,
             10, kCheck},
            {&C::skipOpponent, K::CheckBox,
             QT_TRANSLATE_NOOP("OptionsDialog", "Skip opponent's storage when cycling over."), 19,
             25, 142, 10, kCheck},
            {&C::switchFirst, K::CheckBox,
             QT_TRANSLATE_NOOP("OptionsDialog", "Switch whoGoesFirst with NewGame."), 19, 36, 125,
             10, kCheck},
            {&C::animate,
             K::CheckBox,
             QT_TRANSLATE_NOOP("OptionsDialog", "Show move animation  -- delay:"),
             19,
             47,
             102,
             10,
             kCheck,
             {},
             &C::delayEdit},
            {&C::delayEdit, K::Edit, "", 123, 46, 20, 12, kNumberEdit},
            {&C::topHuman, K::RadioButton, QT_TRANSLATE_NOOP("OptionsDialog", "Human"), 17, 76, 35,
             10, kFirstRadio},
            {&C::topComputer, K::RadioButton, QT_TRANSLATE_NOOP("OptionsDialog", "Computer"), 17,
             87, 43, 10, kNextRadio},
            {&C::bottomHuman, K::RadioButton, QT_TRANSLATE_NOOP("OptionsDialog", "Human"), 20, 119,
             35, 10, kFirstRadio},
            {&C::bottomComputer, K::RadioButton, QT_TRANSLATE_NOOP("OptionsDialog", "Computer"), 20,
             129, 43, 10, kNextRadio},
            {&C::autoAdjust, K::CheckBox, QT_TRANSLATE_NOOP("OptionsDialog", "Auto Adjust"), 100,
             78, 50, 10, kCheck},
            {&C::levelPresets,
             K::ComboBox,
             "",
             148,
             92,
             61,
             39,
             kTabStop | kSorted,
             {QT_TRANSLATE_NOOP("OptionsDialog", "1. Beginner"),
              QT_TRANSLATE_NOOP("OptionsDialog", "2. Intermediate"),
              QT_TRANSLATE_NOOP("OptionsDialog", "3. Expert")}},
            {&C::timeEdit, K::Edit, "", 148, 109, 32, 12, kNumberEdit},
            {&C::randomnessEdit, K::Edit, "", 148, 126, 22, 12, kNumberEdit},
            {&C::loadDefaults, K::PushButton, QT_TRANSLATE_NOOP("OptionsDialog", "Load Defaults"),
             14, 155, 50, 14, kTabStop},
            {&C::cancel, K::PushButton, QT_TRANSLATE_NOOP("OptionsDialog", "Cancel"), 88, 155, 50,
             14, kTabStop},
            {&C::ok, K::DefaultPushButton, QT_TRANSLATE_NOOP("OptionsDialog", "OK"), 162, 155, 50,
             14, kTabStop},
            {{}, K::GroupBox, QT_TRANSLATE_NOOP("OptionsDialog", "Top Player"), 11, 67, 66, 34},
            {{}, K::GroupBox, QT_TRANSLATE_NOOP("OptionsDialog", "Bottom Player"), 11, 110, 66, 34},
            {{},
             K::GroupBox,
             QT_TRANSLATE_NOOP("OptionsDialog", "Computer Strength"),
             92,
             67,
             122,
             77},
            {{},
             K::Label,
             QT_TRANSLATE_NOOP("OptionsDialog", "Time Per Move:"),
             98,
             113,
             46,
             8,
             kNoStyle,
             {},
             &C::timeEdit},
            {{}, K::Label, QT_TRANSLATE_NOOP("OptionsDialog", "millisecs"), 182, 113, 26, 8},
            {{},
             K::Label,
             QT_TRANSLATE_NOOP("OptionsDialog", "Randomness:"),
             98,
             130,
             38,
             8,
             kNoStyle,
             {},
             &C::randomnessEdit},
            {{}, K::Label, "% ", 175, 129, 8, 8},
            {{},
             K::Label,
             QT_TRANSLATE_NOOP("OptionsDialog", "Level Presets:"),
             98,
             95,
             41,
             8,
             kNoStyle,
             {},
             &C::levelPresets},
            {{}, K::GroupBox, "", 11, 5, 203, 57},
            {{}, K::Label, QT_TRANSLATE_NOOP("OptionsDialog", "millisecs"), 145, 48, 26, 8},
        },
    };
}

}  // namespace

const DialogTemplate& OptionsDialogTemplate() {
    // Built on the first call; every later call gets the same object.
    static const DialogTemplate dialogTemplate = MakeOptionsDialogTemplate();
    return dialogTemplate;
}
