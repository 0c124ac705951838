#include "platform/EditValidator.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

constexpr int kCursorMargin = 2;  // the blank a line edit keeps on each side of its text

}  // namespace

EditValidator::EditValidator(QLineEdit* edit, bool digitsOnly, bool scrollsSideways)
    : QValidator(edit), edit_(edit), digitsOnly_(digitsOnly), scrollsSideways_(scrollsSideways) {}

QValidator::State EditValidator::validate(QString& input, int&) const {
    if (digitsOnly_) {
        for (const QChar c : input) {
            if (c < u'0' || c > u'9') return Invalid;
        }
    }
    if (!scrollsSideways_ && !Fits(input)) return Invalid;
    return Acceptable;
}

// The room for text is the edit's contents less the frame and the margins the style draws.
bool EditValidator::Fits(const QString& text) const {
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
