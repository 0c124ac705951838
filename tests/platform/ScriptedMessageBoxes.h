#pragma once

#include <gmock/gmock.h>

#include <QMessageBox>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// Answers message boxes from a script while it lives. Each box must be the next one scripted,
// with the same buttons and a matching text; any other box fails the test and is answered with
// Cancel, and boxes scripted but never shown fail it when the script ends.
class ScriptedMessageBoxes {
  public:
    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes();
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    // Hands the answers of the boxes shown so far to their windows, and those of the boxes
    // their answers open in turn; a window gets each answer from the event loop.
    void DeliverAnswers();

    // `whenShown` runs while the box is up, before it is answered.
    ScriptedMessageBoxes& Expect(const std::string& text, QMessageBox::StandardButtons buttons,
                                 QMessageBox::StandardButton answer,
                                 std::function<void()> whenShown = nullptr);
    ScriptedMessageBoxes& ExpectThat(testing::Matcher<const std::string&> text,
                                     QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton answer,
                                     std::function<void()> whenShown = nullptr);

    // The texts of the boxes shown so far, scripted or not.
    const std::vector<std::string>& Shown() const { return shown_; }

  private:
    struct Box {
        testing::Matcher<const std::string&> text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton answer;
        std::function<void()> whenShown;
    };

    QMessageBox::StandardButton Answer(const std::string& text,
                                       QMessageBox::StandardButtons buttons);

    std::deque<Box> script_;
    std::vector<std::string> shown_;
};
