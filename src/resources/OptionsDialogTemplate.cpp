#include "resources/OptionsDialogTemplate.h"

#include "text/Translatable.h"

namespace {

constexpr unsigned kCheck = kTabStop;
// Each player's "Human" is the tab stop of his pair of radio buttons.
constexpr unsigned kFirstRadio = kTabStop;
constexpr unsigned kNextRadio = kNoStyle;
constexpr unsigned kNumberEdit = kTabStop;

DialogTemplate MakeOptionsDialogTemplate() {
    using K = ControlKind;
    return DialogTemplate{
        QT_TRANSLATE_NOOP("OptionsDialog", "Tessary - Options"),
        "Comic Sans MS",
        8,
        226,
        175,
        false,
        {
            {kIdcTakeStealer, K::CheckBox,
             QT_TRANSLATE_NOOP("OptionsDialog", "Thief takes the \"stealer\" piece."), 19, 14, 107,
             10, kCheck},
            {kIdcSkipOpponent, K::CheckBox,
             QT_TRANSLATE_NOOP("OptionsDialog", "Skip opponent's storage when cycling over."), 19,
             25, 142, 10, kCheck},
            {kIdcSwitchFirst, K::CheckBox,
             QT_TRANSLATE_NOOP("OptionsDialog", "Switch whoGoesFirst with NewGame."), 19, 36, 125,
             10, kCheck},
            {kIdcAnimate,
             K::CheckBox,
             QT_TRANSLATE_NOOP("OptionsDialog", "Show move animation  -- delay:"),
             19,
             47,
             102,
             10,
             kCheck,
             {},
             kIdcDelayEdit},
            {kIdcDelayEdit, K::Edit, "", 123, 46, 20, 12, kNumberEdit},
            {kIdcTopHuman, K::RadioButton, QT_TRANSLATE_NOOP("OptionsDialog", "Human"), 17, 76, 35,
             10, kFirstRadio},
            {kIdcTopComputer, K::RadioButton, QT_TRANSLATE_NOOP("OptionsDialog", "Computer"), 17,
             87, 43, 10, kNextRadio},
            {kIdcBottomHuman, K::RadioButton, QT_TRANSLATE_NOOP("OptionsDialog", "Human"), 20, 119,
             35, 10, kFirstRadio},
            {kIdcBottomComputer, K::RadioButton, QT_TRANSLATE_NOOP("OptionsDialog", "Computer"), 20,
             129, 43, 10, kNextRadio},
            {kIdcAutoAdjust, K::CheckBox, QT_TRANSLATE_NOOP("OptionsDialog", "Auto Adjust"), 100,
             78, 50, 10, kCheck},
            {kIdcLevelPresets,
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
            {kIdcTimeEdit, K::Edit, "", 148, 109, 32, 12, kNumberEdit},
            {kIdcRandomnessEdit, K::Edit, "", 148, 126, 22, 12, kNumberEdit},
            {kIdcLoadDefaults, K::PushButton, QT_TRANSLATE_NOOP("OptionsDialog", "Load Defaults"),
             14, 155, 50, 14, kTabStop},
            {kIdCancel, K::PushButton, QT_TRANSLATE_NOOP("OptionsDialog", "Cancel"), 88, 155, 50,
             14, kTabStop},
            {kIdOk, K::DefaultPushButton, QT_TRANSLATE_NOOP("OptionsDialog", "OK"), 162, 155, 50,
             14, kTabStop},
            {-1, K::GroupBox, QT_TRANSLATE_NOOP("OptionsDialog", "Top Player"), 11, 67, 66, 34},
            {-1, K::GroupBox, QT_TRANSLATE_NOOP("OptionsDialog", "Bottom Player"), 11, 110, 66, 34},
            {-1, K::GroupBox, QT_TRANSLATE_NOOP("OptionsDialog", "Computer Strength"), 92, 67, 122,
             77},
            {-1,
             K::Label,
             QT_TRANSLATE_NOOP("OptionsDialog", "Time Per Move:"),
             98,
             113,
             46,
             8,
             kNoStyle,
             {},
             kIdcTimeEdit},
            {-1, K::Label, QT_TRANSLATE_NOOP("OptionsDialog", "millisecs"), 182, 113, 26, 8},
            {-1,
             K::Label,
             QT_TRANSLATE_NOOP("OptionsDialog", "Randomness:"),
             98,
             130,
             38,
             8,
             kNoStyle,
             {},
             kIdcRandomnessEdit},
            {-1, K::Label, "% ", 175, 129, 8, 8},
            {-1,
             K::Label,
             QT_TRANSLATE_NOOP("OptionsDialog", "Level Presets:"),
             98,
             95,
             41,
             8,
             kNoStyle,
             {},
             kIdcLevelPresets},
            {-1, K::GroupBox, "", 11, 5, 203, 57},
            {-1, K::Label, QT_TRANSLATE_NOOP("OptionsDialog", "millisecs"), 145, 48, 26, 8},
        },
    };
}

}  // namespace

const DialogTemplate& OptionsDialogTemplate() {
    static const DialogTemplate dialogTemplate = MakeOptionsDialogTemplate();
    return dialogTemplate;
}
