// SPDX-License-Identifier: GPL-3.0-or-later
// Mindprint on two monitors side by side, LEFT and RIGHT (RIGHT the primary
// one), as tests/with-desktop.sh --desktop monitors sets them up: each window
// opens in the middle of the monitor the user works on. Run with
// QT_SCREEN_SCALE_FACTORS="LEFT=1;RIGHT=2" too, where a window moved to the
// other monitor keeps its size as the user sees it.

#include "heldstill.h"
#include "testkit.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <cmath>
#include <cstdlib>
#include <functional>

#include <xcb/xcb.h>

namespace {

constexpr int patience = 30000;

QScreen *monitor(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// The monitor's rectangle in the X server's own pixels. Qt keeps a monitor's
// origin as it is and scales its size.
QRect onGlass(QScreen *screen)
{
    const QRect logical = screen->geometry();
    return {logical.topLeft(), (QSizeF(logical.size()) * screen->devicePixelRatio()).toSize()};
}

// A point of a widget, in the X server's pixels: Qt counts a window's
// points in the scale of the monitor that Qt has it on.
QPoint onGlass(QWidget *widget, QPoint point)
{
    QScreen *screen = widget->window()->screen();
    const QPoint origin = screen->geometry().topLeft();
    const QPoint global = widget->mapToGlobal(point);
    return origin + ((QPointF(global - origin)) * screen->devicePixelRatio()).toPoint();
}

QString whereIs(const QWidget &window)
{
    QScreen *screen = QGuiApplication::screenAt(window.frameGeometry().center());
    return screen ? screen->name() : QStringLiteral("nowhere");
}

QRect drawn(const QWidget &window);
QString asked(const char *tool, const QWidget &window, const QStringList &arguments = {});
bool inAFrame(const QWidget &window);
QRect frameOnGlass(const QWidget &window);

QString describe(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    const QRect glass = drawn(window);
    const QRect seen = frameOnGlass(window);
    // Whether the window manager holds it, or it is mapped on the bare screen.
    const QString state = QRegularExpression("Map State: (\\w+)")
                                  .match(asked("xwininfo", window))
                                  .captured(1);
    return QString("%1 stands at %2,%3 (%4x%5) on %6, drawn at %7,%8, map state %9, %10, "
                   "its frame on the screen at %11,%12 (%13x%14)")
            .arg(window.objectName())
            .arg(frame.x())
            .arg(frame.y())
            .arg(frame.width())
            .arg(frame.height())
            .arg(whereIs(window))
            .arg(glass.x())
            .arg(glass.y())
            .arg(state.isEmpty() ? QStringLiteral("unknown") : state)
            .arg(inAFrame(window) ? "in a frame" : "on the bare screen")
            .arg(seen.x())
            .arg(seen.y())
            .arg(seen.width())
            .arg(seen.height());
}

bool xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start("xdotool", arguments);
    return process.waitForFinished(patience) && process.exitCode() == 0;
}

// xdotool waits in vain, for 15 s, for a move to where the pointer already
// is: the pointer comes from a pixel away.
bool pointerTo(QPoint onGlass)
{
    const QPoint near = onGlass + QPoint(onGlass.x() > 0 ? -1 : 1, onGlass.y() > 0 ? -1 : 1);
    return xdotool({"mousemove", QString::number(near.x()), QString::number(near.y()),
                    "mousemove", "--sync", QString::number(onGlass.x()),
                    QString::number(onGlass.y())});
}

// The user's click, through the X server.
bool click(QWidget *widget)
{
    const QPoint at = onGlass(widget, widget->rect().center());
    return pointerTo(at) && xdotool({"click", "1"});
}

// What an X tool says of the window's X window.
QString asked(const char *tool, const QWidget &window, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, QStringList{"-id", QString::number(window.winId())} + arguments);
    if (!process.waitForFinished(patience))
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Where the window's X window stands and how large it is, in the X server's
// pixels.
QRect drawn(const QWidget &window)
{
    const QString answer = asked("xwininfo", window);
    const auto read = [&](const char *field) {
        return QRegularExpression(QString("%1: +(-?\\d+)").arg(field)).match(answer).captured(1).toInt();
    };
    return {read("Absolute upper-left X"), read("Absolute upper-left Y"), read("Width"),
            read("Height")};
}

// The X server has the window where Qt has it, to the pixel that Qt's
// points can tell on a monitor of a larger scale.
bool whereQtHasIt(QWidget &window)
{
    const QPoint off = drawn(window).topLeft() - onGlass(&window, {0, 0});
    const qreal scale = window.screen()->devicePixelRatio();
    return std::abs(off.x()) < scale && std::abs(off.y()) < scale;
}

// The frame the window manager has put round the window, as the user sees
// it: the window's X window grown by the frame's extents, in the X server's
// pixels. Empty while it has none.
QRect frameOnGlass(const QWidget &window)
{
    if (!inAFrame(window))
        return {};
    const QRegularExpressionMatch extents =
            QRegularExpression("_NET_FRAME_EXTENTS\\(CARDINAL\\) = (\\d+), (\\d+), (\\d+), (\\d+)")
                    .match(asked("xprop", window, {"_NET_FRAME_EXTENTS"}));
    if (!extents.hasMatch())
        return {};
    const QMargins frame(extents.captured(1).toInt(), extents.captured(3).toInt(),
                         extents.captured(2).toInt(), extents.captured(4).toInt());
    return frame.top() > 0 ? drawn(window).marginsAdded(frame) : QRect();
}

// Framed by the window manager, its frame in the middle of that monitor on
// the screen, and the window standing where Qt has it: a window manager that
// drops a move leaves Qt believing the window stands where it was asked to
// go. Mindprint centres in Qt's points: on a monitor of a larger scale, the
// frame may stand off the middle by less than a point.
bool centred(QWidget &window, const QString &name)
{
    const QRect screen = onGlass(monitor(name));
    const int slack = int(std::ceil(monitor(name)->devicePixelRatio())) - 1;
    return QTest::qWaitFor([&] {
        if (!window.isVisible())
            return false;
        const QRect frame = frameOnGlass(window);
        const QPoint middle(screen.x() + (screen.width() - frame.width()) / 2,
                            screen.y() + (screen.height() - frame.height()) / 2);
        const QPoint off = frame.topLeft() - middle;
        return !frame.isEmpty() && std::abs(off.x()) <= slack && std::abs(off.y()) <= slack
                && whereQtHasIt(window);
    }, patience);
}

// Re-parented into a window of the window manager's.
bool inAFrame(const QWidget &window)
{
    const QString tree = asked("xwininfo", window, {"-tree"});
    const auto id = [&](const char *of) {
        return QRegularExpression(QString("%1 window id: (0x[0-9a-f]+)").arg(of)).match(tree).captured(1);
    };
    return !id("Parent").isEmpty() && id("Parent") != id("Root");
}

// The window manager holds the window in a frame of its own, with a title bar.
bool held(const QWidget &window)
{
    const QString properties = asked("xprop", window, {"WM_STATE", "_NET_FRAME_EXTENTS"});
    return properties.contains("window state: Normal")
            && QRegularExpression("_NET_FRAME_EXTENTS\\(CARDINAL\\) = \\d+, \\d+, [1-9]")
                       .match(properties)
                       .hasMatch()
            && inAFrame(window);
}

// Hidden, and let go by the window manager, back on the bare screen.
bool letGo(const QWidget &window)
{
    const QString state = asked("xprop", window, {"WM_STATE"});
    return !window.isVisible() && !state.contains("window state: Normal")
            && !state.contains("window state: Iconic") && !inAFrame(window);
}

// How the test waits for what the user would see: with Mindprint handling
// what the window system tells it meanwhile, or with Mindprint too busy to
// hear of it, as on a loaded machine.
enum class Mindprint { Running, Busy };

bool waitFor(Mindprint mindprint, const std::function<bool()> &condition, int timeout)
{
    if (mindprint == Mindprint::Running)
        return QTest::qWaitFor(condition, timeout);
    const QDeadlineTimer deadline(timeout);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
    return true;
}

// The user drags the window by its title bar, so that its top-left corner
// comes to about that point of the monitor (in the monitor's own pixels),
// and lets go once it follows the pointer: it must stay on that monitor, and
// Mindprint hears where it went before the user clicks in it again. A
// busy window manager now and then takes the press for a click that ends
// the move at once; the user then drags again.
bool drag(QWidget &window, const QString &name, QPoint offset,
          Mindprint mindprint = Mindprint::Running)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!waitFor(mindprint, [&] { return held(window); }, patience))
            return false;
        const QRect now = drawn(window);
        const QPoint grip(now.center().x(), now.top() - 8);
        const QPoint to = grip + onGlass(monitor(name)).topLeft() + offset - now.topLeft();
        // The window manager begins a move past a few pixels, and the window
        // follows from the next step on.
        if (!pointerTo(grip) || !xdotool({"mousedown", "1"}) || !pointerTo(grip + QPoint(8, 8))
            || !pointerTo(grip + QPoint(16, 16)))
            return false;
        const bool following = waitFor(
                mindprint, [&] { return drawn(window).topLeft() != now.topLeft(); }, patience / 3);
        if (following && (!pointerTo((grip + to) / 2) || !pointerTo(to)))
            return false;
        if (!xdotool({"mouseup", "1"}))
            return false;
        if (following)
            return waitFor(mindprint, [&] {
                const QRect there = drawn(window);
                // Across two monitors of two scales, Qt's points cannot
                // tell where the window stands to the pixel.
                const bool across = !onGlass(monitor(name)).contains(there);
                return there.topLeft() != now.topLeft()
                        && onGlass(monitor(name)).contains(there.center())
                        && (mindprint == Mindprint::Busy
                            || (whereIs(window) == name && (across || whereQtHasIt(window))));
            }, patience);
    }
    return false;
}

