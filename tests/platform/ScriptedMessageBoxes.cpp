/*
 * Replaces real message boxes with answers from a queue for as long as the object lives. The
 * constructor installs a handler that routes each box to Answer, which records its text, checks it
 * against the front of the queue and returns the scripted button. Expect and ExpectThat append to
 * the queue. The destructor removes the handler and fails the test for each entry never used.
 */
#include "ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <utility>

#include "platform/MessageBox.h"

ScriptedMessageBoxes::ScriptedMessageBoxes() {
    // The lambda captures `this`, so the object must stay where it is while installed; copying is
    // deleted for that reason.
    SetMessageBoxHandlerForTesting(
        [this](const std::string& text, QMessageBox::StandardButtons buttons) {
            return Answer(text, buttons);
        });
}

ScriptedMessageBoxes::~ScriptedMessageBoxes() {
    // The handler is removed before reporting leftovers, so no box can reach a dying object.
    SetMessageBoxHandlerForTesting(nullptr);
    for (const Box& box : script_) {
        ADD_FAILURE() << "message box never shown: "
                      << testing::DescribeMatcher<const std::string&>(box.text);
    }
}

void ScriptedMessageBoxes::DeliverAnswers() {
    std::size_t shown = 0;
    // An answer delivered from the event loop can open a further box, so events are processed
    // until a pass shows no new box.
    do {
        shown = shown_.size();
        QCoreApplication::processEvents();
    } while (shown_.size() != shown);
}

ScriptedMessageBoxes& ScriptedMessageBoxes::Expect(const std::string& text,
                                                   QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton answer,
                                                   std::function<void()> whenShown) {
    return ExpectThat(testing::Eq(text), buttons, answer, std::move(whenShown));
}

ScriptedMessageBoxes& ScriptedMessageBoxes::ExpectThat(testing::Matcher<const std::string&> text,
                                                       QMessageBox::StandardButtons buttons,
                                                       QMessageBox::StandardButton answer,
                                                       std::function<void()> whenShown) {
    script_.push_back({std::move(text), buttons, answer, std::move(whenShown)});
    return *this;
}

QMessageBox::StandardButton ScriptedMessageBoxes::Answer(const std::string& text,
                                                         QMessageBox::StandardButtons buttons) {
    shown_.push_back(text);
    // An unscripted box fails the test and is answered with Cancel.
    if (script_.empty()) {
        ADD_FAILURE() << "unexpected message box: " << text;
        return QMessageBox::Cancel;
    }
    // Copied before pop_front, which destroys the front entry.
    const Box box = script_.front();
    script_.pop_front();
    EXPECT_THAT(text, box.text);
    EXPECT_EQ(box.buttons, buttons) << text;
    if (box.whenShown) box.whenShown();
    return box.answer;
}
