#include "ui/OptionsDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <string_view>

#include "platform/MessageBox.h"
#include "resources/OptionsDialogTemplate.h"
#include "settings/SettingsTable.h"
#include "ui/DialogKeys.h"
#include "ui/NumberFieldValidator.h"
#include "ui/TranslatedTemplate.h"

namespace {

struct LevelPreset {
    QChar level;  // the digit that begins the item's text
    int32_t randomness;
    int32_t maxSearchTime;
};

constexpr LevelPreset kLevelPresets[] = {
    {u'1', 70, 3000},
    {u'2', 20, 5000},
    {u'3', 0, 10000},
};

// The settings the window shows, each in its control, in the order they are read: a number
// field that holds no number stops the reading there.
struct ShownSetting {
    int controlId;
    std::string_view key;
};

constexpr ShownSetting kShownSettings[] = {
    {kIdcRandomnessEdit, "randomness"}, {kIdcSwitchFirst, "switchFirstOnNew"},
    {kIdcTimeEdit, "maxSearchTime"},    {kIdcAnimate, "animate?"},
    {kIdcDelayEdit, "animationDelay"},  {kIdcAutoAdjust, "autoAdjust"},
    {kIdcTakeStealer, "takeStealer"},   {kIdcSkipOpponent, "skipOpponent"},
};

constexpr const char* kTwoComputersWarning =
    QT_TRANSLATE_NOOP("OptionsDialog",
                      "Just to warn you... \n\nWhen both players are computers, \nthe program "
                      "may not respond until they finish the game.");
constexpr const char* kNotANumber = QT_TRANSLATE_NOOP("OptionsDialog", "Please enter an integer.");

std::string Translate(const char* text) {
    return QCoreApplication::translate("OptionsDialog", text).toStdString();
}

// A kind that is neither counts as the computer here, as the window shows it.
Player ShownKind(Player player) {
    return player == Player::Human ? Player::Human : Player::Computer;
}

// The group is exclusive: checking one button clears the other.
void ShowPlayer(QButtonGroup* group, Player player) {
    group->button(static_cast<int>(player))->setChecked(true);
}

// Exclusive, so a click on the button already chosen leaves it chosen, and the arrow keys move
// between the two. Both sides' buttons read "Human" and "Computer": screen readers hear whose,
// from `side`, "Top player, %1" or "Bottom player, %1".
QButtonGroup* GroupPlayer(QWidget* dialog, const QString& side, QAbstractButton* human,
                          QAbstractButton* computer) {
    human->setAccessibleName(side.arg(human->text()));
    computer->setAccessibleName(side.arg(computer->text()));
    auto* group = new QButtonGroup(dialog);
    group->setExclusive(true);
    group->addButton(human, static_cast<int>(Player::Human));
    group->addButton(computer, static_cast<int>(Player::Computer));
    return group;
}

}  // namespace

OptionsDialog::OptionsDialog(const Settings& settings, QWidget* parent)
    : QDialog(parent),
      settings_(settings),
      controls_(PlaceTemplate(this, TranslatedTemplate(OptionsDialogTemplate(), "OptionsDialog"))),
      topPlayer_(GroupPlayer(this, QCoreApplication::translate("OptionsDialog", "Top player, %1"),
                             controls_.Get<QRadioButton>(kIdcTopHuman),
                             controls_.Get<QRadioButton>(kIdcTopComputer))),
      bottomPlayer_(GroupPlayer(this,
                                QCoreApplication::translate("OptionsDialog", "Bottom player, %1"),
                                controls_.Get<QRadioButton>(kIdcBottomHuman),
                                controls_.Get<QRadioButton>(kIdcBottomComputer))) {
    ValidateNumberFields();
    ShowValues();
    controls_.FocusFirstTabStop();
    ConnectControls();
}

// The randomness field does not scroll sideways: it takes only as many digits as it shows.
void OptionsDialog::ValidateNumberFields() {
    for (const int id : {kIdcDelayEdit, kIdcTimeEdit, kIdcRandomnessEdit}) {
        auto* edit = controls_.Get<QLineEdit>(id);
        edit->setValidator(new NumberFieldValidator(edit, id == kIdcRandomnessEdit));
    }
}

void OptionsDialog::ConnectControls() {
    connect(topPlayer_, &QButtonGroup::idClicked, this,
            [this](int id) { SetTopPlayer(static_cast<Player>(id)); });
    connect(bottomPlayer_, &QButtonGroup::idClicked, this,
            [this](int id) { SetBottomPlayer(static_cast<Player>(id)); });
    connect(controls_.Get<QCheckBox>(kIdcAutoAdjust), &QCheckBox::clicked, this,
            &OptionsDialog::AutoAdjustClicked);
    connect(controls_.Get<QCheckBox>(kIdcAnimate), &QCheckBox::clicked, this,
            &OptionsDialog::AnimateClicked);
    for (const int id : {kIdcSwitchFirst, kIdcTakeStealer, kIdcSkipOpponent}) {
        connect(controls_.Get<QCheckBox>(id), &QCheckBox::clicked, this,
                &OptionsDialog::ReadControls);
    }
    // Every keystroke is read at once, so the settings follow the fields at all times.
    for (const int id : {kIdcDelayEdit, kIdcRandomnessEdit, kIdcTimeEdit}) {
        connect(controls_.Get<QLineEdit>(id), &QLineEdit::textChanged, this, [this] {
            if (!showingValues_) ReadControls();
        });
    }
    connect(controls_.Get<QComboBox>(kIdcLevelPresets), &QComboBox::activated, this,
            &OptionsDialog::LevelChosen);
    connect(controls_.Get<QPushButton>(kIdcLoadDefaults), &QPushButton::clicked, this,
            &OptionsDialog::LoadDefaults);
    connect(controls_.Get<QPushButton>(kIdOk), &QPushButton::clicked, this, &OptionsDialog::accept);
    connect(controls_.Get<QPushButton>(kIdCancel), &QPushButton::clicked, this,
            &OptionsDialog::reject);
}

