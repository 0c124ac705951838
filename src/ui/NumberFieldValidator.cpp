#include "ui/NumberFieldValidator.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

constexpr int kCursorMargin = 2;  // the blank a line edit keeps on each side of its text

}  // namespace

NumberFieldValidator::NumberFieldValidator(QLineEdit* edit, bool stopsAtWidth)
    : QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit),
      edit_(edit),
      stopsAtWidth_(stopsAtWidth) {}

QValidator::State NumberFieldValidator::validate(QString& input, int& position) const {
    const State digits = QRegularExpressionValidator::validate(input, position);
    if (digits == Invalid || (stopsAtWidth_ && !Fits(input))) return Invalid;
    return digits;
}

// The room for text is the edit's contents less the frame and the margins the style draws.
bool NumberFieldValidator::Fits(const QString& text) const {
    QStyleOptionFrame option;
    option.initFrom(edit_);
    option.lineWidth = edit_->hasFrame() ? edit_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                                       &option, edit_)
                                         : 0;
    const QRect room = edit_->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit_);
    const QMargins margins = edit_->textMargins();
    const int width = room.width() - margins.left() - margins.right() - 2 * kCursorMargin;
    return QFontMetrics(edit_->font()).horizontalAdvance(text) <= width;
}
