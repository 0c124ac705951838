/*
 * Gives each pit button an accessible interface named from its pit and the count it shows.
 * NamePitButton stores the pit in a dynamic property and installs a factory once. Qt asks that
 * factory for every object's interface; the factory answers only for push buttons that carry the
 * property, and returns null for every other object.
 */
#include "ui/PitAccessible.h"

#include <QAccessibleWidget>
#include <QPushButton>
#include <QVariant>

#include "game/PitName.h"
#include "ui/AccessibleRole.h"

namespace {

constexpr const char* kPitProperty = "tessaryPit";

class PitAccessible : public QAccessibleWidget {
  public:
    PitAccessible(QPushButton* button, int pit)
        : QAccessibleWidget(button, QAccessible::Button), pit_(pit) {
        addControllingSignal(QLatin1String("clicked(bool)"));
    }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        // The count is read back from the button's text, so text that is not a number gives 0.
        const int count = Button()->text().toInt();
        return QString::fromStdString(PitAccessibleName(pit_, count));
    }

    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // A disabled button ignores the press action, as it would ignore a click.
        if (Button()->isEnabled()) Button()->click();
    }

  private:
    QPushButton* Button() const { return static_cast<QPushButton*>(widget()); }

    int pit_;
};

QAccessibleInterface* AccessibleOfPit(const QString&, QObject* object) {
    auto* button = qobject_cast<QPushButton*>(object);
    if (button == nullptr) return nullptr;
    const QVariant pit = button->property(kPitProperty);
    if (!pit.isValid()) return nullptr;
    return new PitAccessible(button, pit.toInt());
}

}  // namespace

void NamePitButton(QPushButton* button, int pit) {
    // The static initialiser runs on the first call only, so the factory is installed once however
    // many buttons are named.
    static const bool installed = [] {
        QAccessible::installFactory(AccessibleOfPit);
        return true;
    }();
    (void)installed;
    button->setProperty(kPitProperty, pit);
    RenewAccessible(button);
}
