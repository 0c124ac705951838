#include "ui/Announcer.h"

#include <QAccessible>

#include "ui/AccessibleRole.h"

Announcer::Announcer(QWidget* window) : QWidget(window), notice_(new QWidget(this)) {
    SetAccessibleRole(this, QAccessible::StatusBar);
    SetAccessibleRole(notice_, QAccessible::Notification);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    notice_->setGeometry(0, 0, 0, 0);
    notice_->hide();
}

void Announcer::Say(const QString& text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    notice_->setAccessibleName(text);
    QAccessibleAnnouncementEvent announcement(window(), text);
    QAccessible::updateAccessibility(&announcement);
#else
    notice_->hide();
    notice_->setAccessibleName(text);
    notice_->show();
#endif
}

void Announcer::Clear() {
    notice_->hide();
    notice_->setAccessibleName(QString());
}

QString Announcer::LastText() const {
    return notice_->accessibleName();
}
