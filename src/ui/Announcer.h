#pragma once

#include <QString>
#include <QWidget>

// Tells screen readers a short text, such as what a move did, without taking the person's focus
// and without showing anything on screen.
//
// Qt before 6.8 has no announcement event, and the AT-SPI bridge sends nothing for an alert.
// What Orca speaks unasked is a notification that appears: this is an empty, zero-sized status
// bar whose one notification is shown anew, named with the text, for each announcement. Inside
// a status bar Orca reads the notification's name alone, without the word "notification".
// Built against Qt 6.8 or later, the window's own announcement event carries the text.
class Announcer : public QWidget {
  public:
    explicit Announcer(QWidget* window);

    void Say(const QString& text);
    // The last text is taken back, so that nothing said before can be read out as news later.
    void Clear();
    QString LastText() const;

  private:
    QWidget* notice_;
};
