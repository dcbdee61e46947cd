// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frame.h"

#include "widgets/designplaces.h"
#include "widgets/unmapping.h"
#include "windows/frmAn.h"
#include "windows/frmProfile.h"
#include "windows/frmabout.h"
#include "windows/frmanrea.h"
#include "windows/frmwelcome.h"

#include <QAccessible>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

Frame::Frame() : screenReaderActive([] { return QAccessible::isActive(); })
{
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            &Frame::applicationStateChanged);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &Frame::focusWindowChanged);
    qApp->installEventFilter(this);
}

bool Frame::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        && screenReaderActive()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Keypad Enter is the screen reader's Where Am I (with Insert, its
        // title). Qt's bridge posts it on also when the screen reader took it
        // but answered after the bridge's 100 ms; a screen reader that grabs
        // its keys from the window system may leave the window system to
        // deliver it as well, with Insert held.
        if (key->key() == Qt::Key_Enter && (key->modifiers() & Qt::KeypadModifier))
            return true;
        // Qt's bridge hands each key from the window system to a screen reader
        // first and posts it on afterwards; a key it posts is never
        // spontaneous. Alt+M opens the menu at once, as a shortcut, while the
        // Alt pressed before it is still held for the screen reader: posted
        // late, it would close the menu again.
        if (key->key() == Qt::Key_Alt && event->type() == QEvent::KeyPress
            && !event->spontaneous() && QApplication::activePopupWidget())
            return true;
    }
    return QObject::eventFilter(watched, event);
}

Frame::~Frame()
{
    // The About window is the welcome window's dialog: discard it first, so
    // that the welcome window does not discard it a second time.
    std::get<std::unique_ptr<frmabout>>(m_windows).reset();
}

namespace {
void giveTheKeyboardTo(QWidget &window)
{
    // Asked of the X server at its current time: the last time Qt heard of
    // may be older than the window manager's last hand-over, and the X
    // server ignores a request older than that.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && x11 && x11->connection()) {
        xcb_connection_t *connection = x11->connection();
        const xcb_window_t id = window.winId();
        // A desktop may have given the window the keyboard while a dialog
        // blocked it; Qt then passed the keyboard on to the dialog and forgot
        // the window, and a focus that does not change brings no news. Moved
        // away and back, the keyboard comes to the window as news.
        xcb_get_input_focus_reply_t *focus =
                xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
        if (focus && focus->focus == id)
            xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, XCB_INPUT_FOCUS_POINTER_ROOT,
                                XCB_CURRENT_TIME);
        std::free(focus);
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
        xcb_flush(connection);
        return;
    }
    window.windowHandle()->requestActivate();
}

// The texts of the windows that a window leads to. A window would otherwise
// load its faces and draw its letters while the user waits for it; only the
// next ones, so that memory goes to the faces as the user comes nearer them.
template <class W> QList<TextToPrepare> textsAfter()
{
    return {};
}
template <> QList<TextToPrepare> textsAfter<frmwelcome>()
{
    return frmAn::textsToPrepare() + frmabout::textsToPrepare();
}
template <> QList<TextToPrepare> textsAfter<frmAn>()
{
    return frmanrea::textsToPrepare();
}
template <> QList<TextToPrepare> textsAfter<frmanrea>()
{
    return frmProfile::textsToPrepare();
}
} // namespace

template <class W> W &Frame::form()
{
    auto &slot = std::get<std::unique_ptr<W>>(m_windows);
    if (!slot) {
        slot = std::make_unique<W>(*this);
        DesignPlaces::keep(slot->designArea());
        m_placement.watch(*slot);
        // Once the window has settled: the window manager's frame, the
        // activation and the paints they bring come first.
        if (const QList<TextToPrepare> after = textsAfter<W>(); !after.isEmpty())
            connect(slot.get(), &Form::drawn, this, [this, after] {
                QTimer::singleShot(200, this, [this, after] { prepare(after); });
            }, Qt::SingleShotConnection);
        slot->Form_Load();
    }
    return *slot;
}

template <class W> bool Frame::isLoaded() const
{
    return std::get<std::unique_ptr<W>>(m_windows) != nullptr;
}

template <class W> void Frame::unload()
{
    auto &slot = std::get<std::unique_ptr<W>>(m_windows);
    if (!slot)
        return;
    W *window = slot.release();
    // Qt may know of no window with the keyboard when it passed the keyboard
    // on to this one and the desktop had not followed.
    const QWindow *focus = QGuiApplication::focusWindow();
    const bool hadTheKeyboard = !focus || focus == window->windowHandle();
    window->hide();
    // Handed back by Mindprint itself: a desktop may leave the keyboard
    // nowhere once the window that held it is gone.
    if (QWidget *owner = window->parentWidget(); hadTheKeyboard && owner && owner->isVisible())
        giveTheKeyboardTo(*owner);
    // It may be unloading itself from one of its own handlers.
    window->deleteLater();
}

