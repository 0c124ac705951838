#pragma once

#include <deque>
#include <string>

// Answers message boxes from a script while it lives. Each box must be the next one scripted,
// with the same text and type; any other box fails the test and is answered with Cancel, and
// boxes scripted but never shown fail it when the script ends.
class ScriptedMessageBoxes {
  public:
    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes();
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    ScriptedMessageBoxes& Expect(const std::string& text, unsigned type, int answer);
    int Shown() const { return shown_; }
    bool Done() const { return script_.empty(); }

  private:
    struct Box {
        std::string text;
        unsigned type;
        int answer;
    };

    int Answer(const std::string& text, unsigned type);

    std::deque<Box> script_;
    int shown_ = 0;
};
