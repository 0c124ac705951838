/*
 * Gives the tagged number-field line edits an accessible of their own, which answers text,
 * selection, caret and boundary queries straight from the QLineEdit. MakeNumberFieldAccessible
 * installs a factory once, tags the edit with a property and renews its accessible; the factory
 * then builds a NumberFieldAccessible for tagged edits and returns null for everything else.
 * Queries for the text before, at or after an offset all go through Answer, which resolves the
 * special offsets and then asks PieceNear to cut the text via PieceStarts. Text that a screen
 * reader writes goes through SetIfValid, so it must pass the edit's own validator.
 */
#include "ui/NumberFieldAccessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QList>
#include <QTextBoundaryFinder>
#include <QValidator>
#include <QVariant>
#include <algorithm>
#include <optional>

#include "ui/AccessibleRole.h"

namespace {

// The mark the factory looks for; an edit without it gets no accessible from this factory.
constexpr const char* kNumberFieldProperty = "tessaryNumberField";

// What screen readers ask for besides the text's own offsets.
constexpr int kEndOfText = -1;
constexpr int kCaret = -2;

// A half-open range [start, end) of the text; the default -1, -1 means there is no such piece, and
// Answer then returns an empty string.
struct Piece {
    int start = -1;
    int end = -1;
};

// How a QTextBoundaryFinder cuts the text into the pieces of `boundary`. A line edit holds one
// line, so a line, a paragraph and the text without boundaries are all of it: no cut.
std::optional<QTextBoundaryFinder::BoundaryType> FinderType(
    QAccessible::TextBoundaryType boundary) {
    switch (boundary) {
        case QAccessible::CharBoundary:
            return QTextBoundaryFinder::Grapheme;
        case QAccessible::WordBoundary:
            return QTextBoundaryFinder::Word;
        case QAccessible::SentenceBoundary:
            return QTextBoundaryFinder::Sentence;
        default:
            return std::nullopt;
    }
}

// The offsets where the pieces of `text` begin, its length last.
QList<int> PieceStarts(const QString& text, QAccessible::TextBoundaryType boundary) {
    // The list always begins with 0, so empty text gives just {0}, and PieceNear then finds no
    // piece at any shift.
    QList<int> starts{0};
    if (text.isEmpty()) return starts;
    const std::optional<QTextBoundaryFinder::BoundaryType> type = FinderType(boundary);
    if (!type) {
        // One piece for the whole text: "3000" gives {0, 4}.
        starts.append(static_cast<int>(text.size()));
        return starts;
    }
    // The finder reports each boundary after the start, the end of the text included: for words in
    // "12 34" the starts become {0, 2, 3, 5}.
    QTextBoundaryFinder finder(*type, text);
    for (qsizetype next = finder.toNextBoundary(); next != -1; next = finder.toNextBoundary())
        starts.append(static_cast<int>(next));
    return starts;
}

// The piece `shift` pieces away from the one at `offset`. The end of the text counts as in the
// last piece, but for characters: after the last one comes none.
Piece PieceNear(const QString& text, QAccessible::TextBoundaryType boundary, int offset,
                int shift) {
    if (offset < 0 || offset > text.size()) return {};
    const QList<int> starts = PieceStarts(text, boundary);
    // Finds the piece whose start is the last one not past `offset`.
    const auto next = std::upper_bound(starts.begin(), starts.end(), offset);
    int index = static_cast<int>(next - starts.begin()) - 1;
    // For "3000" by lines, starts are {0, 4} and offset 4 gives index 1, moved back to 0: the
    // whole line. By characters, starts are {0..4} and offset 4 keeps index 4, so no piece.
    if (offset == text.size() && boundary != QAccessible::CharBoundary && index > 0) --index;
    index += shift;
    // Stepping before the first piece or past the last gives no piece.
    if (index < 0 || index + 1 >= starts.size()) return {};
    return {starts[index], starts[index + 1]};
}

class NumberFieldAccessible : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface {
  public:
    explicit NumberFieldAccessible(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {
        addControllingSignal(QLatin1String("textChanged(QString)"));
        addControllingSignal(QLatin1String("returnPressed()"));
    }

    // Only the two text interfaces are added; every other kind is left to QAccessibleWidget.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = Edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? Edit()->text() : QAccessibleWidget::text(t);
    }

    // A new value from a screen reader passes the same validator as typing does.
    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        SetIfValid(text);
    }