template frmwelcome &Frame::form<frmwelcome>();
template frmAn &Frame::form<frmAn>();
template frmanrea &Frame::form<frmanrea>();
template frmProfile &Frame::form<frmProfile>();
template frmabout &Frame::form<frmabout>();
template bool Frame::isLoaded<frmwelcome>() const;
template bool Frame::isLoaded<frmAn>() const;
template bool Frame::isLoaded<frmanrea>() const;
template bool Frame::isLoaded<frmProfile>() const;
template bool Frame::isLoaded<frmabout>() const;
template void Frame::unload<frmabout>();

template <class F> void Frame::forEachLoaded(F &&f)
{
    std::apply([&](auto &...slot) { ((slot ? f(*slot) : void()), ...); }, m_windows);
}

void Frame::start()
{
    // Where the user has just started Mindprint from.
    m_placement.startWhereThePointerIs();
    show(form<frmwelcome>());
}

void Frame::prepare(const QList<TextToPrepare> &texts)
{
    const bool idle = m_toPrepare.isEmpty();
    m_toPrepare.append(texts);
    if (idle)
        QTimer::singleShot(0, this, &Frame::prepareNext);
}

void Frame::prepareNext()
{
    // One text at a time, whenever nothing else is waiting, so that a key
    // pressed meanwhile is answered at once; the windows themselves are
    // still built only when they are first used.
    if (m_ended)
        return;
    prepareText(m_toPrepare.first().takeFirst());
    if (m_toPrepare.first().isEmpty()) {
        m_toPrepare.removeFirst();
        emit prepared();
    }
    if (!m_toPrepare.isEmpty())
        QTimer::singleShot(0, this, &Frame::prepareNext);
}

void Frame::show(Form &window, Modality modality)
{
    if (modality == Modality::Modal)
        window.setWindowModality(Qt::ApplicationModal);
    // Each window opens in the middle of the monitor the user works on, put
    // there before it is mapped where the window manager allows it: one may
    // keep a window where it was mapped and drop the move that follows.
    if (!window.isVisible() && m_placement.centresBeforeMapping(window))
        centerOnScreen(window);
    else if (m_active != &window)
        m_placement.leave(m_active);
    // Known before the platform reports the activation, so that its report,
    // synchronous or late, is not taken for a second one.
    m_active = &window;
    window.show();
    window.raise();
    // Asked of the window itself: QWidget::activateWindow() does nothing for
    // a dialog whose owner is active, as it counts the dialog active too.
    window.windowHandle()->requestActivate();
    window.Form_Activate();

    if (modality == Modality::Modal && window.isVisible()) {
        QEventLoop loop;
        connect(&window, &Form::hidden, &loop, &QEventLoop::quit);
        connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::DialogExec);
    }
}

void Frame::hide(Form &window)
{
    hideFromTheScreen(window);
}

void Frame::goTo(Form &next, Form &current)
{
    show(next);
    centerOnScreen(next);
    hide(current);
}

void Frame::centerOnScreen(Form &window)
{
    // A dialog opens where its owner is.
    m_placement.center(window, window.parentWidget() ? window.parentWidget() : m_active.data());
}

void Frame::endApplication()
{
    if (m_ended)
        return;
    m_ended = true;
    forEachLoaded([](Form &window) { window.hide(); });
    emit ended();
}

void Frame::windowActivated(Form &window)
{
    const bool fromAnotherProgram = m_awayFromApplication;
    m_awayFromApplication = false;
    // A late report for a window hidden since, or for the one Show() has
    // already activated, is not a new activation.
    if (m_ended || m_active == &window || !window.isVisible())
        return;
    m_active = &window;
    if (!fromAnotherProgram)
        window.Form_Activate();
}

void Frame::focusWindowChanged(QWindow *focus)
{
    // A Wayland compositor that cannot be told which window is modal may give
    // the keyboard to a window that the modal one blocks, which drops every
    // key: it goes back to the modal window.
    QWidget *modal = QApplication::activeModalWidget();
    if (!focus || !modal || !modal->isVisible() || focus == modal->windowHandle())
        return;
    bool blocked = false;
    forEachLoaded([&](Form &window) { blocked = blocked || window.windowHandle() == focus; });
    if (blocked)
        modal->windowHandle()->requestActivate();
}

void Frame::applicationStateChanged(Qt::ApplicationState state)
{
    if (state != Qt::ApplicationActive)
        m_awayFromApplication = true;
}