// The window's X window is its size times the scale of the monitor it is on.
bool keepsItsSize(QWidget &window, QSize size, const QString &name)
{
    const QSize wanted = (QSizeF(size) * monitor(name)->devicePixelRatio()).toSize();
    return QTest::qWaitFor([&] { return window.size() == size && drawn(window).size() == wanted; },
                           patience);
}

// The monitor a window stood on as it was last shown, just before the window
// manager maps it: one moved to its monitor only once it is mapped shows on
// another first, and a window manager may leave it there.
class ShownOn : public QObject
{
public:
    explicit ShownOn(QWidget &window) { window.installEventFilter(this); }
    QString name;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            name = whereIs(*static_cast<QWidget *>(watched));
        return false;
    }
};

// Every place the X server puts a window at, as another X client hears of
// it: on the bare screen, and as the window manager reports it once framed.
// In the X server's pixels.
class Watcher
{
public:
    explicit Watcher(const QWidget &window)
        : m_connection(xcb_connect(nullptr, nullptr)), m_window(window.winId())
    {
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_window, XCB_CW_EVENT_MASK, &mask);
        roundTrip();
    }
    ~Watcher() { xcb_disconnect(m_connection); }

    QList<QPoint> places()
    {
        // What the X server did before this has reached this client.
        roundTrip();
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            const bool fromTheWindowManager = event->response_type & 0x80;
            switch (event->response_type & 0x7f) {
            case XCB_REPARENT_NOTIFY:
                m_onTheBareScreen = reinterpret_cast<xcb_reparent_notify_event_t *>(event)->parent == root;
                break;
            case XCB_CONFIGURE_NOTIFY:
                // In a frame, the X server tells where the window is in it.
                if (m_onTheBareScreen || fromTheWindowManager) {
                    const auto *configure = reinterpret_cast<xcb_configure_notify_event_t *>(event);
                    m_places << QPoint(configure->x, configure->y);
                }
                break;
            default:
                break;
            }
            free(event);
        }
        return m_places;
    }

