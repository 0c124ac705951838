/*
 * Collects texts and releases them together as one utterance once the previous one can have been
 * spoken. quietFrom_ is the deadline they share: TakeDue moves it past each utterance, Hold can
 * only push it later, and SpeechStopped can only pull it earlier.
 */
#include "game/AnnouncementQueue.h"

#include <algorithm>

namespace {

// The pause between two utterances, as long as a few characters take.
constexpr int64_t kPauseInCharacters = 4;

}  // namespace

void AnnouncementQueue::Add(const std::string& text) {
    if (!text.empty()) waiting_.push_back(text);
}

std::string AnnouncementQueue::TakeDue(int64_t now) {
    if (waiting_.empty() || now < quietFrom_) return {};
    std::string utterance;
    // Texts are joined with single spaces in the order they came; Add keeps empty texts out, so no
    // doubled spaces arise.
    for (const std::string& text : waiting_) utterance += (utterance.empty() ? "" : " ") + text;
    waiting_.clear();
    quietFrom_ = now + SpeakingTime(utterance);
    return utterance;
}

int64_t AnnouncementQueue::NextDue() const {
    return waiting_.empty() ? -1 : quietFrom_;
}

void AnnouncementQueue::Hold(int64_t until) {
    quietFrom_ = std::max(quietFrom_, until);
}

void AnnouncementQueue::SpeechStopped(int64_t now) {
    quietFrom_ = std::min(quietFrom_, now);
}

void AnnouncementQueue::Clear() {
    waiting_.clear();
}

int64_t AnnouncementQueue::SpeakingTime(const std::string& text) const {
    // At the usual pace of 70, a 10-character utterance gives 70 * (4 + 10) = 980 milliseconds.
    return pace_ * (kPauseInCharacters + static_cast<int64_t>(text.size()));
}
