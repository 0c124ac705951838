/*
 * Describes the main window as one template: fourteen pit buttons, four command buttons, two group
 * boxes framing the halves of the board, and labels for wins, scores and whose move it is. Each
 * row gives the member it fills (a pit row also gives the array index), its kind, its text, its
 * position and size in dialog units, and its style. The order of the rows is the Tab order.
 */
#include "resources/MainDialogTemplate.h"

#include "text/Translatable.h"

namespace {

// Only the four command buttons use this style; the pit rows give no style.
constexpr unsigned kCommand = kTabStop;

// The bottom row is listed left to right at y 46, from pit 0 at x 35 to pit 5 at x 130. The top
// row is listed from pit 12 down to pit 7, so its x also rises from 35 to 130 and template order
// runs left to right on screen in both rows. The stores are flat and 25 units tall, spanning both
// rows: pit 6 on the right at x 150 and pit 13 on the left at x 10. Rows with an empty member, the
// group boxes and the title label, are reached only through Widgets().
DialogTemplate MakeMainDialogTemplate() {
    using K = ControlKind;
    using C = MainDialogControls;
    return DialogTemplate{
        "Tessary v1.4",
        "Comic Sans MS",
        12,
        186,
        93,
        true,
        {
            {{&C::pits, 0}, K::PushButton, "1", 35, 46, 14, 10},
            {{&C::pits, 1}, K::PushButton, "2", 54, 46, 14, 10},
            {{&C::pits, 2}, K::PushButton, "3", 74, 46, 14, 10},
            {{&C::pits, 3}, K::PushButton, "4", 94, 46, 14, 10},
            {{&C::pits, 4}, K::PushButton, "5", 112, 46, 14, 10},
            {{&C::pits, 5}, K::PushButton, "6", 130, 46, 14, 10},
            {{&C::pits, 12}, K::PushButton, "13", 35, 32, 14, 10},
            {{&C::pits, 11}, K::PushButton, "12", 54, 32, 14, 10},
            {{&C::pits, 10}, K::PushButton, "11", 74, 32, 14, 10},
            {{&C::pits, 9}, K::PushButton, "10", 94, 32, 14, 10},
            {{&C::pits, 8}, K::PushButton, "9", 112, 32, 14, 10},
            {{&C::pits, 7}, K::PushButton, "8", 130, 32, 14, 10},
            {{&C::pits, 6}, K::FlatPushButton, "7", 150, 31, 20, 25},
            {{&C::pits, 13}, K::FlatPushButton, "0,14", 10, 31, 20, 25},
            {&C::newGame, K::PushButton, QT_TRANSLATE_NOOP("MainWindow", "New"), 5, 77, 35, 12,
             kCommand},
            {&C::options, K::PushButton, QT_TRANSLATE_NOOP("MainWindow", "Options"), 51, 77, 35, 12,
             kCommand},
            {&C::about, K::DefaultPushButton, QT_TRANSLATE_NOOP("MainWindow", "About"), 97, 77, 35,
             12, kCommand},
            {&C::exit, K::PushButton, QT_TRANSLATE_NOOP("MainWindow", "Exit"), 143, 77, 35, 12,
             kCommand},
            {{}, K::GroupBox, "", 4, 22, 87, 40},
            {{}, K::GroupBox, "", 90, 22, 89, 40},
            {{}, K::CenteredLabel, "TESSARY", 67, 2, 45, 10},
            {&C::topWins, K::Label, "000", 14, 17, 21, 8},
            {&C::bottomWins, K::Label, "000", 153, 17, 19, 8},
            {&C::topYourMove, K::Label,
             QT_TRANSLATE_NOOP("MainWindow", "your move...     <---        <----"), 44, 16, 96, 8},
            {&C::topWait, K::Label, QT_TRANSLATE_NOOP("MainWindow", "wait, my move ..."), 46, 17,
             48, 8, kHidden},
            {&C::topScore, K::Label, "99999", 12, 62, 27, 8},
            {&C::bottomScore, K::Label, "99999", 151, 62, 27, 8},
            {&C::bottomYourMove, K::Label,
             QT_TRANSLATE_NOOP("MainWindow", "your move...    ---->         --->"), 48, 62, 86, 8,
             kHidden},
            {&C::bottomWait, K::Label, QT_TRANSLATE_NOOP("MainWindow", "wait, my move ..."), 47, 62,
             48, 8, kHidden},
            {&C::thinking, K::Label,
             QT_TRANSLATE_NOOP("MainWindow", "Please be patient. I'm thinking..."), 42, 76, 95, 8,
             kHidden},
        }};
}

}  // namespace

const DialogTemplate& MainDialogTemplate() {
    // Later calls return the object built on the first call.
    static const DialogTemplate main = MakeMainDialogTemplate();
    return main;
}