private:
    void roundTrip()
    {
        free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_window;
    bool m_onTheBareScreen = true;
    QList<QPoint> m_places;
};

} // namespace

class Monitors : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void startsOnTheMonitorOfThePointer_data();
    void startsOnTheMonitorOfThePointer();
    void eachWindowOpensOnTheMonitorTheUserLeaves();
    void theWalkGoesOverToTheOtherMonitorAndBack();
    void aboutOpensOnTheMonitorOfTheWelcomeWindow();
    void windowsKeepTheirSizeOnAMonitorOfAnotherScale();
    void aWindowMovedToTheOtherMonitorStaysThere();
    void aWindowDraggedBeforeMindprintHearsOfItsFrameStaysThere();
    void aWindowShownAgainBeforeTheWindowManagerLetsGoOfItIsFramed();
    void aWindowShownAgainOnTheOtherMonitorGoesStraightThere();
};

void Monitors::initTestCase()
{
    QVERIFY2(monitor("LEFT") && monitor("RIGHT"),
             "run on tests/with-desktop.sh --desktop monitors");
    QCOMPARE(QGuiApplication::primaryScreen()->name(), "RIGHT");
}

void Monitors::startsOnTheMonitorOfThePointer_data()
{
    QTest::addColumn<QString>("pointerOn");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("opensOn");
    QTest::newRow("pointer on the left monitor") << "LEFT" << QPoint(300, 200) << "LEFT";
    QTest::newRow("pointer on the right monitor") << "RIGHT" << QPoint(1000, 900) << "RIGHT";
    // LEFT is less tall than the screen: below it lies no monitor.
    QTest::newRow("pointer off both") << "LEFT" << QPoint(100, 1150) << "RIGHT";
}

