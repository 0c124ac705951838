/*
 * Carries out the Windows-style button, combo box and list box calls on whatever Qt widget the
 * handle is attached to. Each call casts that widget to the Qt class it needs. When the cast
 * fails, a setter does nothing and a getter returns a neutral value: 0, -1, unchecked or empty
 * text.
 */
#include "platform/Controls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>

#include "platform/PressedLook.h"
#include "platform/WindowsConstants.h"

namespace {

QAbstractButton* AsButton(QWidget* widget) {
    return qobject_cast<QAbstractButton*>(widget);
}
QComboBox* AsCombo(QWidget* widget) {
    return qobject_cast<QComboBox*>(widget);
}
QListWidget* AsList(QWidget* widget) {
    return qobject_cast<QListWidget*>(widget);
}

}  // namespace

void CButton::SetState(bool pressed) {
    if (QAbstractButton* button = AsButton(Widget())) SetPressedLook(button, pressed);
}

bool CButton::GetState() const {
    const QAbstractButton* button = AsButton(Widget());
    return button != nullptr && HasPressedLook(button);
}

// Any value but BST_CHECKED unchecks the button.
void CButton::SetCheck(int check) {
    if (QAbstractButton* button = AsButton(Widget())) button->setChecked(check == BST_CHECKED);
}

int CButton::GetCheck() const {
    const QAbstractButton* button = AsButton(Widget());
    // Only two results are possible, and a widget that is not a button reads as BST_UNCHECKED.
    return button != nullptr && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::Click() {
    QAbstractButton* button = AsButton(Widget());
    // A hidden button is skipped here. A disabled one is left to QAbstractButton::click, which
    // does nothing for a disabled button.
    if (button != nullptr && button->isVisible()) button->click();
}

int CComboBox::GetCount() const {
    const QComboBox* combo = AsCombo(Widget());
    return combo != nullptr ? combo->count() : 0;
}

int CComboBox::GetCurSel() const {
    const QComboBox* combo = AsCombo(Widget());
    // QComboBox's own currentIndex is also -1 when nothing is selected, so both cases give the
    // same answer.
    return combo != nullptr ? combo->currentIndex() : -1;
}

std::string CComboBox::GetLBText(int index) const {
    const QComboBox* combo = AsCombo(Widget());
    // An index outside 0..count-1 gives an empty string instead of reaching itemText.
    if (combo == nullptr || index < 0 || index >= combo->count()) return {};
    return combo->itemText(index).toStdString();
}

// A sorted list inserts the line at its place, as QListWidget's sorting does.
int CListBox::AddString(const std::string& text) {
    QListWidget* list = AsList(Widget());
    if (list == nullptr) return -1;
    // Giving the item the list as its parent inserts it. Its row is then read back rather than
    // taken as the last one, because sorting may have moved it.
    auto* item = new QListWidgetItem(QString::fromStdString(text), list);
    return list->row(item);
}

int CListBox::GetCount() const {
    const QListWidget* list = AsList(Widget());
    return list != nullptr ? list->count() : 0;
}

std::string CListBox::GetText(int index) const {
    const QListWidget* list = AsList(Widget());
    // QListWidget::item returns null for a row out of range, which yields an empty string.
    const QListWidgetItem* item = list != nullptr ? list->item(index) : nullptr;
    return item != nullptr ? item->text().toStdString() : std::string();
}
