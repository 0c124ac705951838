#include "platform/ControlFactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

#include "platform/GroupBox.h"

namespace {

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

// Lines too long for the list's width, as the stand-in font makes some, scroll sideways.
QWidget* MakeListBox(QWidget* dialog) {
    auto* list = new QListWidget(dialog);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setTextElideMode(Qt::ElideNone);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setFrameShape(QFrame::NoFrame);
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
            return new QRadioButton(Text(control), dialog);
        case ControlKind::Edit:
            return new QLineEdit(Text(control), dialog);
        case ControlKind::ComboBox:
            return MakeComboBox(control, dialog);
        case ControlKind::ListBox:
            return MakeListBox(dialog);
        case ControlKind::Label:
        case ControlKind::CenteredLabel:
            return MakeLabel(control, dialog);
        case ControlKind::GroupBox:
            return new GroupBox(Text(control), dialog);
    }
    return nullptr;
}

bool IsStatic(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::CenteredLabel ||
           kind == ControlKind::GroupBox;
}

bool IsPushButton(ControlKind kind) {
    return kind == ControlKind::PushButton || kind == ControlKind::DefaultPushButton ||
           kind == ControlKind::FlatPushButton;
}

Qt::FocusPolicy FocusPolicyOf(const ControlTemplate& control) {
    if (IsStatic(control.kind)) return Qt::NoFocus;
    return Has(control, kTabStop) ? Qt::StrongFocus : Qt::ClickFocus;
}

// Two controls share a line when their vertical spans overlap, a column when their horizontal
// ones do.
bool ShareALine(const ControlTemplate& a, const ControlTemplate& b) {
    return a.y < b.y + b.height && b.y < a.y + a.height;
}

bool ShareAColumn(const ControlTemplate& a, const ControlTemplate& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width;
}

// The x in dialog units up to which the control may grow to its right: the left edge of the nearest
// control on its line that begins at or past the control's right edge, else the dialog's width.
int RightLimitOf(const DialogTemplate& dialogTemplate, const ControlTemplate& control) {
    int limit = dialogTemplate.width;
    for (const ControlTemplate& other : dialogTemplate.controls) {
        if (ShareALine(control, other) && other.x >= control.x + control.width) {
            limit = std::min(limit, other.x);
        }
    }
    return limit;
}

