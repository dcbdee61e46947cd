// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/placement.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

namespace {
QMargins frameMargins(const QWidget &window)
{
    // The platform knows the frame as soon as the window manager puts it
    // round the window; the widget learns it only when the window next moves,
    // which a window manager that leaves the window where it is never does.
    if (const QWindow *handle = window.windowHandle())
        return handle->frameMargins();
    const QRect outer = window.frameGeometry(), inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}
// None where the windows are not X windows.
xcb_connection_t *x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}
// The name the X window manager gives itself, empty where none runs or the
// windows are not X windows.
QByteArray windowManagerName()
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return {};
    const auto atom = [&](const char *name) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
                connection, xcb_intern_atom(connection, true, strlen(name), name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return found;
    };
    const auto property = [&](xcb_window_t window, xcb_atom_t name, xcb_atom_t type) {
        QByteArray value;
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
                connection, xcb_get_property(connection, false, window, name, type, 0, 256),
                nullptr);
        if (reply && reply->type == type)
            value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply));
        free(reply);
        return value;
    };
    const xcb_atom_t check = atom("_NET_SUPPORTING_WM_CHECK");
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const QByteArray owner = property(screen->root, check, XCB_ATOM_WINDOW);
    if (check == XCB_ATOM_NONE || owner.size() != sizeof(xcb_window_t))
        return {};
    return property(*reinterpret_cast<const xcb_window_t *>(owner.constData()),
                    atom("_NET_WM_NAME"), atom("UTF8_STRING"));
}
// Where the X server has the window now, in Qt's points: Qt learns of the
// window manager's moves only as it gets to them, which a busy Mindprint
// may not have done yet.
std::optional<QPoint> whereTheServerHasIt(const QWidget &window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return {};
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_translate_coordinates_reply_t *reply = xcb_translate_coordinates_reply(
            connection,
            xcb_translate_coordinates(connection, window.internalWinId(), screen->root, 0, 0),
            nullptr);
    if (!reply)
        return {};
    const QPoint native(reply->dst_x, reply->dst_y);
    free(reply);
    // Qt keeps each monitor's origin and scales the rest of it.
    for (const QScreen *monitor : QGuiApplication::screens()) {
        const QPoint origin = monitor->geometry().topLeft();
        const QRect glass(origin, (QSizeF(monitor->geometry().size()) * monitor->devicePixelRatio()).toSize());
        if (glass.contains(native))
            return origin + (QPointF(native - origin) / monitor->devicePixelRatio()).toPoint();
    }
    return native;
}
} // namespace

Placement::Placement()
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

Placement::~Placement()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool Placement::centresBeforeMapping(const QWidget &window)
{
    // A window manager may keep a window where it was mapped and drop a move
    // that follows at once. weston's manager of X windows keeps a window
    // where it was first mapped and ignores every later move; a window moved
    // while hidden it maps again where it was hidden, and now and then never
    // shows it, leaving the keyboard with the window just hidden.
    if (!m_placesOnlyAtFirstMapping)
        m_placesOnlyAtFirstMapping = windowManagerName() == "Weston WM";
    return !*m_placesOnlyAtFirstMapping || !m_watched.value(const_cast<QWidget *>(&window)).shownBefore;
}

void Placement::watch(QWidget &window)
{
    m_watched.insert(&window, {});
    window.installEventFilter(this);
    connect(&window, &QObject::destroyed, this, [this, at = &window] { m_watched.remove(at); });
}

void Placement::startWhereThePointerIs()
{
    // The pointer is read in each monitor's own scale: read in the
    // primary's, a pointer on no monitor could seem to be on another.
    m_monitor = QGuiApplication::primaryScreen();
    for (QScreen *monitor : QGuiApplication::screens())
        if (monitor->geometry().contains(QCursor::pos(monitor)))
            m_monitor = monitor;
}

