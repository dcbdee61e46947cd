// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/form.h"

#include "app/frame.h"
#include "widgets/labels.h"
#include "widgets/typography.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QWindow>

#include <xcb/xcb.h>

namespace {
// Assistive technology sees each of Mindprint's windows as a dialog: a
// screen reader reads a dialog's texts and description when it appears,
// where of a frame it says only the title. A window's news is a
// notification, which a screen reader reads out as it shows.
const char *const newsName = "news";

QAccessibleInterface *accessibleFor(const QString &className, QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("Form"))
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    if (className == QLatin1String("QWidget") && object->objectName() == QLatin1String(newsName))
        return new QAccessibleWidget(widget, QAccessible::Notification);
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
    // Laid out by its design, left to right in every language: Qt's own
    // translation for a right-to-left language would mirror it otherwise.
    setLayoutDirection(Qt::LeftToRight);
    setWindowTitle(caption);
    setAccessibleName(spoken(caption));
    setAccessibleDescription(keys);
}

void Form::announce(const QString &news)
{
    if (QWidget *focus = focusWidget())
        focus->setAccessibleDescription(news);
    if (!QAccessible::isActive())
        return;
    // A window of its own that never reaches the screen: a screen reader
    // reads a notification with the windows round it, and this one has none
    // to repeat.
    if (!m_news) {
        m_news = std::make_unique<QWidget>(nullptr, Qt::Tool);
        m_news->setObjectName(QLatin1String(newsName));
        m_news->setAttribute(Qt::WA_DontShowOnScreen);
        m_news->setAttribute(Qt::WA_QuitOnClose, false);
    }
    m_news->setAccessibleName(news);
    m_news->hide();
    m_news->show();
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
        followFrame();
        frame.windowActivated(*this);
        // A window with no control to take the focus takes it itself. Told so,
        // a screen reader reads the window even when it took its return, from
        // a window that has just closed, for a change it already knew of.
        if (!focusWidget()) {
            QAccessibleEvent focus(this, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
        followFrame();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool Form::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    // A busy X11 window manager may put its frame round a window it maps again
    // only after the window is active, and without moving it: no Qt event tells
    // of it, but the window is re-parented and its frame extents are set. Qt
    // reads them after this, so the check waits for its turn.
    if (m_centredMargins && eventType == "xcb_generic_event_t") {
        const auto type = static_cast<xcb_generic_event_t *>(message)->response_type & 0x7f;
        if (type == XCB_REPARENT_NOTIFY || type == XCB_PROPERTY_NOTIFY)
            QMetaObject::invokeMethod(this, &Form::followFrame, Qt::QueuedConnection);
    }
    return QWidget::nativeEvent(eventType, message, result);
}

QMargins Form::frameMargins() const
{
    // The platform knows the frame as soon as the window manager puts it
    // round the window; the widget learns it only when the window next moves,
    // which a window manager that leaves the window where it is never does.
    if (const QWindow *handle = windowHandle())
        return handle->frameMargins();
    const QRect outer = frameGeometry(), inner = geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void Form::moveFrameTo(QPoint at, QMargins frame)
{
    const QScopedValueRollback moving(m_moving, true);
    // Before the window exists, the window manager is asked to put the frame
    // there; after, the window is placed inside the frame the platform knows.
    if (windowHandle())
        setGeometry(QRect(at + QPoint(frame.left(), frame.top()), size()));
    else
        move(at);
}

void Form::followFrame()
{
    // The window manager's frame becomes known after the window is shown,
    // with a move of the window or only by the time it is activated; until
    // then the window keeps the place it was given.
    if (!m_centredMargins || !isVisible())
        return;
    const QMargins known = frameMargins();
    if (known.isNull())
        return;
    if (known != *m_centredMargins) {
        frame.centerOnScreen(*this);
        return;
    }
    // Framed where it was put, it is centred for good: the user's own moves,
    // onto a monitor of another scale too, where the margins read otherwise,
    // are not undone. The window is not moved, and the widget learns its
    // frame only from a move: it is told of one that changes nothing.
    m_centredMargins.reset();
    const QPoint outer = geometry().topLeft() - QPoint(known.left(), known.top());
    if (pos() != outer) {
        QMoveEvent unmoved(geometry().topLeft(), geometry().topLeft());
        QCoreApplication::sendEvent(windowHandle(), &unmoved);
    }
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

void Form::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    connect(windowHandle(), &QWindow::screenChanged, this, &Form::keepSizeOnNewMonitor,
            Qt::UniqueConnection);
}

void Form::keepSizeOnNewMonitor()
{
    // Qt sizes a window that Mindprint itself moves to another monitor.
    if (m_moving)
        return;
    // Moved by the user to a monitor of another scale, a window keeps its
    // size in device pixels and draws at the new scale: asked again, in the
    // new scale, it keeps its size as the user sees it.
    windowHandle()->resize(size());
}

void Form::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        emit hidden();
}
