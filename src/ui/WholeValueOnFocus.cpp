/*
 * Attaches a filter, owned by the field, that lets each focus-in reach the field first and then
 * reverses a whole-text selection.
 */
#include "ui/WholeValueOnFocus.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>

namespace {

class CaretAtSelectionStart : public QObject {
  public:
    explicit CaretAtSelectionStart(QLineEdit* field) : QObject(field), field_(field) {
        field->installEventFilter(this);
    }

  protected:
    // The field takes the focus as it would, and the caret moves before anyone reads it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != field_ || event->type() != QEvent::FocusIn) return false;
        field_->removeEventFilter(this);
        // The filter is taken off while the event is resent, so it does not catch its own
        // delivery. The field's own handling makes the selection that is then reversed.
        QCoreApplication::sendEvent(field_, event);
        field_->installEventFilter(this);
        const auto length = static_cast<int>(field_->text().size());
        if (length > 0 && field_->selectedText() == field_->text())
            field_->setSelection(length, -length);
        return true;
    }

  private:
    QLineEdit* field_;
};

}  // namespace

void ReadWholeValueOnFocus(QLineEdit* field) {
    new CaretAtSelectionStart(field);
}
