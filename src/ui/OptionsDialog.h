#pragma once

#include <QDialog>

#include "record/Settings.h"
#include "resources/OptionsDialogTemplate.h"

class QButtonGroup;

// The options window. It works on a copy of the settings it is given; its opener takes
// settings() back only when it ends with Accepted.
class OptionsDialog : public QDialog {
    Q_OBJECT

  public:
    explicit OptionsDialog(const Settings& settings, QWidget* parent = nullptr);

    // The settings given, with the values the window shows replaced by the ones chosen.
    const Settings& settings() const { return settings_; }
    const OptionsDialogControls& controls() const { return controls_; }

    // OK ends the window only when every number field holds a number.
    void accept() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void PrepareNumberFields();
    void ConnectControls();
    void SetTopPlayer(Player player);
    void SetBottomPlayer(Player player);
    void WarnOfTwoComputersOnce();
    void AutoAdjustClicked();
    void AnimateClicked();
    void LevelChosen(int index);
    void LoadDefaults();

    // Takes the values of the controls into the settings, in the window's order; stops at the
    // first number field that holds no 32-bit number, reports it and gives it the focus.
    bool ReadControls();
    // Shows the settings in the controls, without taking them back meanwhile.
    void ShowValues();

    Settings settings_;
    OptionsDialogControls controls_;
    QButtonGroup* topPlayer_;
    QButtonGroup* bottomPlayer_;
    bool warningShown_ = false;  // the two-computers warning came up during this opening
    bool showingValues_ = false;
};
