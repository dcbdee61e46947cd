// SPDX-License-Identifier: GPL-3.0-or-later
// libbench_stepcount: preloaded into a Qt program that runs under callgrind
// on X11, it dumps callgrind's counts at every key press that reaches the
// program, shortcuts and modifiers included, so that each dump holds what
// the program did from one key press to the next. The dumps are named after
// the press that began them, counted from 1 ("from key 5"); the first is
// "from start". The text cursor does not blink, so that a slowed program
// falls quiet between the keys.
//
//   LD_PRELOAD=libbench_stepcount.so valgrind --tool=callgrind PROGRAM

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QStyleHints>

#include <valgrind/callgrind.h>
#include <xcb/xcb.h>

#include <dlfcn.h>

#include <string>

namespace {

class KeyDumps : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t"
            || (static_cast<xcb_generic_event_t *>(message)->response_type & 0x7f) != XCB_KEY_PRESS)
            return false;
        const std::string name = m_presses == 0 ? "from start" : "from key " + std::to_string(m_presses);
        CALLGRIND_DUMP_STATS_AT(name.c_str());
        ++m_presses;
        return false;
    }

private:
    int m_presses = 0;
};

bool g_installed = false;

} // namespace

// Stands in for Qt's own, to install the filter once the application exists.
bool QCoreApplication::sendSpontaneousEvent(QObject *receiver, QEvent *event)
{
    using Real = bool (*)(QObject *, QEvent *);
    static const auto real = reinterpret_cast<Real>(
            dlsym(RTLD_NEXT, "_ZN16QCoreApplication20sendSpontaneousEventEP7QObjectP6QEvent"));
    if (!g_installed && qGuiApp) {
        g_installed = true;
        qGuiApp->installNativeEventFilter(new KeyDumps);
        QGuiApplication::styleHints()->setCursorFlashTime(0);
    }
    return real(receiver, event);
}