// The y in dialog units at which the control must end so that no push button lies over its lower
// part: the top of the highest push button that overlaps it from below, else the control's own
// bottom.
int BottomLimitOf(const DialogTemplate& dialogTemplate, const ControlTemplate& control) {
    int limit = control.y + control.height;
    for (const ControlTemplate& other : dialogTemplate.controls) {
        if (IsPushButton(other.kind) && ShareAColumn(control, other) && other.y > control.y) {
            limit = std::min(limit, other.y);
        }
    }
    return limit;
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

// The width that shows the whole text of a check box or radio button: where the style begins
// the text, after the indicator and its gap, and the text itself.
int WidthForText(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
    const QStyle::SubElement contents =
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents;
    const int textLeft = button->style()->subElementRect(contents, &option, button).left();
    return textLeft + button->fontMetrics().horizontalAdvance(button->text()) + 1;
}

// The narrowest that a check box or radio button may set its letters, in percent of their
// width; their height stays that of the dialog font, as in the controls beside them.
constexpr int kNarrowestStretch = 80;

void CondenseTextToFit(QAbstractButton* button, int room) {
    QFont font = button->font();
    int stretch = QFont::Unstretched;
    while (WidthForText(button) > room && stretch > kNarrowestStretch) {
        font.setStretch(--stretch);
        button->setFont(font);
    }
}

// A check box or radio button grows to show its whole text, as far as the next control on its
// line or the dialog's edge. Where even that is too narrow, it sets its letters a little
// narrower rather than cut the text off.
QRect FitButton(const QRect& place, QWidget* widget, int rightLimit) {
    auto* button = qobject_cast<QAbstractButton*>(widget);
    const int room = std::max(place.width(), rightLimit - place.left());
    CondenseTextToFit(button, room);
    const int width = std::clamp(WidthForText(button), place.width(), room);
    return QRect(place.left(), place.top(), width, place.height());
}

// A combo box's template height includes its dropped-down list; the closed box is as high
// as its edit field. A list that runs into a push button below it ends above the button, so
// that none of its lines is hidden.
QRect PlaceOf(const DialogTemplate& dialogTemplate, const ControlTemplate& control,
              const DialogBaseUnits& units, QWidget* widget) {
    QRect place = DialogUnitsToPixels(units, control.x, control.y, control.width, control.height);
    switch (control.kind) {
        case ControlKind::ComboBox:
            place.setHeight(std::min(place.height(), widget->sizeHint().height()));
            return place;
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            return FitButton(place, widget,
                             MulDiv(RightLimitOf(dialogTemplate, control), units.x, 4));
        case ControlKind::Label:
        case ControlKind::CenteredLabel:
            return FitLabel(control, place, widget);
        case ControlKind::ListBox:
            place.setBottom(MulDiv(BottomLimitOf(dialogTemplate, control), units.y, 8) - 1);
            return place;
        default:
            return place;
    }
}

QWidget* CreateControl(const DialogTemplate& dialogTemplate, const ControlTemplate& control,
                       const DialogBaseUnits& units, QWidget* dialog) {
    QWidget* widget = MakeWidget(control, dialog);
    widget->setFocusPolicy(FocusPolicyOf(control));
    widget->setGeometry(PlaceOf(dialogTemplate, control, units, widget));
    // Statics let clicks through to the controls they frame or touch.
    if (IsStatic(control.kind)) widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setHidden(Has(control, kHidden));
    return widget;
}

// Where controls overlap, the earlier one in the template lies above the later one, as on
// Windows; statics lie beneath all the others.
void StackInTemplateOrder(const DialogTemplate& dialogTemplate,
                          const std::vector<QWidget*>& widgets) {
    for (std::size_t i = widgets.size(); i-- > 0;) {
        if (!IsStatic(dialogTemplate.controls[i].kind)) widgets[i]->raise();
    }
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        if (IsStatic(dialogTemplate.controls[i].kind)) widgets[i]->lower();
    }
}

bool Encloses(const ControlTemplate& outer, const ControlTemplate& inner) {
    return outer.x <= inner.x && outer.y <= inner.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// Moves `control` into `box`, at the same place in the window and as shown or hidden as it was.
// The box then lets clicks through to it only by taking clicks itself: on its own empty space
// they do nothing, as they did on the window beneath.
void MoveInto(QWidget* box, QWidget* control) {
    const QRect place = control->geometry().translated(-box->pos());
    const bool hidden = control->isHidden();
    control->setParent(box);
    control->setGeometry(place);
    control->setHidden(hidden);
    box->setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

// Screen readers take the radio buttons that a group box frames for its group, under its title,
// when the box holds them. The focus chain stays as it was: it is the window's.
void HoldRadioButtonsInTheirBoxes(const DialogTemplate& dialogTemplate,
                                  const std::vector<QWidget*>& widgets) {
    const std::vector<ControlTemplate>& controls = dialogTemplate.controls;
    for (std::size_t box = 0; box < controls.size(); ++box) {
        if (controls[box].kind != ControlKind::GroupBox) continue;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const bool framed = controls[i].kind == ControlKind::RadioButton &&
                                Encloses(controls[box], controls[i]);
            if (framed) MoveInto(widgets[box], widgets[i]);
        }
    }
}

}  // namespace

std::vector<QWidget*> CreateControls(const DialogTemplate& dialogTemplate,
                                     const DialogBaseUnits& units, QWidget* dialog) {
    std::vector<QWidget*> widgets;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        widgets.push_back(CreateControl(dialogTemplate, control, units, dialog));
    }
    StackInTemplateOrder(dialogTemplate, widgets);
    HoldRadioButtonsInTheirBoxes(dialogTemplate, widgets);
    return widgets;
}
