#include "platform/ControlFactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <algorithm>

#include "platform/EditValidator.h"

namespace {

// A click selects an automatic radio button; it never clears it, as it would clear a check box.
class AutoRadioButton : public QRadioButton {
  public:
    using QRadioButton::QRadioButton;

  protected:
    void nextCheckState() override { setChecked(true); }
};

QString Text(const ControlTemplate& control) {
    return QString::fromStdString(control.text);
}

bool Has(const ControlTemplate& control, unsigned style) {
    return (control.style & style) != 0;
}

QWidget* MakeButton(const ControlTemplate& control, QWidget* dialog) {
    auto* button = new QPushButton(Text(control), dialog);
    button->setAutoDefault(false);  // Enter is the dialog's business
    button->setDefault(control.kind == ControlKind::DefaultPushButton);
    button->setFlat(control.kind == ControlKind::FlatPushButton);
    return button;
}

QWidget* MakeRadioButton(const ControlTemplate& control, QWidget* dialog) {
    auto* button = new AutoRadioButton(Text(control), dialog);
    button->setAutoExclusive(!Has(control, kGroup));
    return button;
}

QWidget* MakeEdit(const ControlTemplate& control, QWidget* dialog) {
    auto* edit = new QLineEdit(Text(control), dialog);
    edit->setFrame(!Has(control, kNoBorder));
    const bool digitsOnly = Has(control, kDigitsOnly);
    const bool scrollsSideways = Has(control, kAutoHScroll);
    if (digitsOnly || !scrollsSideways) {
        edit->setValidator(new EditValidator(edit, digitsOnly, scrollsSideways));
    }
    return edit;
}

QWidget* MakeComboBox(const ControlTemplate& control, QWidget* dialog) {
    auto* combo = new QComboBox(dialog);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    QStringList items;
    for (const std::string& item : control.items) items << QString::fromStdString(item);
    if (Has(control, kSorted)) items.sort(Qt::CaseInsensitive);
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    return combo;
}

Qt::ScrollBarPolicy VerticalPolicy(const ControlTemplate& control) {
    if (!Has(control, kVScroll)) return Qt::ScrollBarAlwaysOff;
    return Has(control, kDisableNoScroll) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded;
}

// No horizontal extent is ever set, so a list does not scroll sideways: long lines are clipped.
QWidget* MakeListBox(const ControlTemplate& control, QWidget* dialog) {
    auto* list = new QListWidget(dialog);
    list->setSortingEnabled(Has(control, kSorted));
    list->setVerticalScrollBarPolicy(VerticalPolicy(control));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideNone);
    list->setSelectionMode(Has(control, kExtendedSelection) ? QAbstractItemView::ExtendedSelection
                                                            : QAbstractItemView::SingleSelection);
    if (Has(control, kNoBorder)) list->setFrameShape(QFrame::NoFrame);
    return list;
}

QWidget* MakeLabel(const ControlTemplate& control, QWidget* dialog) {
    auto* label = new QLabel(dialog);
    label->setTextFormat(Qt::PlainText);
    label->setText(Text(control));
    const bool centred = control.kind == ControlKind::CenteredLabel;
    label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    return label;
}

QWidget* MakeWidget(const ControlTemplate& control, QWidget* dialog) {
    switch (control.kind) {
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton:
        case ControlKind::FlatPushButton:
            return MakeButton(control, dialog);
        case ControlKind::CheckBox:
            return new QCheckBox(Text(control), dialog);
        case ControlKind::RadioButton:
            return MakeRadioButton(control, dialog);
        case ControlKind::Edit:
            return MakeEdit(control, dialog);
        case ControlKind::ComboBox:
            return MakeComboBox(control, dialog);
        case ControlKind::ListBox:
            return MakeListBox(control, dialog);
        case ControlKind::Label:
        case ControlKind::CenteredLabel:
            return MakeLabel(control, dialog);
        case ControlKind::GroupBox:
            return new QGroupBox(Text(control), dialog);
    }
    return nullptr;
}

bool IsStatic(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::CenteredLabel ||
           kind == ControlKind::GroupBox;
}

Qt::FocusPolicy FocusPolicyOf(const ControlTemplate& control) {
    if (IsStatic(control.kind)) return Qt::NoFocus;
    return Has(control, kTabStop) ? Qt::StrongFocus : Qt::ClickFocus;
}

// The font that stands in for the dialog font (Comic Neue for Comic Sans MS) is wider for
// some texts: a label grows to show its text on one line rather than cut it off, from its
// left edge or, when centred, from its middle.
QRect FitLabel(const ControlTemplate& control, const QRect& place, const QWidget* label) {
    const int textWidth = label->fontMetrics().horizontalAdvance(Text(control)) + 1;
    if (textWidth <= place.width()) return place;
    const int left = control.kind == ControlKind::CenteredLabel ? place.center().x() - textWidth / 2
                                                                : place.left();
    return QRect(left, place.top(), textWidth, place.height());
}

// A combo box's template height includes its dropped-down list; the closed box is as high
// as its edit field.
QRect PlaceOf(const ControlTemplate& control, const DialogBaseUnits& units, QWidget* widget) {
    QRect place = DialogUnitsToPixels(units, control.x, control.y, control.width, control.height);
    switch (control.kind) {
        case ControlKind::ComboBox:
            place.setHeight(std::min(place.height(), widget->sizeHint().height()));
            return place;
        case ControlKind::Label:
        case ControlKind::CenteredLabel:
            return FitLabel(control, place, widget);
        default:
            return place;
    }
}

}  // namespace

QWidget* CreateControl(const ControlTemplate& control, const DialogBaseUnits& units,
                       QWidget* dialog) {
    QWidget* widget = MakeWidget(control, dialog);
    widget->setFocusPolicy(FocusPolicyOf(control));
    widget->setGeometry(PlaceOf(control, units, widget));
    // Statics let clicks through to the controls they frame or touch, and lie beneath them.
    if (IsStatic(control.kind)) {
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        widget->lower();
    }
    widget->setHidden(Has(control, kHidden));
    return widget;
}
