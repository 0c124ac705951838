/*
 * Gives widgets a chosen accessible role: the role is kept as an integer property on the widget,
 * and a factory installed on first use builds a QAccessibleWidget with that role; widgets without
 * the property are left to Qt's other factories.
 */
#include "ui/AccessibleRole.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* kRoleProperty = "tessaryAccessibleRole";

QAccessibleInterface* AccessibleWithRole(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) return nullptr;
    const QVariant role = widget->property(kRoleProperty);
    if (!role.isValid()) return nullptr;
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

}  // namespace

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
    // A function-local static, so the factory is installed once, on the first call only.
    static const bool installed = [] {
        QAccessible::installFactory(AccessibleWithRole);
        return true;
    }();
    (void)installed;
    widget->setProperty(kRoleProperty, static_cast<int>(role));
    // Drops any interface made before the property was set, so the next query reaches the factory.
    RenewAccessible(widget);
}

void RenewAccessible(QObject* object) {
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(accessible));
}
