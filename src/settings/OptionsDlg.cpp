/*
 * Behaviour of the options window. A message map sends button, combo and edit notifications to
 * handlers, which keep the radio pairs, the two-computers warning and the enabled state of
 * dependent controls in step with the member values. DoDataExchange moves the edit and check
 * values between controls and members on each UpdateData, while only the radio handlers set the
 * player kinds. LoadSettings and StoreSettings copy between the members and a Settings through one
 * shared list of pairs, so both directions cover the same fields. OnShowWindow runs the handlers
 * once so that the radios and enabled states match the loaded values.
 */
#include "settings/OptionsDlg.h"

#include "platform/DataExchange.h"
#include "platform/MessageBox.h"
#include "platform/WindowsConstants.h"
#include "resources/OptionsDialogTemplate.h"

namespace {

// One strength level. The preset item whose text begins with `level` sets the randomness (percent)
// and the search time (milliseconds).
struct LevelPreset {
    char level;  // the digit that begins the item's text
    int32_t randomness;
    int32_t maxSearchTime;
};

constexpr LevelPreset kLevelPresets[] = {
    {'1', 70, 3000},
    {'2', 20, 5000},
    {'3', 0, 10000},
};

// Pairs every value the window shows with its setting; the flags are 0 or 1 here.
template <class Options, class SettingsRecord, class Exchange>
void ExchangeOptions(Options& options, SettingsRecord& settings, Exchange exchange) {
    // Each call pairs a member with its setting, member first. The two lambdas in LoadSettings and
    // StoreSettings copy one way or the other, so a pair added here is read and written alike.
    exchange(options.topIsComputer, settings.topPlayer);
    exchange(options.bottomIsComputer, settings.bottomPlayer);
    exchange(options.randomness, settings.randomness);
    exchange(options.switchFirstOnNew, settings.switchFirstOnNew);
    exchange(options.maxSearchTime, settings.maxSearchTime);
    exchange(options.animate, settings.animate);
    exchange(options.animationDelay, settings.animationDelay);
    exchange(options.autoAdjust, settings.autoAdjust);
    exchange(options.takeStealer, settings.takeStealer);
    exchange(options.skipOpponent, settings.skipOpponent);
}

const char kTwoComputersWarning[] =
    "Just to warn you... \n\nWhen both players are computers, \nthe program may not respond "
    "until they finish the game.";

}  // namespace

// Clicks on the plain check boxes and edits in the text fields only pull the controls into the
// members, so those members follow every change. The preset list acts only when a choice is
// confirmed (SelEndOk).
const MessageMapEntry<COptionsDlg> COptionsDlg::messageMap[] = {
    {kIdcLoadDefaults, Notification::Clicked, [](COptionsDlg& d) { d.OnLoadDefaults(); }},
    {kIdcTopComputer, Notification::Clicked, [](COptionsDlg& d) { d.OnTopComputer(); }},
    {kIdcTopHuman, Notification::Clicked, [](COptionsDlg& d) { d.OnTopHuman(); }},
    {kIdcBottomComputer, Notification::Clicked, [](COptionsDlg& d) { d.OnBottomComputer(); }},
    {kIdcBottomHuman, Notification::Clicked, [](COptionsDlg& d) { d.OnBottomHuman(); }},
    {kIdcLevelPresets, Notification::SelEndOk, [](COptionsDlg& d) { d.OnLevelPreset(); }},
    {kIdcAnimate, Notification::Clicked, [](COptionsDlg& d) { d.OnAnimateClicked(); }},
    {kIdcSwitchFirst, Notification::Clicked, [](COptionsDlg& d) { d.OnControlChanged(); }},
    {kIdcTakeStealer, Notification::Clicked, [](COptionsDlg& d) { d.OnControlChanged(); }},
    {kIdcSkipOpponent, Notification::Clicked, [](COptionsDlg& d) { d.OnControlChanged(); }},
    {kIdcDelayEdit, Notification::EditChange, [](COptionsDlg& d) { d.OnControlChanged(); }},
    {kIdcRandomnessEdit, Notification::EditChange, [](COptionsDlg& d) { d.OnControlChanged(); }},
    {kIdcTimeEdit, Notification::EditChange, [](COptionsDlg& d) { d.OnControlChanged(); }},
    {kIdcAutoAdjust, Notification::Clicked, [](COptionsDlg& d) { d.OnAutoAdjustClicked(); }},
};

COptionsDlg::COptionsDlg(CDialog* parent) : CDialog(OptionsDialogTemplate(), parent) {}

void COptionsDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, kIdcRandomnessEdit, randomnessEdit);
    DDX_Control(dx, kIdcTimeEdit, timeEdit);
    DDX_Control(dx, kIdcSwitchFirst, switchFirstCheck);
    DDX_Control(dx, kIdcAnimate, animateCheck);
    DDX_Control(dx, kIdcDelayEdit, delayEdit);
    DDX_Control(dx, kIdcLevelPresets, presetCombo);
    DDX_Text(dx, kIdcRandomnessEdit, randomness);
    DDX_Check(dx, kIdcSwitchFirst, switchFirstOnNew);
    DDX_Text(dx, kIdcTimeEdit, maxSearchTime);
    DDX_Check(dx, kIdcAnimate, animate);
    DDX_Text(dx, kIdcDelayEdit, animationDelay);
    DDX_Check(dx, kIdcAutoAdjust, autoAdjust);
    DDX_Check(dx, kIdcTakeStealer, takeStealer);
    DDX_Check(dx, kIdcSkipOpponent, skipOpponent);
}