void Placement::leave(const QWidget *window)
{
    if (!window || !window->isVisible())
        return;
    // A window across two monitors is on the one that holds its centre, with
    // the frame the platform knows: the widget's may be one the window
    // manager has since replaced.
    const QRect outer = window->geometry().marginsAdded(frameMargins(*window));
    if (QScreen *monitor = QGuiApplication::screenAt(outer.center()))
        m_monitor = monitor;
    else
        m_monitor = window->screen();
}

void Placement::center(QWidget &window, const QWidget *comingFrom)
{
    // A window about to open opens where the user is; one that is open stays
    // on the monitor it opened on, whatever monitor its first position was on.
    if (!window.isVisible())
        leave(comingFrom);
    place(window);
}

void Placement::place(QWidget &window)
{
    QScreen *monitor = m_monitor ? m_monitor.data() : window.screen();
    const QRect screen = monitor->geometry();
    const QMargins known = frameMargins(window);
    const bool fixedSize = window.minimumSize() == window.maximumSize();
    QMargins &sameKind = fixedSize ? m_fixedFrame : m_sizableFrame;
    if (!known.isNull())
        sameKind = known;
    // Until the window manager frames a new window, the frame it gave the
    // others is the best guess: right, the window opens where it stays,
    // without a second move once its frame is known. A window that cannot
    // be resized has no grip along its bottom edge.
    QMargins guess = sameKind;
    if (guess.isNull() && fixedSize && !m_sizableFrame.isNull()) {
        guess = m_sizableFrame;
        guess.setBottom(guess.left());
    }
    const QMargins frame = known.isNull() ? guess : known;
    const QSize outer = window.size().grownBy(frame);
    const QPoint at(screen.x() + (screen.width() - outer.width()) / 2,
                    screen.y() + (screen.height() - outer.height()) / 2);
    const bool frameKnownThere = !known.isNull() && window.screen() == monitor;
    const auto watched = m_watched.find(&window);
    if (watched == m_watched.end()) {
        moveFrameTo(window, at, frame);
        return;
    }
    // Put there already, before it was shown: moved again before its frame
    // is known, it would move by the frame it is about to get.
    if (known.isNull() && watched->placedAt == at && watched->centredWith == frame)
        return;
    moveFrameTo(window, at, frame);
    watched->placedAt = at;
    watched->placedBeforeMapping = !window.isVisible();
    // Centred again as the frame becomes known, there: after that, where the
    // window goes is the user's business.
    watched->centredWith = frameKnownThere ? std::nullopt : std::optional(frame);
}

void Placement::moveFrameTo(QWidget &window, QPoint at, QMargins frame)
{
    const QScopedValueRollback moving(m_moving, true);
    // Before the window exists, the window manager is asked to put the frame
    // there; after, the window is placed inside the frame the platform knows.
    if (window.windowHandle())
        window.setGeometry(QRect(at + QPoint(frame.left(), frame.top()), window.size()));
    else
        window.move(at);
}