void Monitors::startsOnTheMonitorOfThePointer()
{
    QFETCH(QString, pointerOn);
    QFETCH(QPoint, at);
    QFETCH(QString, opensOn);
    QVERIFY(pointerTo(onGlass(monitor(pointerOn)).topLeft() + at));
    Run run;
    // Centred again once its frame is known, on the same monitor.
    QVERIFY2(centred(run.welcome(), opensOn), qPrintable(describe(run.welcome())));
}

void Monitors::eachWindowOpensOnTheMonitorTheUserLeaves()
{
    QVERIFY(pointerTo({300, 200}));
    Run run;
    frmwelcome &welcome = run.welcome();
    frmAn &animals = run.animals();
    frmanrea &reasons = run.reasons();
    welcome.Timer3->stop();
    QVERIFY2(centred(welcome, "LEFT"), qPrintable(describe(welcome)));

    QVERIFY(drag(welcome, "RIGHT", {60, 80}));
    QVERIFY(click(welcome.imgnext1));
    QVERIFY2(centred(animals, "RIGHT"), qPrintable(describe(animals)));

    QTest::keyClicks(animals.txtan1, "cat");
    QTest::keyClicks(animals.txtan2, "dog");
    QTest::keyClicks(animals.txtan3, "owl");
    QVERIFY(drag(animals, "LEFT", {40, 500}));
    QVERIFY(click(animals.imgnext2));
    QVERIFY2(centred(reasons, "LEFT"), qPrintable(describe(reasons)));

    // Across both monitors, with most of it on the right: the back sign
    // brings the animals onto RIGHT, though they were last shown on LEFT.
    const int over = reasons.frameGeometry().width() / 3;
    QVERIFY(drag(reasons, "RIGHT", {-over, 100}));
    QVERIFY(reasons.frameGeometry().left() < monitor("RIGHT")->geometry().left());
    QVERIFY(QTest::qWaitForWindowActive(&reasons, patience));
    QVERIFY(xdotool({"key", "alt+Left"}));
    QVERIFY2(centred(animals, "RIGHT"), qPrintable(describe(animals)));

    // On again: the reasons window, still open across both, comes to RIGHT.
    QVERIFY(click(animals.imgnext2));
    QVERIFY2(centred(reasons, "RIGHT"), qPrintable(describe(reasons)));

    QTest::keyClicks(reasons.txtanrea1, "sleek");
    QTest::keyClicks(reasons.txtanrea2, "loyal");
    QTest::keyClicks(reasons.txtanrea3, "wise");
    QVERIFY(drag(reasons, "LEFT", {700, 300}));
    QVERIFY(click(reasons.imgnext3));
    QVERIFY2(centred(run.profile(), "LEFT"), qPrintable(describe(run.profile())));
    QCOMPARE(run.shown(), QStringList{"frmProfile"});
}

