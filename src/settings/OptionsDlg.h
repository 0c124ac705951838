#pragma once

#include <cstdint>

#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/MessageMap.h"
#include "settings/Settings.h"

// The options window. It works on copies of the program's settings that its opener fills in
// before DoModal and reads back only when it ends with IDOK.
class COptionsDlg : public CDialog {
  public:
    explicit COptionsDlg(CDialog* parent = nullptr);

    // Player kinds: 0 human, 1 computer (any non-zero value shows as computer). Only the radio
    // handlers change them; the data exchange leaves them alone.
    int32_t topIsComputer = 0;
    int32_t bottomIsComputer = 0;
    bool warningShown = false;  // the two-computers warning came up during this opening

    CEdit randomnessEdit;
    CEdit timeEdit;
    CButton switchFirstCheck;
    CButton animateCheck;
    CEdit delayEdit;
    CComboBox presetCombo;

    int32_t randomness = 0;  // percent
    int32_t switchFirstOnNew = 0;
    int32_t maxSearchTime = 0;  // milliseconds
    int32_t animate = 0;
    int32_t animationDelay = 0;  // milliseconds
    int32_t autoAdjust = 0;
    int32_t takeStealer = 0;
    int32_t skipOpponent = 0;

    // Takes the values of the settings the window shows, or gives them back; the others are
    // left alone.
    void LoadSettings(const Settings& settings);
    void StoreSettings(Settings& settings) const;

    void DoDataExchange(CDataExchange* dx) override;
    bool OnCommand(int id, Notification code) override;
    void OnShowWindow(bool show) override;

    void OnTopComputer();
    void OnTopHuman();
    void OnBottomComputer();
    void OnBottomHuman();
    void OnAutoAdjustClicked();
    void OnAnimateClicked();
    void OnControlChanged();
    void OnLevelPreset();
    void OnLoadDefaults();

  private:
    static const MessageMapEntry<COptionsDlg> messageMap[];

    // Checks `selected` and clears `cleared`; a button that is not there is skipped.
    void SelectRadio(int selected, int cleared);
    void WarnOfTwoComputers();
};