bool Placement::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize: {
        auto *window = static_cast<QWidget *>(watched);
        Watched &state = m_watched[window];
        // A window that comes onto a monitor of another scale may be resized
        // to keep its size in device pixels before it is told of the monitor.
        if (!state.sizeOn || state.sizeOn == window->screen()) {
            state.size = window->size();
            state.sizeOn = window->screen();
        }
        follow(*window);
        break;
    }
    case QEvent::WindowActivate:
    case QEvent::Move:
        follow(*static_cast<QWidget *>(watched));
        break;
    case QEvent::Show: {
        auto *window = static_cast<QWidget *>(watched);
        Watched &state = m_watched[window];
        state.shownBefore = true;
        if (QWindow *handle = window->windowHandle(); handle && state.screenFollowed != handle) {
            state.screenFollowed = handle;
            connect(handle, &QWindow::screenChanged, this,
                    [this, window] { keepSizeOnNewMonitor(*window); });
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool Placement::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    // A busy X11 window manager may put its frame round a window it maps again
    // only after the window is active, and without moving it: no Qt event tells
    // of it, but the window is re-parented and its frame extents are set. Qt
    // reads them after this, so the check waits for its turn.
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<xcb_generic_event_t *>(message);
    xcb_window_t about = XCB_NONE;
    switch (event->response_type & 0x7f) {
    case XCB_REPARENT_NOTIFY:
        about = reinterpret_cast<const xcb_reparent_notify_event_t *>(event)->event;
        break;
    case XCB_PROPERTY_NOTIFY:
        about = reinterpret_cast<const xcb_property_notify_event_t *>(event)->window;
        break;
    default:
        return false;
    }
    // Looked up by its id rather than by walking the watched windows: the
    // window manager sends many such events at every step.
    QWidget *window = QWidget::find(about);
    const auto watched = window ? m_watched.find(window) : m_watched.end();
    // One check waiting is enough: it reads the frame as it stands when it runs.
    if (watched == m_watched.end() || !watched->centredWith || watched->followQueued)
        return false;
    watched->followQueued = true;
    QMetaObject::invokeMethod(this, [this, guarded = QPointer(window)] {
        if (!guarded)
            return;
        if (const auto waited = m_watched.find(guarded.data()); waited != m_watched.end())
            waited->followQueued = false;
        follow(*guarded);
    }, Qt::QueuedConnection);
    return false;
}

void Placement::follow(QWidget &window)
{
    // The window manager's frame becomes known after the window is shown,
    // with a move of the window or only by the time it is activated; until
    // then the window keeps the place it was given.
    const auto watched = m_watched.find(&window);
    if (watched == m_watched.end() || !watched->centredWith || !window.isVisible())
        return;
    const QMargins known = frameMargins(window);
    if (known.isNull())
        return;
    if (known != *watched->centredWith) {
        // Taken elsewhere before Mindprint learned its frame: the user dragged
        // it, and it stays where it was dragged.
        if (takenAway(window, *watched, known)) {
            watched->centredWith.reset();
            return;
        }
        place(window);
        return;
    }
    // Framed where it was put, it is centred for good: the user's own moves,
    // onto a monitor of another scale too, where the margins read otherwise,
    // are not undone. The window is not moved, and the widget learns its
    // frame only from a move: it is told of one that changes nothing.
    watched->centredWith.reset();
    const QPoint outer = window.geometry().topLeft() - QPoint(known.left(), known.top());
    if (window.pos() != outer) {
        QMoveEvent unmoved(window.geometry().topLeft(), window.geometry().topLeft());
        QCoreApplication::sendEvent(window.windowHandle(), &unmoved);
    }
}

bool Placement::takenAway(const QWidget &window, const Watched &state, QMargins known)
{
    // Mapped where it was put, a window stands there once framed, give or
    // take its frame, whichever corner the window manager keeps. One moved
    // while mapped may stand anywhere until the window manager has moved it.
    if (!state.placedAt || !state.placedBeforeMapping)
        return false;
    const std::optional<QPoint> inner = whereTheServerHasIt(window);
    if (!inner)
        return false;
    const QPoint off = *inner - QPoint(known.left(), known.top()) - *state.placedAt;
    const int slack = std::max({known.left(), known.top(), known.right(), known.bottom()}) + 1;
    return std::abs(off.x()) > slack || std::abs(off.y()) > slack;
}

void Placement::keepSizeOnNewMonitor(QWidget &window)
{
    Watched &state = m_watched[&window];
    const QSize seen = state.size.isValid() ? state.size : window.size();
    state.sizeOn = window.screen();
    // Qt sizes a window that Mindprint itself moves to another monitor, and
    // one that it shows there: until it is mapped, the window keeps the place
    // it was hidden at, and a resize would send it back there first.
    if (m_moving || !window.windowHandle()->isVisible())
        return;
    // Moved by the user to a monitor of another scale, a window keeps its
    // size in device pixels and draws at the new scale: asked again, in the
    // new scale, it keeps its size as the user sees it. Only then: a resize
    // also puts the window where Qt last heard it was, and while the window
    // manager frames a window, Qt hears of places it only passes through.
    if (window.windowHandle()->size() != seen)
        window.windowHandle()->resize(seen);
}