// The players and the enabled states follow the settings whenever the window is shown; with
// two computers the warning comes as the window opens.
void OptionsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    SetTopPlayer(ShownKind(settings_.topPlayer));
    SetBottomPlayer(ShownKind(settings_.bottomPlayer));
    AutoAdjustClicked();
    AnimateClicked();
}

void OptionsDialog::keyPressEvent(QKeyEvent* event) {
    if (!HandleDialogKey(this, event)) QDialog::keyPressEvent(event);
}

void OptionsDialog::accept() {
    if (ReadControls()) QDialog::accept();
}

void OptionsDialog::SetTopPlayer(Player player) {
    settings_.topPlayer = player;
    ShowPlayer(topPlayer_, player);
    if (player == Player::Computer) WarnOfTwoComputersOnce();
}

void OptionsDialog::SetBottomPlayer(Player player) {
    settings_.bottomPlayer = player;
    ShowPlayer(bottomPlayer_, player);
    if (player == Player::Computer) WarnOfTwoComputersOnce();
}

void OptionsDialog::WarnOfTwoComputersOnce() {
    const bool twoComputers =
        settings_.topPlayer == Player::Computer && settings_.bottomPlayer == Player::Computer;
    if (!twoComputers || warningShown_) return;
    ShowMessageBox(Translate(kTwoComputersWarning), QMessageBox::Ok);
    warningShown_ = true;
}

// The static labels beside the strength controls stay as they are.
void OptionsDialog::AutoAdjustClicked() {
    ReadControls();
    const bool manualStrength = !settings_.autoAdjust;
    for (const int id : {kIdcLevelPresets, kIdcTimeEdit, kIdcRandomnessEdit}) {
        controls_.Get(id)->setEnabled(manualStrength);
    }
}

void OptionsDialog::AnimateClicked() {
    ReadControls();
    controls_.Get(kIdcDelayEdit)->setEnabled(settings_.animate != 0);
}

// The list is sorted; the level comes from the text of the item chosen.
void OptionsDialog::LevelChosen(int index) {
    const QString item = controls_.Get<QComboBox>(kIdcLevelPresets)->itemText(index);
    for (const LevelPreset& preset : kLevelPresets) {
        if (item.startsWith(preset.level)) {
            settings_.randomness = preset.randomness;
            settings_.maxSearchTime = preset.maxSearchTime;
            ShowValues();
            return;
        }
    }
}

// Everything the window shows but the animation switch, and no enabled state changes. The
// warning never comes here, yet one not shown so far can still come later in this opening.
void OptionsDialog::LoadDefaults() {
    const Settings defaults;
    for (const ShownSetting& shown : kShownSettings) {
        if (shown.controlId == kIdcAnimate) continue;
        const SettingRow& row = *FindSetting(shown.key);
        SetSettingValue(settings_, row, row.defaultValue);
    }
    const bool warned = warningShown_;
    warningShown_ = true;
    SetTopPlayer(defaults.topPlayer);
    SetBottomPlayer(defaults.bottomPlayer);
    warningShown_ = warned;
    ShowValues();
}

bool OptionsDialog::ReadControls() {
    for (const ShownSetting& shown : kShownSettings) {
        const SettingRow& row = *FindSetting(shown.key);
        if (auto* box = controls_.Get<QCheckBox>(shown.controlId)) {
            SetSettingValue(settings_, row, box->isChecked() ? 1 : 0);
            continue;
        }
        auto* edit = controls_.Get<QLineEdit>(shown.controlId);
        bool isNumber = false;
        const int32_t value = edit->text().toInt(&isNumber);
        if (!isNumber) {
            ShowMessageBox(Translate(kNotANumber), QMessageBox::Ok);
            edit->setFocus(Qt::OtherFocusReason);
            edit->selectAll();  // ready to be typed over
            return false;
        }
        SetSettingValue(settings_, row, value);
    }
    return true;
}

void OptionsDialog::ShowValues() {
    showingValues_ = true;
    for (const ShownSetting& shown : kShownSettings) {
        const int32_t value = SettingValue(settings_, *FindSetting(shown.key));
        if (auto* box = controls_.Get<QCheckBox>(shown.controlId)) {
            box->setChecked(value != 0);
        } else {
            controls_.Get<QLineEdit>(shown.controlId)->setText(QString::number(value));
        }
    }
    showingValues_ = false;
}
