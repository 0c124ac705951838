#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "resources/MainDialogTemplate.h"
#include "ui/MainWindow.h"

// A main window opened in a folder of its own. Tests that need a settings file write it before
// Open; by default the computer thinks for 10 ms and moves are not animated.
class GameWindowTest : public testing::Test {
  protected:
    static constexpr const char* kQuickSettings = "maxSearchTime 10\nanimate? 0\n";

    void SetUp() override;
    void TearDown() override;

    void WriteSettingsFile(const std::string& text);
    std::string ReadSettingsFile() const;
    bool SettingsFileExists() const;

    // Shows the window; a computer to move begins to think from the event loop.
    MainWindow& Open();
    Game& CurrentGame() { return window->CurrentGame(); }
    // Processes events until the game is idle: no move shown, no computer moving. Fails after
    // `milliseconds` instead of hanging.
    testing::AssertionResult WaitUntilIdle(int milliseconds = 60000);

    void Click(QAbstractButton* button);
    // Pits in pit order: bins 0-5, bottom store, bins 7-12, top store. Shown at once.
    void SetPosition(const std::array<int32_t, kPitCount>& pits, int32_t turn);
    void ChangeSettings(const std::function<void(Settings&)>& change);
    std::vector<int32_t> Moves();

    // The window's control that the template lays out for `member`.
    template <class Widget>
    Widget* Control(Widget* MainDialogControls::*member) const {
        return qobject_cast<Widget*>(ControlWidget(member));
    }
    QPushButton* Button(QPushButton* MainDialogControls::*member) const { return Control(member); }
    QLabel* Label(QLabel* MainDialogControls::*member) const { return Control(member); }
    // The button that the template lays out for `pit`.
    QPushButton* PitControl(int pit) const;
    bool CommandButtonsShown() const;

    std::unique_ptr<MainWindow> window;
    // Runs when a frame of an animated move has been shown for its time, before the next one
    // replaces it, with that time.
    std::function<void(int milliseconds)> onFrame;

  private:
    QWidget* ControlWidget(const ControlSlot& slot) const;

    QTemporaryDir folder_;
    std::string previousFolder_;
    std::unique_ptr<QObject> frameWatcher_;
};
