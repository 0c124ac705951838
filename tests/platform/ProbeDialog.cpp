/*
 * A CDialog whose template holds one control of each kind and whose handler overrides record each
 * call before passing it on to CDialog, so tests can check the notifications and the counts of
 * cancels, closes and shows. Layout builds the template once as a function-local static shared by
 * every ProbeDialog, and the constructor hands it to CDialog.
 */
#include "ProbeDialog.h"

#include "platform/DataExchange.h"

ProbeDialog::ProbeDialog(CDialog* parent) : CDialog(Layout(), parent) {}

const DialogTemplate& ProbeDialog::Layout() {
    using K = ControlKind;
    // The combo's items are listed unsorted so that kSorted can be seen to act; both radio buttons
    // carry kGroup so each starts its own group.
    static const DialogTemplate layout{
        900,
        "Probe",
        "Comic Sans MS",
        8,
        200,
        120,
        true,
        {
            {kPush, K::PushButton, "Push", 5, 5, 40, 14, kTabStop},
            {1, K::DefaultPushButton, "OK", 50, 5, 40, 14, kTabStop},
            {kWideEdit, K::Edit, "", 5, 25, 60, 12, kTabStop | kDigitsOnly | kAutoHScroll},
            {kNarrowEdit, K::Edit, "", 5, 40, 22, 12, kTabStop | kDigitsOnly},
            {kCheck, K::CheckBox, "Check", 5, 55, 50, 10, kTabStop},
            {kRadioA, K::RadioButton, "A", 5, 70, 30, 10, kGroup},
            {kRadioB, K::RadioButton, "B", 40, 70, 30, 10, kGroup},
            {kCombo,
             K::ComboBox,
             "",
             80,
             25,
             60,
             40,
             kTabStop | kSorted | kVScroll,
             {"3. Three", "1. One", "2. Two"}},
            {kList, K::ListBox, "", 80, 45, 100, 40, kVScroll | kDisableNoScroll | kNoBorder},
            {kHiddenLabel, K::Label, "hidden", 5, 90, 40, 8, kHidden},
            {-1, K::GroupBox, "Group", 2, 2, 100, 100},
            {kFlat, K::FlatPushButton, "7", 150, 5, 20, 25},
            {kNarrowLabel, K::Label, "wait,   my move ...", 120, 100, 10, 8},
        }};
    return layout;
}

void ProbeDialog::DoDataExchange(CDataExchange* dx) {
    // Off by default, so UpdateData touches no control unless a test opts in.
    if (!exchangeValues) return;
    DDX_Text(dx, kWideEdit, wideValue);
    DDX_Check(dx, kCheck, checkValue);
    DDX_Text(dx, kNarrowEdit, narrowValue);
}

bool ProbeDialog::OnCommand(int id, Notification code) {
    // Recorded before the base handler runs, so a command that ends the dialog, such as OK, is
    // still seen by the tests.
    commands.emplace_back(id, code);
    if (onCommand) onCommand(id);
    return CDialog::OnCommand(id, code);
}

void ProbeDialog::OnCancel() {
    ++cancels;
    CDialog::OnCancel();
}

void ProbeDialog::OnClose() {
    ++closes;
    CDialog::OnClose();
}

void ProbeDialog::OnShowWindow(bool) {
    // Only counts; the modal test reads the count from inside its hook to prove the dialog was
    // shown before the modal loop ran.
    ++shows;
}
