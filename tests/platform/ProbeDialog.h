#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/Dialog.h"

// Control ids of the probe dialog.
constexpr int kPush = 101;
constexpr int kWideEdit = 102;    // digits only, scrolls sideways
constexpr int kNarrowEdit = 103;  // digits only, text stops at the width
constexpr int kCheck = 104;
constexpr int kRadioA = 105;
constexpr int kRadioB = 106;
constexpr int kCombo = 107;
constexpr int kList = 108;
constexpr int kHiddenLabel = 109;
constexpr int kFlat = 110;
constexpr int kNarrowLabel = 111;  // its text is wider than its template width

// A dialog with one control of every kind, which records what reaches its handlers.
class ProbeDialog : public CDialog {
  public:
    explicit ProbeDialog(CDialog* parent = nullptr);

    static const DialogTemplate& Layout();

    void DoDataExchange(CDataExchange* dx) override;
    bool OnCommand(int id, Notification code) override;
    void OnCancel() override;
    void OnClose() override;
    void OnShowWindow(bool show) override;

    bool exchangeValues = false;  // DoDataExchange carries the three values below
    int32_t wideValue = 0;
    int32_t checkValue = 0;
    int32_t narrowValue = 0;

    std::function<void(int id)> onCommand;  // runs inside OnCommand
    std::vector<std::pair<int, Notification>> commands;
    int cancels = 0;
    int closes = 0;
    int shows = 0;
};
