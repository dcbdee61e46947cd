// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The screen as the user sees it, and the user's own mouse and keyboard on
// it. On X11 that is the display Mindprint runs on; under a Wayland
// compositor it is the X server the compositor draws into, named by
// MINDPRINT_GLASS, so that every click and key goes through the compositor
// as a person's would. A Wayland client cannot learn where its windows are,
// so a window is found on the screen by a colour that nothing else shows.

#include <QColor>
#include <QDebug>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <QtEndian>

#include <algorithm>
#include <functional>
#include <optional>

namespace glass {

inline QString display()
{
    const QString glass = qEnvironmentVariable("MINDPRINT_GLASS");
    return glass.isEmpty() ? qEnvironmentVariable("DISPLAY") : glass;
}

// True when a compositor stands between Mindprint and the screen.
inline bool composited()
{
    return !qEnvironmentVariableIsEmpty("MINDPRINT_GLASS");
}

inline bool onWayland()
{
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

inline bool run(const QStringList &arguments)
{
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display());
    xdotool.setProcessEnvironment(environment);
    xdotool.start("xdotool", arguments);
    return xdotool.waitForFinished(30000) && xdotool.exitCode() == 0;
}

// What the screen shows now, read from the X server as a window dump.
inline QImage shot()
{
    QProcess xwd;
    xwd.start("xwd", {"-root", "-silent", "-display", display()});
    if (!xwd.waitForFinished(30000) || xwd.exitCode() != 0)
        return {};
    const QByteArray dump = xwd.readAllStandardOutput();
    const auto field = [&](int index) {
        return qFromBigEndian<quint32>(dump.constData() + 4 * index);
    };
    // A 32-bit true-colour dump, least significant byte first, is what Xvfb
    // gives at depth 24; nothing else is expected here.
    if (dump.size() < 100 || field(3) != 24 || field(7) != 0 || field(11) != 32)
        return {};
    const int width = int(field(4)), height = int(field(5)), stride = int(field(12));
    const qsizetype pixels = qsizetype(field(0)) + qsizetype(field(19)) * 12;
    if (dump.size() < pixels + qsizetype(stride) * height)
        return {};
    return QImage(reinterpret_cast<const uchar *>(dump.constData() + pixels), width, height,
                  stride, QImage::Format_RGB32)
            .copy();
}

// The part of an image that shows the colour: from the leftmost column and
// the topmost row that show it to the rightmost and the lowest.
inline std::optional<QRect> extent(const QImage &image, QColor color)
{
    const QRgb wanted = color.rgb();
    QRect seen;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] | 0xff000000) == wanted)
                seen |= QRect(x, y, 1, 1);
    }
    if (seen.isEmpty())
        return std::nullopt;
    return seen;
}

// Where the X server shows a window's inside, as a person sees it.
inline std::optional<QPoint> placeOnScreen(const QWidget &window)
{
    QProcess xwininfo;
    xwininfo.start("xwininfo", {"-id", QString::number(window.winId()), "-display", display()});
    if (!xwininfo.waitForFinished(30000) || xwininfo.exitCode() != 0)
        return std::nullopt;
    const QString answer = QString::fromLocal8Bit(xwininfo.readAllStandardOutput());
    const auto field = [&](const QString &name) {
        const qsizetype at = answer.indexOf(name);
        return at < 0 ? std::optional<int>()
                      : answer.mid(at + name.size()).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
    };
    const std::optional<int> x = field("Absolute upper-left X:"), y = field("Absolute upper-left Y:");
    if (!x || !y)
        return std::nullopt;
    return QPoint(*x, *y);
}

// Where a point of a widget stands on the screen. Its window must show the
// colour somewhere, and nothing else on the screen may show it. Waits until
// the window is drawn there and shows the colour as far out as it does
// itself: a window closing over it must not hide a whole edge, or the point
// would be found off by the hidden part. The pointer or a tooltip over one
// corner does no harm. The window is looked at afresh each time, as the
// screen is: a dialog just shown may still change its size, and a look
// taken before would never match the screen again.
inline std::optional<QPoint> where(QWidget &widget, QPoint point, QColor color)
{
    QWidget &window = *widget.window();
    if (!composited()) {
        // Qt knows where it has asked the window manager to put a window at
        // once; a busy window manager puts it there some time later.
        std::optional<QPoint> onScreen;
        if (!QTest::qWaitFor([&] {
                onScreen = placeOnScreen(window);
                return onScreen == window.mapToGlobal(QPoint(0, 0));
            }, 20000)) {
            qWarning() << window.objectName() << "stands at" << onScreen.value_or(QPoint())
                       << "on the screen, not at" << window.mapToGlobal(QPoint(0, 0));
            return std::nullopt;
        }
        return widget.mapToGlobal(point);
    }
    std::optional<QRect> inWindow, onScreen;
    if (!QTest::qWaitFor([&] {
            inWindow = extent(window.grab().toImage(), color);
            onScreen = extent(shot(), color);
            return inWindow && onScreen && onScreen->size() == inWindow->size();
        }, 20000)) {
        qWarning() << window.objectName() << "shows its colour on" << inWindow.value_or(QRect())
                   << "and the screen on" << onScreen.value_or(QRect());
        return std::nullopt;
    }
    return onScreen->topLeft() - inWindow->topLeft() + widget.mapTo(&window, point);
}

// A person's pointer comes to rest on a control by many small motions, never
// by a single jump. Through its X server, weston 14 loses the press of a
// click on a window that the pointer has just entered from another surface
// in one motion (the window is told the pointer left it instead): the
// pointer comes in one pixel short, then moves onto the point. Only the last
// move waits until the pointer is there: xdotool waits in vain, for 15 s, for
// a move to where the pointer already is.
inline bool clickAt(QWidget &widget, QPoint point, QColor color, const QString &button = "1")
{
    const std::optional<QPoint> at = where(widget, point, color);
    if (!at)
        return false;
    const QPoint near = *at - QPoint(point.x() > 0 ? 1 : -1, point.y() > 0 ? 1 : -1);
    return run({"mousemove", QString::number(near.x()), QString::number(near.y()), "mousemove",
                "--sync", QString::number(at->x()), QString::number(at->y()), "click", button});
}

inline bool click(QWidget &widget, QColor color, const QString &button = "1")
{
    return clickAt(widget, widget.rect().center(), color, button);
}

inline bool type(const QString &text)
{
    return run({"type", "--delay", "30", text});
}

inline bool key(const QString &keys)
{
    return run({"key", keys});
}

// A person holds a chord until the window has answered it. A test hears no
// key while xdotool runs, so a chord pressed in one go is let go before
// Mindprint has heard it; weston then refuses the grab of the menu that the
// chord opens, as the key that opened it is up, and closes the menu at once.
inline bool hold(const QString &keys, const std::function<bool()> &answered)
{
    if (!run({"keydown", keys}))
        return false;
    const bool done = QTest::qWaitFor(answered, 30000);
    return run({"keyup", keys}) && done;
}

} // namespace glass