void Monitors::theWalkGoesOverToTheOtherMonitorAndBack()
{
    // Started on LEFT, carried over to RIGHT with the welcome window: the
    // walk follows it there, forwards and back, and returns to LEFT with the
    // reasons window.
    QVERIFY(pointerTo({300, 200}));
    Run run;
    frmwelcome &welcome = run.welcome();
    frmAn &animals = run.animals();
    frmanrea &reasons = run.reasons();
    frmProfile &profile = run.profile();
    welcome.Timer3->stop();
    const ShownOn animalsShown(animals), reasonsShown(reasons), profileShown(profile);
    QVERIFY2(centred(welcome, "LEFT"), qPrintable(describe(welcome)));
    QVERIFY(drag(welcome, "RIGHT", {60, 80}));

    QVERIFY(click(welcome.imgnext1));
    QVERIFY2(centred(animals, "RIGHT"), qPrintable(describe(animals)));
    QCOMPARE(animalsShown.name, "RIGHT");
    QVERIFY(QTest::qWaitForWindowActive(&animals, patience));
    QTest::keyClicks(animals.txtan1, "cat");
    QTest::keyClicks(animals.txtan2, "dog");
    QTest::keyClicks(animals.txtan3, "owl");
    QVERIFY(click(animals.imgnext2));
    QVERIFY2(centred(reasons, "RIGHT"), qPrintable(describe(reasons)));
    QCOMPARE(reasonsShown.name, "RIGHT");

    QVERIFY(QTest::qWaitForWindowActive(&reasons, patience));
    QVERIFY(click(reasons.imgback1));
    QVERIFY2(centred(animals, "RIGHT"), qPrintable(describe(animals)));
    QCOMPARE(animalsShown.name, "RIGHT");
    QVERIFY2(centred(reasons, "RIGHT"), qPrintable(describe(reasons)));
    QVERIFY(QTest::qWaitForWindowActive(&animals, patience));
    QVERIFY(click(animals.imgnext2));
    QVERIFY2(centred(reasons, "RIGHT"), qPrintable(describe(reasons)));

    QTest::keyClicks(reasons.txtanrea1, "sleek");
    QTest::keyClicks(reasons.txtanrea2, "loyal");
    QTest::keyClicks(reasons.txtanrea3, "wise");
    QVERIFY(drag(reasons, "LEFT", {200, 150}));
    QVERIFY(click(reasons.imgnext3));
    QVERIFY2(centred(profile, "LEFT"), qPrintable(describe(profile)));
    QCOMPARE(profileShown.name, "LEFT");
    QCOMPARE(run.shown(), QStringList{"frmProfile"});
}

void Monitors::aboutOpensOnTheMonitorOfTheWelcomeWindow()
{
    QVERIFY(pointerTo({300, 200}));
    Run run;
    frmwelcome &welcome = run.welcome();
    QVERIFY2(centred(welcome, "LEFT"), qPrintable(describe(welcome)));
    for (const QString &name : {QStringLiteral("RIGHT"), QStringLiteral("LEFT")}) {
        QVERIFY(drag(welcome, name, {30, 40}));
        QString seen = "About did not open";
        bool closed = false;
        welcome.mnuAbout->trigger();
        // Inside About's own loop, which the press on its sign ends.
        QTimer::singleShot(0, &run.frame, [&] {
            frmabout &about = run.about();
            seen = centred(about, name) ? QString() : describe(about);
            about.imgdoneabout->press();
            closed = true;
        });
        QVERIFY(QTest::qWaitFor([&] { return closed && !run.frame.isLoaded<frmabout>(); }, 2 * patience));
        QVERIFY2(seen.isEmpty(), qPrintable(seen));
    }
}

