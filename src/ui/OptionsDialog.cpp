#include "ui/OptionsDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <initializer_list>
#include <string_view>

#include "platform/MessageBox.h"
#include "record/SettingsTable.h"
#include "resources/OptionsDialogTemplate.h"
#include "ui/DialogKeys.h"
#include "ui/NumberFieldAccessible.h"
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
// Each is shown in a check box or in a number field.
struct ShownSetting {
    QCheckBox* OptionsDialogControls::*box;
    QLineEdit* OptionsDialogControls::*field;
    std::string_view key;
};

using C = OptionsDialogControls;

constexpr ShownSetting kShownSettings[] = {
    {nullptr, &C::randomnessEdit, "randomness"}, {&C::switchFirst, nullptr, "switchFirstOnNew"},
    {nullptr, &C::timeEdit, "maxSearchTime"},    {&C::animate, nullptr, "animate?"},
    {nullptr, &C::delayEdit, "animationDelay"},  {&C::autoAdjust, nullptr, "autoAdjust"},
    {&C::takeStealer, nullptr, "takeStealer"},   {&C::skipOpponent, nullptr, "skipOpponent"},
};

constexpr const char* kTwoComputersWarning =
    QT_TRANSLATE_NOOP("OptionsDialog",
                      "Just to warn you... \n\nWhen both players are computers, \nthe program "
                      "may not respond until they finish the game.");
constexpr const char* kNotANumber = QT_TRANSLATE_NOOP("OptionsDialog", "Please enter an integer.");

std::string Translate(const char* text) {
    return OptionsDialog::tr(text).toStdString();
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
      controls_(PlaceTemplate<OptionsDialogControls>(
          this, TranslatedTemplate(OptionsDialogTemplate(), staticMetaObject.className()))),
      topPlayer_(
          GroupPlayer(this, tr("Top player, %1"), controls_.topHuman, controls_.topComputer)),
      bottomPlayer_(GroupPlayer(this, tr("Bottom player, %1"), controls_.bottomHuman,
                                controls_.bottomComputer)) {
    PrepareNumberFields();
    ShowValues();
    controls_.FocusFirstTabStop();
    ConnectControls();
}

// The randomness field does not scroll sideways: it takes only as many digits as it shows.
void OptionsDialog::PrepareNumberFields() {
    for (QLineEdit* edit : {controls_.delayEdit, controls_.timeEdit, controls_.randomnessEdit}) {
        edit->setValidator(new NumberFieldValidator(edit, edit == controls_.randomnessEdit));
        MakeNumberFieldAccessible(edit);
    }
}

void OptionsDialog::ConnectControls() {
    connect(topPlayer_, &QButtonGroup::idClicked, this,
            [this](int id) { SetTopPlayer(static_cast<Player>(id)); });
    connect(bottomPlayer_, &QButtonGroup::idClicked, this,
            [this](int id) { SetBottomPlayer(static_cast<Player>(id)); });
    connect(controls_.autoAdjust, &QCheckBox::clicked, this, &OptionsDialog::AutoAdjustClicked);
    connect(controls_.animate, &QCheckBox::clicked, this, &OptionsDialog::AnimateClicked);
    for (QCheckBox* box : {controls_.switchFirst, controls_.takeStealer, controls_.skipOpponent}) {
        connect(box, &QCheckBox::clicked, this, &OptionsDialog::ReadControls);
    }
    // Every keystroke is read at once, so the settings follow the fields at all times.
    for (QLineEdit* edit : {controls_.delayEdit, controls_.randomnessEdit, controls_.timeEdit}) {
        connect(edit, &QLineEdit::textChanged, this, [this] {
            if (!showingValues_) ReadControls();
        });
    }
    connect(controls_.levelPresets, &QComboBox::activated, this, &OptionsDialog::LevelChosen);
    connect(controls_.loadDefaults, &QPushButton::clicked, this, &OptionsDialog::LoadDefaults);
    connect(controls_.ok, &QPushButton::clicked, this, &OptionsDialog::accept);
    connect(controls_.cancel, &QPushButton::clicked, this, &OptionsDialog::reject);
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
    OpenMessageBox(this, Translate(kTwoComputersWarning), QMessageBox::Ok,
                   [](QMessageBox::StandardButton) {});
    warningShown_ = true;
}

// The static labels beside the strength controls stay as they are.
void OptionsDialog::AutoAdjustClicked() {
    ReadControls();
    const bool manualStrength = !settings_.autoAdjust;
    for (QWidget* control : std::initializer_list<QWidget*>{
             controls_.levelPresets, controls_.timeEdit, controls_.randomnessEdit}) {
        control->setEnabled(manualStrength);
    }
}

void OptionsDialog::AnimateClicked() {
    ReadControls();
    controls_.delayEdit->setEnabled(settings_.animate != 0);
}

// The list is sorted; the level comes from the text of the item chosen.
void OptionsDialog::LevelChosen(int index) {
    const QString item = controls_.levelPresets->itemText(index);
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
        if (shown.box == &C::animate) continue;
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
        if (shown.box != nullptr) {
            SetSettingValue(settings_, row, (controls_.*shown.box)->isChecked() ? 1 : 0);
            continue;
        }
        QLineEdit* edit = controls_.*shown.field;
        bool isNumber = false;
        const int32_t value = edit->text().toInt(&isNumber);
        if (!isNumber) {
            OpenMessageBox(this, Translate(kNotANumber), QMessageBox::Ok,
                           [edit](QMessageBox::StandardButton) {
                               edit->setFocus(Qt::OtherFocusReason);
                               edit->selectAll();  // ready to be typed over
                           });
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
        if (shown.box != nullptr) {
            (controls_.*shown.box)->setChecked(value != 0);
        } else {
            (controls_.*shown.field)->setText(QString::number(value));
        }
    }
    showingValues_ = false;
}