bool COptionsDlg::OnCommand(int id, Notification code) {
    // An id or code that the map does not handle falls through to CDialog's own handling.
    return DispatchCommand(*this, messageMap, id, code) || CDialog::OnCommand(id, code);
}

void COptionsDlg::OnShowWindow(bool show) {
    CDialog::OnShowWindow(show);
    // Any non-zero kind goes to the computer handler, which then stores exactly 1. When both
    // loaded kinds are computers, the bottom handler brings up the warning as the window shows.
    if (topIsComputer != 0) {
        OnTopComputer();
    } else {
        OnTopHuman();
    }
    if (bottomIsComputer != 0) {
        OnBottomComputer();
    } else {
        OnBottomHuman();
    }
    OnAutoAdjustClicked();
    OnAnimateClicked();
}

void COptionsDlg::SelectRadio(int selected, int cleared) {
    if (CButton* button = GetDlgItemAs<CButton>(selected)) button->SetCheck(BST_CHECKED);
    if (CButton* button = GetDlgItemAs<CButton>(cleared)) button->SetCheck(BST_UNCHECKED);
}

void COptionsDlg::WarnOfTwoComputers() {
    ShowMessageBox(kTwoComputersWarning, QMessageBox::Ok);
    // The handlers below check this flag, so the warning comes up at most once while it stays set.
    warningShown = true;
}

void COptionsDlg::OnTopComputer() {
    topIsComputer = 1;
    SelectRadio(kIdcTopComputer, kIdcTopHuman);
    // Warns when this click leaves both sides as computers.
    if (bottomIsComputer == 1 && !warningShown) WarnOfTwoComputers();
}

void COptionsDlg::OnTopHuman() {
    topIsComputer = 0;
    SelectRadio(kIdcTopHuman, kIdcTopComputer);
}

void COptionsDlg::OnBottomComputer() {
    bottomIsComputer = 1;
    SelectRadio(kIdcBottomComputer, kIdcBottomHuman);
    if (topIsComputer == 1 && !warningShown) WarnOfTwoComputers();
}

void COptionsDlg::OnBottomHuman() {
    bottomIsComputer = 0;
    SelectRadio(kIdcBottomHuman, kIdcBottomComputer);
}

void COptionsDlg::OnAutoAdjustClicked() {
    // Reads the check box into autoAdjust before testing it. With auto adjust on, the preset list
    // and both strength edits are disabled.
    UpdateData(true);
    const bool manualStrength = autoAdjust == 0;
    presetCombo.EnableWindow(manualStrength);
    timeEdit.EnableWindow(manualStrength);
    randomnessEdit.EnableWindow(manualStrength);
}

void COptionsDlg::OnAnimateClicked() {
    UpdateData(true);
    delayEdit.EnableWindow(animate != 0);
}

void COptionsDlg::OnControlChanged() {
    UpdateData(true);
}

void COptionsDlg::OnLevelPreset() {
    // A negative index means that no item is chosen.
    const int index = presetCombo.GetCurSel();
    if (index < 0) return;
    const std::string text = presetCombo.GetLBText(index);
    for (const LevelPreset& preset : kLevelPresets) {
        // Only the first character of the item is matched. An item starting with '2' gives
        // randomness 20 and time 5000, and UpdateData(false) then shows both in the edits. Text
        // that matches no level changes nothing.
        if (!text.empty() && text.front() == preset.level) {
            randomness = preset.randomness;
            maxSearchTime = preset.maxSearchTime;
            UpdateData(false);
            return;
        }
    }
}

void COptionsDlg::LoadSettings(const Settings& settings) {
    // The cast converts each setting to the member's type, so the bool takeStealer and
    // skipOpponent become 0 or 1.
    ExchangeOptions(*this, settings, [](auto& value, const auto& setting) {
        value = static_cast<std::remove_reference_t<decltype(value)>>(setting);
    });
}

void COptionsDlg::StoreSettings(Settings& settings) const {
    ExchangeOptions(*this, settings, [](const auto& value, auto& setting) {
        // Going back, a member flag cast to a bool setting turns any non-zero value into true.
        setting = static_cast<std::remove_reference_t<decltype(setting)>>(value);
    });
}

// Everything but the animation switch; the players through their radio buttons.
void COptionsDlg::OnLoadDefaults() {
    // LoadSettings overwrites animate, and the radio handlers could warn. This method puts back
    // both animate and warningShown afterwards.
    const bool warned = warningShown;
    const int32_t keptAnimate = animate;
    const Settings defaults;
    LoadSettings(defaults);
    animate = keptAnimate;
    warningShown = true;  // the defaults' two players must not bring the warning
    // The radio handlers check the buttons as well as setting the kind, which the data exchange
    // would not do.
    defaults.topPlayer != Player::Human ? OnTopComputer() : OnTopHuman();
    defaults.bottomPlayer != Player::Human ? OnBottomComputer() : OnBottomHuman();
    warningShown = warned;
    // Writes the loaded values into the edits and check boxes.
    UpdateData(false);
}