void Monitors::windowsKeepTheirSizeOnAMonitorOfAnotherScale()
{
    if (monitor("LEFT")->devicePixelRatio() == monitor("RIGHT")->devicePixelRatio())
        QSKIP("Both monitors have one scale: run with QT_SCREEN_SCALE_FACTORS=\"LEFT=1;RIGHT=2\"");
    QVERIFY(pointerTo({300, 200}));
    Run run;
    run.welcome().Timer3->stop();
    run.reachReasons("cat", "dog", "owl");
    run.reachProfile("sleek", "loyal", "wise");
    const QList<Form *> windows{&run.welcome(), &run.animals(), &run.reasons(), &run.profile()};
    for (Form *window : windows) {
        // Alone on the screen, where nothing covers its title bar. Shown
        // again only once the window manager has let it go: a busy one that
        // lets go of it after it is shown again maps it itself, unframed.
        for (Form *other : windows)
            other->hide();
        for (Form *other : windows)
            QVERIFY2(QTest::qWaitFor([&] { return letGo(*other); }, patience),
                     qPrintable(other->objectName() + " still held by the window manager"));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window, patience));
        QVERIFY2(QTest::qWaitFor([&] { return held(*window); }, patience),
                 qPrintable(window->objectName() + " shown without a frame"));
        const QSize size = window->size();
        for (const QString &name : {QStringLiteral("RIGHT"), QStringLiteral("LEFT")}) {
            QVERIFY2(drag(*window, name, {10, 30}),
                     qPrintable(describe(*window) + " after the drag to " + name));
            QVERIFY2(keepsItsSize(*window, size, name),
                     qPrintable(QString("%1 on %2: %3x%4 as Qt has it, %5x%6 drawn")
                                        .arg(window->objectName(), name)
                                        .arg(window->width())
                                        .arg(window->height())
                                        .arg(drawn(*window).width())
                                        .arg(drawn(*window).height())));
        }
    }
}

void Monitors::aWindowMovedToTheOtherMonitorStaysThere()
{
    QVERIFY(pointerTo({300, 200}));
    Run run;
    run.welcome().Timer3->stop();
    QVERIFY(click(run.welcome().imgnext1));
    QVERIFY2(centred(run.animals(), "LEFT"), qPrintable(describe(run.animals())));
    QTest::keyClicks(run.animals().txtan1, "cat");
    QTest::keyClicks(run.animals().txtan2, "dog");
    QTest::keyClicks(run.animals().txtan3, "owl");
    // Opened with the frame the animals' window was given, which is its own:
    // framed where it was put.
    QVERIFY(click(run.animals().imgnext2));
    frmanrea &reasons = run.reasons();
    QVERIFY2(centred(reasons, "LEFT"), qPrintable(describe(reasons)));
    QVERIFY(QTest::qWaitFor([&] { return held(reasons); }, patience));
    // Moved by the window manager, as its keyboard move does: nothing moves
    // it on after Mindprint has had its say.
    const QPoint to = onGlass(monitor("RIGHT")).topLeft() + QPoint(40, 60);
    QVERIFY(xdotool({"windowmove", QString::number(reasons.winId()), QString::number(to.x()),
                     QString::number(to.y())}));
    const QRect right = onGlass(monitor("RIGHT"));
    QVERIFY2(QTest::qWaitFor([&] {
        return whereIs(reasons) == "RIGHT" && right.contains(drawn(reasons).topLeft());
    }, patience), qPrintable(describe(reasons)));
}

void Monitors::aWindowDraggedBeforeMindprintHearsOfItsFrameStaysThere()
{
    // On a busy machine the user may drag the welcome window away before
    // Mindprint has heard that the window manager framed it: once it hears,
    // the window stays where the user took it.
    QVERIFY(pointerTo({300, 200}));
    Frame frame;
    frame.start();
    frmwelcome &welcome = frame.form<frmwelcome>();
    welcome.Timer3->stop();
    QVERIFY(drag(welcome, "RIGHT", {60, 80}, Mindprint::Busy));
    QVERIFY(QTest::qWaitForWindowActive(&welcome, patience));
    QVERIFY2(QTest::qWaitFor([&] { return whereIs(welcome) == "RIGHT" && whereQtHasIt(welcome); },
                             patience),
             qPrintable(describe(welcome)));
}

