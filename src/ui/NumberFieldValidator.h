#pragma once

#include <QRegularExpressionValidator>

class QLineEdit;

// What a number field takes from typing: the digits 0 to 9 and nothing else, however many, so
// that a number too large for 32 bits still reaches the window's check and its message. A field
// that does not scroll sideways takes only as much as its width shows.
class NumberFieldValidator : public QRegularExpressionValidator {
  public:
    NumberFieldValidator(QLineEdit* edit, bool stopsAtWidth);

    State validate(QString& input, int& position) const override;

  private:
    bool Fits(const QString& text) const;

    QLineEdit* edit_;
    bool stopsAtWidth_;
};
