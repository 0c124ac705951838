#include "ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include "platform/MessageBox.h"
#include "platform/WindowsConstants.h"

ScriptedMessageBoxes::ScriptedMessageBoxes() {
    SetMessageBoxHandlerForTesting(
        [this](const std::string& text, unsigned type) { return Answer(text, type); });
}

ScriptedMessageBoxes::~ScriptedMessageBoxes() {
    SetMessageBoxHandlerForTesting(nullptr);
    for (const Box& box : script_) ADD_FAILURE() << "message box never shown: " << box.text;
}

ScriptedMessageBoxes& ScriptedMessageBoxes::Expect(const std::string& text, unsigned type,
                                                   int answer) {
    script_.push_back({text, type, answer});
    return *this;
}

int ScriptedMessageBoxes::Answer(const std::string& text, unsigned type) {
    ++shown_;
    if (script_.empty()) {
        ADD_FAILURE() << "unexpected message box: " << text;
        return IDCANCEL;
    }
    const Box box = script_.front();
    script_.pop_front();
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.type, type) << text;
    return box.answer;
}