void Monitors::aWindowShownAgainBeforeTheWindowManagerLetsGoOfItIsFramed()
{
    // The animals' window hidden and at once shown again, before a busy
    // window manager has let go of it: it comes back framed, in the middle
    // of its monitor, not bare on the screen.
    const pid_t manager = qEnvironmentVariableIntValue("MINDPRINT_WINDOW_MANAGER_PID");
    QVERIFY2(manager > 0, "run on tests/with-desktop.sh --desktop monitors");
    QVERIFY(pointerTo({300, 200}));
    Run run;
    run.welcome().Timer3->stop();
    run.reachReasons("cat", "dog", "owl");
    frmAn &animals = run.animals();
    frmanrea &reasons = run.reasons();
    QVERIFY(QTest::qWaitFor([&] { return held(reasons); }, patience));
    reasons.imgback1->press();
    QVERIFY2(centred(animals, "LEFT"), qPrintable(describe(animals)));
    QVERIFY(QTest::qWaitFor([&] { return held(animals); }, patience));

    HeldStill still(manager);
    QVERIFY2(still.held(), qPrintable(still.failure));
    animals.imgnext2->press();
    QVERIFY(!animals.isVisible());
    // The window manager wakes once Mindprint has had its say.
    QTimer::singleShot(0, &run.frame, [&] { reasons.imgback1->press(); });
    QTimer::singleShot(0, &run.frame, [&] { still.letGo(); });
    QVERIFY(QTest::qWaitFor([&] { return animals.isVisible(); }, patience));
    QVERIFY2(centred(animals, "LEFT"), qPrintable(describe(animals)));
    QVERIFY2(QTest::qWaitFor([&] { return held(animals); }, patience), qPrintable(describe(animals)));
}

void Monitors::aWindowShownAgainOnTheOtherMonitorGoesStraightThere()
{
    // The animals' window, taken by the user from RIGHT to LEFT and hidden
    // there, comes back on RIGHT, where the user has taken the reasons: the X
    // server never has it back on LEFT on the way, where a busy window
    // manager could leave it.
    QVERIFY(pointerTo(onGlass(monitor("RIGHT")).topLeft() + QPoint(300, 200)));
    Run run;
    frmwelcome &welcome = run.welcome();
    frmAn &animals = run.animals();
    frmanrea &reasons = run.reasons();
    welcome.Timer3->stop();
    QVERIFY(click(welcome.imgnext1));
    QTest::keyClicks(animals.txtan1, "cat");
    QTest::keyClicks(animals.txtan2, "dog");
    QTest::keyClicks(animals.txtan3, "owl");
    QVERIFY(drag(animals, "LEFT", {40, 500}));
    QVERIFY(click(animals.imgnext2));
    QVERIFY2(centred(reasons, "LEFT"), qPrintable(describe(reasons)));
    QVERIFY(drag(reasons, "RIGHT", {60, 80}));
    QVERIFY(QTest::qWaitFor([&] { return letGo(animals); }, patience));

    Watcher watcher(animals);
    QVERIFY(QTest::qWaitForWindowActive(&reasons, patience));
    reasons.imgback1->press();
    QVERIFY2(centred(animals, "RIGHT"), qPrintable(describe(animals)));
    const QList<QPoint> places = watcher.places();
    QStringList offRight;
    for (const QPoint place : places)
        if (!onGlass(monitor("RIGHT")).contains(place))
            offRight << QString("%1,%2").arg(place.x()).arg(place.y());
    QVERIFY2(!places.isEmpty(), "the X server was never heard to place the window");
    QVERIFY2(offRight.isEmpty(), qPrintable("put off RIGHT first, at " + offRight.join(' ')));
}

QTEST_MAIN(Monitors)

#include "tst_monitors.moc"
