// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/form.h"

#include "app/frame.h"
#include "widgets/accessiblewindow.h"
#include "widgets/labels.h"
#include "widgets/typography.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QShortcut>

namespace {
QAccessibleInterface *accessibleFor(const QString &className, QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("Form"))
        return new AccessibleWindow(widget);
    return nullptr;
}
} // namespace

Form::Form(Frame &frame, const QString &name, const QString &caption, const QString &keys,
           QWidget *owner)
    : QWidget(owner, owner ? Qt::Dialog : Qt::Window), frame(frame)
{
    static const bool accessible = (QAccessible::installFactory(accessibleFor), true);
    Q_UNUSED(accessible);
    setObjectName(name);
    setWindowTitle(caption);
    setAccessibleName(spoken(caption));
    AccessibleWindow::setKeys(this, keys);
}

void Form::announce(const QString &news)
{
    m_news.tell(this, news);
}

void Form::setBackColor(const QColor &color)
{
    if (color == m_backColor)
        return;
    m_backColor = color;
    update();
}

void Form::onKeys(const QList<QKeySequence> &keys, const std::function<void()> &action)
{
    auto *shortcut = new QShortcut(this);
    shortcut->setKeys(keys);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, action);
}

void Form::setFixedClientSize(int width, int height)
{
    setWindowFlags(windowType() | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(twips(width), twips(height));
}

void Form::setDesignPosition(int left, int top)
{
    move(twips(left), twips(top));
}

bool Form::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        frame.windowActivated(*this);
        // A window with no control to take the focus takes it itself, also
        // when its menu bar kept the focus that the menu's keys gave it. Told
        // so, a screen reader reads the window even when it took its return,
        // from a window that has just closed, for a change it already knew of.
        if (!focusWidget() || focusWidget()->focusPolicy() == Qt::NoFocus) {
            QAccessibleEvent focus(this, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void Form::paintEvent(QPaintEvent *event)
{
    QPainter(this).fillRect(event->rect(), m_backColor);
    // Told once the drawing is on the screen, not while it is being made.
    if (!m_drawn) {
        m_drawn = true;
        QMetaObject::invokeMethod(this, &Form::drawn, Qt::QueuedConnection);
    }
}

void Form::closeEvent(QCloseEvent *event)
{
    // The title bar's close control ends Mindprint, like the don't-walk sign.
    event->ignore();
    frame.endApplication();
}

void Form::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        emit hidden();
}
