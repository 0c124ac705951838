#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/GameDlg.h"

// A main window opened in a folder of its own, with every wait counted instead of waited.
// Tests that need a settings file write it before Open; by default the computer thinks for
// 10 ms and moves are not animated.
class GameWindowTest : public testing::Test {
  protected:
    static constexpr const char* kQuickSettings = "maxSearchTime 10\nanimate? 0\n";

    void SetUp() override;
    void TearDown() override;

    void WriteSettingsFile(const std::string& text);
    std::string ReadSettingsFile() const;
    bool SettingsFileExists() const;

    CGameDlg& Open();
    void Click(const CWnd& control);
    // Pits in pit order: bins 0-5, bottom store, bins 7-12, top store.
    void SetPosition(const std::array<int32_t, kPitCount>& pits, int32_t turn);

    std::unique_ptr<CGameDlg> dialog;
    std::vector<int> waits;
    std::function<void(int milliseconds)> onWait;  // runs at each counted wait

  private:
    QTemporaryDir folder_;
    std::string previousFolder_;
};
