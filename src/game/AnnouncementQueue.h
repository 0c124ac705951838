#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The texts waiting to be told to a screen reader, handed on one utterance at a time. A screen
// reader given a new text while it speaks cuts the old one off, and Orca drops or merges events
// that come close together: an utterance goes out no sooner than the one before can have been
// spoken, and every text that came meanwhile goes out in the next, each once and in order.
// Times are milliseconds on any clock that does not go back.
class AnnouncementQueue {
  public:
    // A screen reader at its usual rate speaks about fifteen characters a second, numbers read
    // as words longer.
    static constexpr int64_t kUsualPace = 70;

    void Add(const std::string& text);
    // The texts due at `now`, joined into one utterance, or empty when nothing is due.
    std::string TakeDue(int64_t now);
    // When the next utterance is due, or -1 while nothing waits.
    int64_t NextDue() const;
    // When the last utterance will have been said.
    int64_t QuietFrom() const { return quietFrom_; }
    // Nothing goes out before `until`: the screen reader is busy with something else.
    void Hold(int64_t until);
    // A key stops the screen reader's speech: what waits may go out at once.
    void SpeechStopped(int64_t now);
    // Everything waiting is dropped.
    void Clear();

    // How fast the listener's screen reader speaks, in milliseconds a character.
    void SetPace(int64_t millisecondsPerCharacter) { pace_ = millisecondsPerCharacter; }
    // How long the screen reader takes to say `text`, at the most.
    int64_t SpeakingTime(const std::string& text) const;

  private:
    std::vector<std::string> waiting_;
    int64_t pace_ = kUsualPace;
    int64_t quietFrom_ = 0;  // when the last utterance will have been said
};
