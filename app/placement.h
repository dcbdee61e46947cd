// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QPointer>

#include <optional>

class QScreen;
class QWidget;
class QWindow;

// Where Mindprint's windows open: in the middle of the monitor the user
// works on, with the frame the window manager puts round them. It watches
// the windows it is given for what the window system reports of their
// frames and monitors; nothing else tells it of them.
class Placement : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    Placement();
    ~Placement() override;

    void watch(QWidget &window);

    // The user works on the monitor under the pointer.
    void startWhereThePointerIs();
    // The user leaves this window for another: the next one opens on its
    // monitor.
    void leave(const QWidget *window);
    // Puts the window in the middle of the monitor the user works on; one
    // about to open is coming from that window, and opens on its monitor.
    void center(QWidget &window, const QWidget *comingFrom);
    // Whether a window about to open is best put in the middle before it is
    // mapped, rather than moved there as it maps.
    bool centresBeforeMapping(const QWidget &window);

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Watched {
        // A centred window is kept centred while it waits for the window
        // manager's frame, taken as these margins when it was last centred.
        std::optional<QMargins> centredWith;
        // Where its frame's top-left corner was last put.
        std::optional<QPoint> placedAt;
        bool placedBeforeMapping = false;
        bool shownBefore = false;
        // A check of its frame is waiting in the event loop.
        bool followQueued = false;
        // The platform window whose moves between monitors are followed.
        QPointer<QWindow> screenFollowed;
        // Its size as the user sees it, and the monitor it was seen on.
        QSize size;
        QPointer<QScreen> sizeOn;
    };

    void place(QWidget &window);
    void follow(QWidget &window);
    bool takenAway(const QWidget &window, const Watched &state, QMargins known);
    void keepSizeOnNewMonitor(QWidget &window);
    void moveFrameTo(QWidget &window, QPoint at, QMargins frame);

    QHash<QWidget *, Watched> m_watched;
    // The monitor the user works on: the one Mindprint was started on, then
    // that of the window the user was in when another window opened.
    QPointer<QScreen> m_monitor;
    // The frames the window manager last put round a window that cannot be
    // resized and round one that can.
    QMargins m_fixedFrame;
    QMargins m_sizableFrame;
    bool m_moving = false;
    // weston's manager of X windows places a window only as it first maps it.
    std::optional<bool> m_placesOnlyAtFirstMapping;
};
