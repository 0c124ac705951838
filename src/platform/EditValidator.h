#pragma once

#include <QValidator>

class QLineEdit;

// What an edit control accepts from typing: only digits when `digitsOnly`, and, for an edit
// that does not scroll sideways, only as much text as its width shows.
class EditValidator : public QValidator {
  public:
    EditValidator(QLineEdit* edit, bool digitsOnly, bool scrollsSideways);

    State validate(QString& input, int& position) const override;

  private:
    bool Fits(const QString& text) const;

    QLineEdit* edit_;
    bool digitsOnly_;
    bool scrollsSideways_;
};
