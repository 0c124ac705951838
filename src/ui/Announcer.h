#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "game/AnnouncementQueue.h"

// Tells screen readers a short text, such as what a move did, without taking the person's focus
// and without showing anything on screen.
//
// Qt before 6.8 has no announcement event, and the AT-SPI bridge sends nothing for an alert.
// What Orca speaks unasked is a notification that appears: this is an empty, zero-sized status
// bar holding notifications that are named and shown in turn, one an utterance. Inside a status
// bar Orca reads the notification's name alone, without the word "notification". Orca reads the
// name when it comes to the event, and takes a later event of the same object for the same
// change: one object shown again and renamed would be read twice with its last name, its earlier
// texts lost. The texts are paced by an AnnouncementQueue. Built against Qt 6.8 or later, the
// window's own announcement event carries the text.
class Announcer : public QWidget {
  public:
    explicit Announcer(QWidget* window);

    // Queues `text`; it is told as soon as the screen reader can have said what went before.
    void Say(const QString& text);
    // What waits is dropped and the last texts are taken back, so that nothing said before can
    // be read out as news later.
    void Clear();
    // The last text queued.
    QString LastText() const;
    // True while a text waits to be told.
    bool Waiting() const;
    // Runs `then` once every text queued so far has been told and can have been said, or a key
    // stopped the speech (at once without a screen reader listening). Orca drops what a program
    // shows while events crowd in behind it, so whatever changes the window a lot, such as the
    // next move, waits for this.
    void WhenSaid(std::function<void()> then);
    // For a listener whose screen reader speaks faster or slower than usual.
    void SetPace(int64_t millisecondsPerCharacter);
    // Before a window that a screen reader reads at once, which would cut the speech off: what
    // waits is told, and `then` runs once the time it takes to say has passed (at most a bound,
    // after which what still waits is told at once). The person's input is held back meanwhile,
    // and a key ends the wait. Without a screen reader listening `then` runs at once.
    void AfterSaid(std::function<void()> then);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void TellDue();
    void RunWhenSaid();
    void CheckSaid();
    void EndSpeechWait();
    void Tell(const QString& utterance);
    void HideNotices();

    AnnouncementQueue queue_;
    QElapsedTimer clock_;
    std::function<void()> afterSaid_;  // while the speech is waited for
    std::vector<std::function<void()>> whenSaid_;
    QTimer said_;
    int64_t speechWaitEnd_ = 0;
    QTimer speechWait_;
    QTimer due_;
    QString lastText_;
    // The notifications, taken in turn, each kept until long after Orca has read it.
    std::array<QWidget*, 16> notices_{};
    std::size_t nextNotice_ = 0;
};