    // QAccessibleTextInterface
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // The field has at most one selection, index 0; any other index, or no selection, reports
        // 0, 0.
        if (index != 0 || !Edit()->hasSelectedText()) return;
        *start = Edit()->selectionStart();
        *end = Edit()->selectionEnd();
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) Edit()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        // Qt's setSelection takes a start and a length, so the length is end - start.
        if (index == 0) Edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    QString text(int start, int end) const override {
        return Edit()->text().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        return Answer(offset, boundary, -1, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        return Answer(offset, boundary, 0, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        return Answer(offset, boundary, 1, start, end);
    }

    // The field draws its whole text in one font and colour: one run, with no attributes.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // Measured from the caret the field draws, so that a text scrolled sideways is placed as
    // shown.
    QRect characterRect(int offset) const override {
        const QString text = Edit()->text();
        // The offset at the end of the text is no character, so it gets an empty rect.
        if (offset < 0 || offset >= text.size()) return {};
        const QFontMetrics metrics(Edit()->font());
        const QRect caret = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // Shifts from the caret by the width between the caret and the offset: with the caret at 4
        // in "3000", offset 1 lies advance("3") - advance("3000") to the left of the caret's
        // centre.
        const int x = caret.center().x() + metrics.horizontalAdvance(text.left(offset)) -
                      metrics.horizontalAdvance(text.left(Edit()->cursorPosition()));
        const QRect rect(x, caret.top(), metrics.horizontalAdvance(text.mid(offset, 1)),
                         caret.height());
        // The rect is measured in the edit's own coordinates and moved by the edit's global
        // origin.
        return rect.translated(Edit()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override {
        // Moving the caret to the end first and then to the start makes the field scroll toward
        // both ends, leaving the start in view.
        Edit()->setCursorPosition(end);
        Edit()->setCursorPosition(start);
    }

    // QAccessibleEditableTextInterface: the field takes only what it takes from typing.
    void deleteText(int start, int end) override {
        // Each edit builds the whole text it would make and hands it to SetIfValid; an invalid
        // result leaves the field unchanged.
        SetIfValid(Edit()->text().remove(start, end - start));
    }
    void insertText(int offset, const QString& text) override {
        SetIfValid(Edit()->text().insert(offset, text));
    }
    void replaceText(int start, int end, const QString& text) override {
        SetIfValid(Edit()->text().replace(start, end - start, text));
    }

  private:
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }

    // The shift is -1, 0 or 1 for before, at or after. Negative offsets other than the two special
    // ones reach PieceNear unchanged and give no piece.
    QString Answer(int offset, QAccessible::TextBoundaryType boundary, int shift, int* start,
                   int* end) const {
        const QString text = Edit()->text();
        if (offset == kEndOfText) offset = static_cast<int>(text.size());
        if (offset == kCaret) offset = Edit()->cursorPosition();
        const Piece piece = PieceNear(text, boundary, offset, shift);
        *start = piece.start;
        *end = piece.end;
        return piece.start < 0 ? QString() : text.mid(piece.start, piece.end - piece.start);
    }

    void SetIfValid(QString text) {
        // validate needs a position to take by reference; it is not used afterwards.
        int position = 0;
        const QValidator* validator = Edit()->validator();
        // A result the validator calls Intermediate is still set, as typing would allow; only
        // Invalid is refused.
        if (validator != nullptr && validator->validate(text, position) == QValidator::Invalid)
            return;
        Edit()->setText(text);
    }
};

QAccessibleInterface* AccessibleOfNumberField(const QString&, QObject* object) {
    auto* edit = qobject_cast<QLineEdit*>(object);
    // Returning null for objects that are not tagged edits lets Qt build its usual accessible for
    // them.
    if (edit == nullptr || !edit->property(kNumberFieldProperty).toBool()) return nullptr;
    return new NumberFieldAccessible(edit);
}

}  // namespace

void MakeNumberFieldAccessible(QLineEdit* edit) {
    // A static local runs its initializer once, so the factory is installed only once however many
    // fields are made.
    static const bool installed = [] {
        QAccessible::installFactory(AccessibleOfNumberField);
        return true;
    }();
    (void)installed;
    // The property is set before the accessible is renewed, since the factory reads it when the
    // accessible is made.
    edit->setProperty(kNumberFieldProperty, true);
    RenewAccessible(edit);
}
