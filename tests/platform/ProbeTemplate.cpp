#include "ProbeTemplate.h"

const DialogTemplate& ProbeTemplate() {
    using K = ControlKind;
    static const DialogTemplate probe{
        "Probe",
        "Comic Sans MS",
        8,
        200,
        120,
        true,
        {
            {kFirstStop, K::PushButton, "First", 150, 90, 40, 14, kTabStop},
            {kPush, K::PushButton, "Push", 5, 5, 40, 14, kTabStop},
            {kIdOk, K::DefaultPushButton, "OK", 50, 5, 40, 14, kTabStop},
            {kEdit, K::Edit, "", 60, 25, 20, 12, kTabStop},
            {kCheck, K::CheckBox, "Check", 5, 55, 50, 10, kTabStop},
            {kRadio, K::RadioButton, "A", 5, 70, 30, 10},
            {kCombo,
             K::ComboBox,
             "",
             140,
             25,
             55,
             40,
             kTabStop | kSorted,
             {"3. Three", "1. One", "2. Two"}},
            {kList, K::ListBox, "", 80, 45, 100, 40},
            {kHiddenLabel, K::Label, "hidden", 5, 90, 40, 8, kHidden},
            {-1, K::GroupBox, "Group", 2, 2, 100, 100},
            {kFlat, K::FlatPushButton, "7", 150, 5, 20, 25},
            {kNarrowLabel, K::Label, "wait,   my move ...", 120, 100, 10, 8},
            {kEditLabel, K::Label, "  Edit it: ", 5, 27, 50, 8, kNoStyle, {}, kEdit},
            {kComboLabel, K::Label, "Choose:", 100, 27, 35, 8, kNoStyle, {}, kCombo},
        }};
    return probe;
}
