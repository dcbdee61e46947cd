// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/news.h"

#include <QAccessible>
#include <QWidget>
#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#else
#include <QAccessibleWidget>
#endif

News::News() = default;
News::~News() = default;

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void News::tell(QWidget *window, const QString &news)
{
    QWidget *focus = window->focusWidget();
    if (focus)
        focus->setAccessibleDescription(news);
    // Heard as the new description: an announcement besides says it twice.
    if ((focus && focus->hasFocus()) || !QAccessible::isActive())
        return;
    // Polite: a screen reader finishes what it is saying first, such as the
    // letter just typed.
    QAccessibleAnnouncementEvent announcement(focus ? focus : window, news);
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&announcement);
}

#else

namespace {
const char *const notificationName = "news";

QAccessibleInterface *accessibleFor(const QString &className, QObject *object)
{
    if (className == QLatin1String("QWidget") && object->isWidgetType()
        && object->objectName() == QLatin1String(notificationName))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}
} // namespace

void News::tell(QWidget *window, const QString &news)
{
    if (QWidget *focus = window->focusWidget())
        focus->setAccessibleDescription(news);
    if (!QAccessible::isActive())
        return;
    // A screen reader reads a notification with the windows round it, and
    // this one, of its own, has none to repeat.
    if (!m_notification) {
        static const bool accessible = (QAccessible::installFactory(accessibleFor), true);
        Q_UNUSED(accessible);
        m_notification = std::make_unique<QWidget>(nullptr, Qt::Tool);
        m_notification->setObjectName(QLatin1String(notificationName));
        m_notification->setAttribute(Qt::WA_DontShowOnScreen);
        m_notification->setAttribute(Qt::WA_QuitOnClose, false);
    }
    m_notification->setAccessibleName(news);
    m_notification->hide();
    m_notification->show();
}

#endif
