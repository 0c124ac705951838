/*
 * Defines the template the TemplateLayout tests place. Each control is named by a pointer to a
 * member of ProbeControls, so PlaceTemplate fills that field with the created widget. The group
 * box has no member. The last field of the two label entries names the control each label is a
 * buddy of. firstStop is listed first though it sits lower right, so it is the first tab stop in
 * template order.
 */
#include "ProbeTemplate.h"

const DialogTemplate& ProbeTemplate() {
    using K = ControlKind;
    using C = ProbeControls;
    // The radio button, list and flat button lack kTabStop, which TemplateLayoutTest expects to
    // give them click focus only.
    static const DialogTemplate probe{
        "Probe",
        "Comic Sans MS",
        8,
        200,
        120,
        true,
        {
            {&C::firstStop, K::PushButton, "First", 150, 90, 40, 14, kTabStop},
            {&C::push, K::PushButton, "Push", 5, 5, 40, 14, kTabStop},
            {&C::ok, K::DefaultPushButton, "OK", 50, 5, 40, 14, kTabStop},
            {&C::edit, K::Edit, "", 60, 25, 20, 12, kTabStop},
            {&C::check, K::CheckBox, "Check", 5, 55, 50, 10, kTabStop},
            {&C::radio, K::RadioButton, "A", 5, 70, 30, 10},
            {&C::combo,
             K::ComboBox,
             "",
             140,
             25,
             55,
             40,
             kTabStop | kSorted,
             {"3. Three", "1. One", "2. Two"}},
            {&C::list, K::ListBox, "", 80, 45, 100, 40},
            {&C::hiddenLabel, K::Label, "hidden", 5, 90, 40, 8, kHidden},
            {{}, K::GroupBox, "Group", 2, 2, 100, 100},
            {&C::flat, K::FlatPushButton, "7", 150, 5, 20, 25},
            {&C::narrowLabel, K::Label, "wait,   my move ...", 120, 100, 10, 8},
            {&C::editLabel, K::Label, "  Edit it: ", 5, 27, 50, 8, kNoStyle, {}, &C::edit},
            {&C::comboLabel, K::Label, "Choose:", 100, 27, 35, 8, kNoStyle, {}, &C::combo},
        }};
    return probe;
}
