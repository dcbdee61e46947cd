// SPDX-License-Identifier: GPL-3.0-or-later
// Mindprint on a real desktop: under an X11 window manager, natively under a
// Wayland compositor, and through its X server. The user's clicks and keys
// reach Mindprint through the desktop; what only X11 can do (placing windows,
// bringing one forward from the program) is checked only there.

#include "glass.h"
#include "heldstill.h"
#include "testkit.h"

#include <QAbstractNativeEventFilter>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdlib>
#include <deque>
#include <functional>
#include <utility>

#include <xcb/xcb.h>

// Keys a user presses, each with what takes the keys then (see takesTheKeys).
// "type:" types the rest.
using Presses = QList<std::pair<QString, QString>>;
Q_DECLARE_METATYPE(Presses)

namespace {

// A desktop may be slow to hand over the keyboard (a compositor animates
// closing windows) and a busy machine slower still.
constexpr int patience = 30000;

// A run whose windows show colours that nothing else on the screen shows,
// so that they can be found where the compositor put them. Each run has
// colours of its own: the windows of the run before may still be fading out.
// The welcome window is still.
struct OnScreen : Run {
    explicit OnScreen(Dialogs dialogs = Dialogs::Answered) : Run(dialogs)
    {
        static int runs = 0;
        const int shade = 2 * (runs++ % 64);
        welcomeColor = QColor(23, 181, 97 + shade);
        aboutColor = QColor(181, 97 + shade, 23);
        const QList<QColor> colors{welcomeColor, aboutColor, QColor(181, 23, 97 + shade),
                                   QColor(97 + shade, 23, 181), QColor(23, 97 + shade, 181)};
        // The windows of the run before must be gone, or one of them could
        // take a click meant for this run's.
        static QList<QColor> before;
        if (glass::composited())
            (void)QTest::qWaitFor([] {
                const QImage screen = glass::shot();
                return std::none_of(before.begin(), before.end(), [&](QColor color) {
                    return glass::extent(screen, color).has_value();
                });
            }, patience);
        before = colors;
        welcome().Timer3->stop();
        welcome().setBackColor(colors[0]);
        animals().setBackColor(colors[2]);
        reasons().setBackColor(colors[3]);
        profile().setBackColor(colors[4]);
    }

    QColor welcomeColor;
    QColor aboutColor;

    static QColor colorOf(QWidget &widget)
    {
        return static_cast<Form *>(widget.window())->backColor();
    }

    // The user's click on a control, through the desktop.
    static bool click(QWidget *widget, const QString &button = "1")
    {
        return glass::click(*widget, colorOf(*widget), button);
    }
};

// Through its X server the compositor hands the keyboard to a window only when
// the user clicks it; natively and under openbox it follows Mindprint's wish.
bool keyboardNeedsAClick()
{
    return glass::composited() && !glass::onWayland();
}

// Through its X server the compositor names the window it has given the
// keyboard to. Mindprint's own X focus may come first, and keys typed before
// the compositor follows are lost.
qulonglong theWindowWithTheKeyboard()
{
    QProcess xprop;
    xprop.start("xprop", {"-root", "_NET_ACTIVE_WINDOW"});
    if (!xprop.waitForFinished(30000))
        return 0;
    const QByteArray answer = xprop.readAllStandardOutput();
    return answer.mid(answer.lastIndexOf(' ') + 1).trimmed().toULongLong(nullptr, 16);
}

bool theCompositorGaveItTheKeyboard(QWidget &window)
{
    return theWindowWithTheKeyboard() == window.winId();
}

// The desktop answers a click or a key some time after it is sent.
bool active(QWidget &window)
{
    if (QTest::qWaitFor([&] {
            return window.isActiveWindow()
                    && (!keyboardNeedsAClick() || theCompositorGaveItTheKeyboard(window));
        }, patience))
        return true;
    const QWidget *mindprints = QApplication::activeWindow();
    qWarning().nospace() << window.objectName() << " is not active: Mindprint's active window is "
                         << (mindprints ? mindprints->objectName() : QStringLiteral("none"))
                         << (keyboardNeedsAClick()
                                     ? QStringLiteral(", the compositor's 0x%1, this one 0x%2")
                                               .arg(theWindowWithTheKeyboard(), 0, 16)
                                               .arg(window.winId(), 0, 16)
                                     : QString());
    return false;
}

// The user's way to a window that Mindprint has just shown. Through its X
// server weston 14 may leave the keyboard with the window just hidden, and a
// busy one may show the new window late: the user clicks the window shown,
// and clicks it again for as long as it has not been given the keyboard.
bool cameTo(QWidget &window, QWidget &spot)
{
    if (!keyboardNeedsAClick())
        return active(window);
    const QDeadlineTimer deadline(2 * patience);
    while (!deadline.hasExpired()) {
        if (OnScreen::click(&spot) && QTest::qWaitFor([&] {
                return window.isActiveWindow() && theCompositorGaveItTheKeyboard(window);
            }, 5000))
            return true;
    }
    return active(window);
}

// A run begins once its welcome window has the keyboard. Through its X
// server the compositor may leave the keyboard with a window of the run
// before, destroyed since; the user then clicks the new window's title bar,
// which is weston's and does nothing in Mindprint.
bool arrived(OnScreen &run)
{
    frmwelcome &welcome = run.welcome();
    if (keyboardNeedsAClick()
        && !glass::clickAt(welcome, QPoint(welcome.width() / 2, -12), run.welcomeColor))
        return false;
    return active(welcome);
}

// Whether the window manager has told Qt of the window's frame.
bool hasItsFrame(const QWidget &window)
{
    return !window.frameGeometry().size().isEmpty()
            && window.frameGeometry().size() != window.geometry().size();
}

// Steps of the user's that wait for something to appear, such as a dialog,
// each taken once it is there, from whatever event loop runs at the time.
// A step says whether it succeeded. One that fails, or waits in vain, ends
// the walk at once: every dialog still open, or opened later by the handler
// that is waiting on it, is closed, so that the test is not held in a
// dialog's loop and can report the failure.
class Steps : public QObject
{
public:
    // A dialog still open this long after the last step fails the walk.
    explicit Steps(int leftOpen = patience) : m_leftOpen(leftOpen) {}

    void then(const QString &what, std::function<bool()> ready, std::function<bool()> act)
    {
        if (m_steps.empty())
            m_waiting.restart();
        m_steps.push_back({what, std::move(ready), std::move(act)});
    }
    void start()
    {
        m_waiting.start();
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (m_busy)
                return;
            if (!m_failure.isEmpty()) {
                closeDialogs();
                return;
            }
            if (m_steps.empty()) {
                // A dialog that the last step should have closed would hold
                // the test in its loop.
                if (QApplication::activeModalWidget() && m_waiting.hasExpired(m_leftOpen))
                    fail(QStringLiteral("a dialog stayed open after ") + m_last
                         + QStringLiteral(" was answered"));
                return;
            }
            if (!m_steps.front().ready()) {
                if (m_waiting.hasExpired(patience))
                    fail(m_steps.front().what + QStringLiteral(" did not appear"));
                return;
            }
            m_busy = true;
            const Step step = m_steps.front();
            m_steps.pop_front();
            m_last = step.what;
            const bool done = step.act() && !QTest::currentTestFailed();
            m_busy = false;
            m_waiting.restart();
            if (!done)
                fail(step.what + QStringLiteral(" could not be answered"));
        });
        m_timer.start(20);
    }
    // Waits until every step is taken or one has failed; true if all were taken.
    bool finish()
    {
        // Each step has its own patience: a long walk is waited for as long
        // as its steps are being taken.
        const auto over = [this] { return !m_failure.isEmpty() || (m_steps.empty() && !m_busy); };
        for (std::size_t left = m_steps.size() + 1; !QTest::qWaitFor(over, patience) && m_steps.size() < left;)
            left = m_steps.size();
        if (m_failure.isEmpty() && !m_steps.empty())
            m_failure = m_steps.front().what + QStringLiteral(" was not reached");
        return m_failure.isEmpty();
    }
    QString failure() const { return m_failure; }

private:
    void fail(const QString &why)
    {
        m_steps.clear();
        m_failure = why;
        m_failed.start();
        closeDialogs();
    }
    // Through its X server, weston 14 can free a window's title twice, and
    // abort, when the window goes before weston has framed it: a dialog is
    // put away once it is framed, or once it has waited for that in vain.
    void closeDialogs()
    {
        for (int open = 0; open < 10; ++open) {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog)
                break;
            if (keyboardNeedsAClick() && !hasItsFrame(*dialog) && !m_failed.hasExpired(patience))
                break;
            dialog->hide();
        }
    }

    struct Step {
        QString what;
        std::function<bool()> ready;
        std::function<bool()> act;
    };
    std::deque<Step> m_steps;
    QTimer m_timer;
    QElapsedTimer m_waiting;
    QElapsedTimer m_failed;
    const int m_leftOpen;
    bool m_busy = false;
    QString m_last;
    QString m_failure;
};

// The dialog that is open, once the user can answer it: under X11 once it has
// the keyboard, under a compositor once it is shown (see below).
template <class T> T *modal()
{
    QWidget *widget = QApplication::activeModalWidget();
    if (!widget || !widget->isVisible())
        return nullptr;
    return widget->isActiveWindow() || glass::composited() ? qobject_cast<T *>(widget) : nullptr;
}

// Under a compositor a dialog may open without the keyboard: through its X
// server it gets none, and natively the compositor may hand the keyboard back
// to the window below once the last dialog has faded out. The user clicks the
// dialog's margin first, found on the screen by a colour given to it alone.
bool takesTheKeyboard(QWidget &dialog, QColor color)
{
    if (!glass::composited())
        return active(dialog);
    QPalette palette = dialog.palette();
    palette.setColor(QPalette::Window, color);
    dialog.setPalette(palette);
    return glass::clickAt(dialog, QPoint(3, 3), color) && active(dialog);
}

// Waits, within a bound, until the window manager has framed the window.
bool framed(QWidget &window)
{
    return QTest::qWaitFor([&] { return window.isVisible() && hasItsFrame(window); }, patience);
}

// A real click through the X server, so that the window manager sees it.
void clickOnScreen(QWidget &widget)
{
    const QPoint at = widget.mapToGlobal(widget.rect().center());
    QProcess::execute("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()),
                                  "click", "1"});
}

// Whether the keys go to the window or menu of that name: the open menu
// takes them before its window. No name: Mindprint has ended.
bool takesTheKeys(Run &run, const QString &name)
{
    if (name.isEmpty())
        return run.ended.count() == 1;
    if (QWidget *menu = QApplication::activePopupWidget())
        // Once the desktop has put it on the screen, and so has taken or
        // refused its grab.
        return menu->isVisible() && menu->objectName() == name && menu->windowHandle()
                && menu->windowHandle()->isExposed();
    QWidget *window = QApplication::activeWindow();
    return window && window->isVisible() && window->objectName() == name;
}

} // namespace

class Desktop : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { QCOMPARE(dialogs::unexpected(), 0); }

    void everyWindowIsCentredWithItsFrame();
    void aboutIsCentredWithItsFrame();
    void windowManagerActivationRefreshesTheReasons();
    void aWindowShownAgainBeforeTheWindowManagerLetsGoOfItIsCentred();
    void walkWithTheBackSignAndRetyping();
    void aboutStaysAboveTheBlockedWelcomeWindow();
    void aboutKeepsTheKeyboardFromTheBlockedWelcomeWindow();
    void aboutClosedAheadOfTheDesktopGivesTheKeyboardBack_data();
    void aboutClosedAheadOfTheDesktopGivesTheKeyboardBack();
    void dialogsAreAnsweredOnTheDesktop();
    void theColourDialogOpensAgainWhereItWas();
    void aStepThatFailsInADialogEndsTheWalkAtOnce_data();
    void aStepThatFailsInADialogEndsTheWalkAtOnce();
    void everyWayOutEnds_data();
    void everyWayOutEnds();
    void everyWindowTakesItsKeys_data();
    void everyWindowTakesItsKeys();
};

// Centred with the frame Qt knows. Through weston's X server, where the
// window manager places a window only as it first maps it, this is not
// checked (see below).
bool centred(const QWidget &window)
{
    return window.frameGeometry().topLeft() == centredPosition(window);
}

// Placement is X11's alone: natively on Wayland the compositor places every window.
#define ONLY_ON_AN_X_SERVER                                                                       \
    if (glass::onWayland())                                                                       \
        QSKIP("The compositor places the windows and reports no frame");

// Bringing a window forward from the program, and moving one that is open, are
// X11's alone: the compositor allows neither, natively or through its X server.
#define ONLY_ON_X11                                                                               \
    if (glass::composited())                                                                      \
        QSKIP("The compositor places the windows, reports no frame and lets no program "          \
              "bring its window forward");

void Desktop::everyWindowIsCentredWithItsFrame()
{
    // Through weston's X server Qt now and then knows the welcome window's
    // frame at 0,0 for the whole wait: checked on X11 alone until that is understood.
    ONLY_ON_X11
    Run run;
    const auto whereItIs = [](const QWidget &window) {
        return QStringLiteral("%1's frame at %2,%3 as Qt knows it, its middle at %4,%5")
                .arg(window.objectName())
                .arg(window.frameGeometry().x())
                .arg(window.frameGeometry().y())
                .arg(centredPosition(window).x())
                .arg(centredPosition(window).y());
    };
    QVERIFY(framed(run.welcome()));
    QTRY_VERIFY2_WITH_TIMEOUT(centred(run.welcome()), qPrintable(whereItIs(run.welcome())), patience);

    // Through its X server weston 14 writes into freed memory, and aborts,
    // when a window goes before weston has framed it: the user sees the
    // animals' window before leaving it.
    Run::click(run.welcome().imgnext1);
    QVERIFY(framed(run.animals()));
    QTest::keyClicks(run.animals().txtan1, "cat");
    QTest::keyClicks(run.animals().txtan2, "dog");
    QTest::keyClicks(run.animals().txtan3, "owl");
    Run::click(run.animals().imgnext2);
    QVERIFY(framed(run.reasons()));
    QTRY_VERIFY2_WITH_TIMEOUT(centred(run.reasons()), qPrintable(whereItIs(run.reasons())), patience);

    run.reachProfile("a", "b", "c");
    QVERIFY(framed(run.profile()));
    QTRY_VERIFY2_WITH_TIMEOUT(centred(run.profile()), qPrintable(whereItIs(run.profile())), patience);
}

void Desktop::aboutIsCentredWithItsFrame()
{
    ONLY_ON_AN_X_SERVER
    if (keyboardNeedsAClick())
        QSKIP("weston's manager of X windows places a window that belongs to another itself, "
              "wherever it was asked to open");
    Run run;
    QVERIFY(framed(run.welcome()));
    QPoint seen, wanted;
    bool welcomeBlocked = false;
    // The About window is modal: look at it from inside its own loop.
    QVERIFY(openAbout(run, [&](frmabout &about) {
        if (framed(about)) {
            // Where it ends up is compared below.
            (void)QTest::qWaitFor([&] { return centred(about); }, patience);
            seen = about.frameGeometry().topLeft();
            wanted = centredPosition(about);
        }
        welcomeBlocked = QApplication::activeModalWidget() == &about;
        Run::click(about.imgdoneabout);
    }));
    QVERIFY(!seen.isNull());
    QCOMPARE(seen, wanted);
    QVERIFY(welcomeBlocked);
    QVERIFY(!run.frame.isLoaded<frmabout>());
}

void Desktop::windowManagerActivationRefreshesTheReasons()
{
    ONLY_ON_X11
    Run run;
    run.reachReasons("cat", "dog", "owl");
    frmanrea &rea = run.reasons();
    frmAn &an = run.animals();
    QVERIFY(QTest::qWaitForWindowActive(&rea, patience));
    QTest::keyClicks(rea.txtanrea1, "sleek");
    QTest::keyClicks(rea.txtanrea2, "loyal");
    Run::click(rea.imgback1);

    // Once the window manager has activated it, typing replaces the animal.
    QVERIFY(QTest::qWaitForWindowActive(&an, patience));
    QTRY_VERIFY_WITH_TIMEOUT(an.txtan1->hasFocus(), patience);
    QTest::keyClicks(QApplication::focusWidget(), "lynx");
    QCOMPARE(an.txtan1->text(), "lynx");

    // A click on the reasons window behind: the window manager brings it forward.
    QTRY_COMPARE_WITH_TIMEOUT(an.frameGeometry().topLeft(), centredPosition(an), patience);
    QLabel *uncovered = rea.lblanrea1;
    QVERIFY(!an.frameGeometry().contains(uncovered->mapToGlobal(uncovered->rect().center())));
    clickOnScreen(*uncovered);
    QVERIFY(QTest::qWaitForWindowActive(&rea, patience));
    QTRY_COMPARE_WITH_TIMEOUT(readable(rea.lblanrea1->text()), QString("Why is the lynx your most favourite animal?"), patience);
    QVERIFY(rea.txtanrea3->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(rea.txtanrea1->hasFocus(), patience);
    QTest::keyClicks(QApplication::focusWidget(), "sly");
    QCOMPARE(rea.txtanrea1->toPlainText(), "sly");
    QCOMPARE(rea.txtanrea2->textCursor().selectedText(), "loyal");
}

void Desktop::aWindowShownAgainBeforeTheWindowManagerLetsGoOfItIsCentred()
{
    // On a busy machine the window manager may hear that the animals' window
    // was hidden only once Mindprint has shown it again: it still comes back
    // in the middle of the screen with its frame.
    ONLY_ON_X11
    const pid_t manager = qEnvironmentVariableIntValue("MINDPRINT_WINDOW_MANAGER_PID");
    QVERIFY2(manager > 0, "run on tests/with-desktop.sh");
    Run run;
    frmAn &an = run.animals();
    frmanrea &rea = run.reasons();
    Run::click(run.welcome().imgnext1);
    QVERIFY(framed(an));
    QTest::keyClicks(an.txtan1, "cat");
    QTest::keyClicks(an.txtan2, "dog");
    QTest::keyClicks(an.txtan3, "owl");

    HeldStill still(manager);
    QVERIFY2(still.held(), qPrintable(still.failure));
    an.imgnext2->press();
    QVERIFY(rea.isVisible() && !an.isVisible());
    rea.imgback1->press();
    QVERIFY(an.isVisible());
    still.letGo();
    QVERIFY(framed(an));
    QTRY_COMPARE_WITH_TIMEOUT(an.frameGeometry().topLeft(), centredPosition(an), patience);
}

void Desktop::walkWithTheBackSignAndRetyping()
{
    OnScreen run;
    frmwelcome &welcome = run.welcome();
    frmAn &an = run.animals();
    frmanrea &rea = run.reasons();
    QVERIFY(arrived(run));
    QVERIFY(run.click(welcome.imgnext1));
    QVERIFY(cameTo(an, *an.lblan));
    QTRY_VERIFY_WITH_TIMEOUT(an.txtan1->hasFocus(), patience);
    QVERIFY(glass::type("cat\tdog\towl"));
    QTRY_VERIFY_WITH_TIMEOUT(an.imgnext2->isVisible(), patience);
    QCOMPARE(an.txtan2->text(), "dog");

    QVERIFY(run.click(an.imgnext2));
    QVERIFY(cameTo(rea, *rea.lblanrea1));
    QTRY_VERIFY_WITH_TIMEOUT(rea.txtanrea1->hasFocus(), patience);
    QCOMPARE(readable(rea.lblanrea1->text()), "Why is the cat your most favourite animal?");
    QVERIFY(glass::type("sleek\tloyal\twise"));
    QTRY_VERIFY_WITH_TIMEOUT(rea.imgnext3->isVisible(), patience);

    // Back to the animals: typing replaces the first one, however late the
    // desktop is with its activations.
    QVERIFY(run.click(rea.imgback1));
    QVERIFY(cameTo(an, *an.lblan));
    QTRY_VERIFY_WITH_TIMEOUT(an.txtan1->hasFocus(), patience);
    QVERIFY(glass::type("lion"));
    QTRY_COMPARE_WITH_TIMEOUT(an.txtan1->text(), QString("lion"), patience);
    QCOMPARE(an.txtan2->selectedText(), "dog");

    QVERIFY(run.click(an.imgnext2));
    QVERIFY(cameTo(rea, *rea.lblanrea1));
    QTRY_COMPARE_WITH_TIMEOUT(readable(rea.lblanrea1->text()),
                              QString("Why is the lion your most favourite animal?"), patience);
    QTRY_VERIFY_WITH_TIMEOUT(rea.txtanrea1->hasFocus(), patience);
    QVERIFY(glass::type("proud"));
    QTRY_COMPARE_WITH_TIMEOUT(rea.txtanrea1->toPlainText(), QString("proud"), patience);
    QCOMPARE(rea.txtanrea2->toPlainText(), "loyal");

    QVERIFY(run.click(rea.imgnext3));
    frmProfile &profile = run.profile();
    QVERIFY(cameTo(profile, *profile.lbltitle));
    QCOMPARE(run.shown(), QStringList{"frmProfile"});
    QCOMPARE(readable(profile.lblprofile->text()),
             "Your favourite animal, lion, is how you see yourself:  \nproud\n\n\n"
             "Your second favourite animal, dog, is how you wish others to see you:  \nloyal\n\n\n"
             "Your third favourite animal, owl, is how you really are:  \nwise");
    QVERIFY(run.click(profile.imgstop));
    QTRY_COMPARE_WITH_TIMEOUT(run.ended.count(), 1, patience);
}

void Desktop::aboutStaysAboveTheBlockedWelcomeWindow()
{
    OnScreen run;
    frmwelcome &welcome = run.welcome();
    QVERIFY(arrived(run));
    run.about().setBackColor(run.aboutColor);

    // With About open, the user clicks the welcome window's walk sign, then
    // About's own sign: About must still be on top, and the walk sign dead.
    Steps steps;
    steps.then("About", [&] { return modal<frmabout>(); }, [&] {
        return run.click(welcome.imgnext1) && run.click(run.about().imgdoneabout);
    });
    steps.start();
    welcome.mnuAbout->trigger();
    QVERIFY2(steps.finish(), qPrintable(steps.failure()));
    QTRY_VERIFY_WITH_TIMEOUT(!run.frame.isLoaded<frmabout>(), patience);
    QCOMPARE(run.shown(), QStringList{"frmwelcome"});

    // The welcome window takes the user's input again, and the animals
    // window opens in its place.
    QVERIFY(active(welcome));
    QVERIFY(run.click(welcome.imgnext1));
    QTRY_COMPARE_WITH_TIMEOUT(run.shown(), QStringList{"frmAn"}, patience);
    QVERIFY(active(run.animals()));
}

// A desktop gives a window the keyboard while a dialog blocks it; Qt passes
// the keyboard on to the dialog and forgets the window, and the user's next
// move (next) comes before the desktop follows. To Mindprint that is as if the
// window's news never came: here it does not come until next has been made.
class KeyboardNewsPassedOn : public QAbstractNativeEventFilter
{
public:
    KeyboardNewsPassedOn(WId window, std::function<void()> next)
        : m_window(window), m_next(std::move(next))
    {
        qApp->installNativeEventFilter(this);
    }
    ~KeyboardNewsPassedOn() override { qApp->removeNativeEventFilter(this); }
    bool done() const { return m_done; }
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        const auto *event = static_cast<const xcb_focus_in_event_t *>(message);
        if (m_done || type != "xcb_generic_event_t" || (event->response_type & 0x7f) != XCB_FOCUS_IN
            || event->event != m_window)
            return false;
        if (!m_heard) {
            m_heard = true;
            QMetaObject::invokeMethod(qApp, [this] {
                m_next();
                m_done = true;
            }, Qt::QueuedConnection);
        }
        return true;
    }

private:
    WId m_window;
    std::function<void()> m_next;
    bool m_heard = false;
    bool m_done = false;
};

// The window manager's hand-over of the keyboard, as another X client makes it.
bool giveTheKeyboardAsTheDesktopWould(WId window)
{
    xcb_connection_t *desktop = xcb_connect(nullptr, nullptr);
    xcb_set_input_focus(desktop, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    xcb_get_input_focus_reply_t *focus =
            xcb_get_input_focus_reply(desktop, xcb_get_input_focus(desktop), nullptr);
    const bool given = focus && focus->focus == window;
    std::free(focus);
    xcb_disconnect(desktop);
    return given;
}

void Desktop::aboutClosedAheadOfTheDesktopGivesTheKeyboardBack_data()
{
    QTest::addColumn<bool>("qtGaveUp");
    QTest::newRow("at once") << false;
    QTest::newRow("once Qt has stopped waiting for the keyboard") << true;
}

void Desktop::aboutClosedAheadOfTheDesktopGivesTheKeyboardBack()
{
    // Elsewhere the compositor takes back a keyboard given behind its back.
    ONLY_ON_X11
    QFETCH(bool, qtGaveUp);
    const pid_t manager = qEnvironmentVariableIntValue("MINDPRINT_WINDOW_MANAGER_PID");
    QVERIFY2(manager > 0, "run on tests/with-desktop.sh");
    OnScreen run;
    frmwelcome &welcome = run.welcome();
    QVERIFY(arrived(run));
    run.about().setBackColor(run.aboutColor);

    // With About open the desktop gives the welcome window the keyboard, as
    // weston does when the user clicks it, and the user's click on About's
    // sign reaches Mindprint before the desktop has followed Qt to About.
    // The window manager, the only other one to move the keyboard here, is
    // held still meanwhile: on a busy machine About once had the keyboard
    // again before Qt had stopped waiting.
    Steps steps;
    steps.then("About", [&] { return modal<frmabout>(); }, [&] {
        if (!active(run.about()))
            return false;
        const HeldStill still(manager);
        if (!still.held()) {
            qWarning() << still.failure;
            return false;
        }
        const KeyboardNewsPassedOn news(welcome.winId(), [&] {
            if (qtGaveUp)
                QVERIFY(QTest::qWaitFor([] { return !QGuiApplication::focusWindow(); }, patience));
            QTest::mouseClick(run.about().imgdoneabout, Qt::LeftButton);
        });
        return giveTheKeyboardAsTheDesktopWould(welcome.winId())
                && QTest::qWaitFor([&] { return news.done(); }, patience);
    });
    steps.start();
    welcome.mnuAbout->trigger();
    QVERIFY2(steps.finish(), qPrintable(steps.failure()));
    QTRY_VERIFY_WITH_TIMEOUT(!run.frame.isLoaded<frmabout>(), patience);

    // The keys are the welcome window's again: Enter walks on.
    QVERIFY(active(welcome));
    QVERIFY(glass::key("Return"));
    QTRY_COMPARE_WITH_TIMEOUT(run.shown(), QStringList{"frmAn"}, patience);
}

void Desktop::aboutKeepsTheKeyboardFromTheBlockedWelcomeWindow()
{
    if (keyboardNeedsAClick())
        QSKIP("Through its X server the compositor gives the keyboard only to the window clicked");
    OnScreen run;
    frmwelcome &welcome = run.welcome();
    QVERIFY(arrived(run));
    run.about().setBackColor(run.aboutColor);

    // With About open, the user clicks the welcome window's background beside
    // it, then presses Esc: the keys are still About's, and Esc closes it.
    Steps steps;
    bool keptTheKeyboard = false, closedByTheKey = false;
    steps.then("About", [&] { return modal<frmabout>(); }, [&] {
        QWidget *beside = welcome.background;
        keptTheKeyboard = active(run.about())
                && glass::clickAt(*beside, QPoint(8, beside->height() - 8), run.welcomeColor)
                && active(run.about());
        closedByTheKey = glass::key("Escape")
                && QTest::qWaitFor([&] { return !run.frame.isLoaded<frmabout>(); }, patience);
        return keptTheKeyboard && closedByTheKey;
    });
    steps.start();
    welcome.mnuAbout->trigger();
    const bool finished = steps.finish();
    QVERIFY(keptTheKeyboard);
    QVERIFY(closedByTheKey);
    QVERIFY2(finished, qPrintable(steps.failure()));
}

void Desktop::dialogsAreAnsweredOnTheDesktop()
{
    QTemporaryDir folder;
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 160));
    const QString path = QDir(folder.path()).filePath("mine.bmp");
    QVERIFY(picture.save(path, "BMP"));

    OnScreen run(Run::Dialogs::Real);
    frmwelcome &welcome = run.welcome();
    QVERIFY(arrived(run));
    const QColor chosen(10, 120, 230);
    Steps steps;
    // A right-button press on the background: the announcement, the colour.
    steps.then("the announcement", [] { return modal<QMessageBox>(); }, [] {
        return takesTheKeyboard(*modal<QMessageBox>(), QColor(61, 143, 211)) && glass::key("Return");
    });
    steps.then("the colour dialog", [] { return modal<QColorDialog>(); }, [&] {
        if (!takesTheKeyboard(*modal<QColorDialog>(), QColor(211, 61, 143)))
            return false;
        modal<QColorDialog>()->setCurrentColor(chosen);
        return glass::key("Return");
    });
    steps.start();
    QVERIFY(run.click(welcome.background, "3"));
    QVERIFY2(steps.finish(), qPrintable(steps.failure()));
    QTRY_COMPARE_WITH_TIMEOUT(welcome.backColor(), chosen, patience);
    QCOMPARE(run.reasons().backColor(), chosen);

    // A click on the picture: the user types the file's name and confirms.
    welcome.setBackColor(run.welcomeColor);
    steps.then("the file dialog", [] { return modal<QFileDialog>(); }, [&] {
        return takesTheKeyboard(*modal<QFileDialog>(), QColor(143, 211, 61)) && glass::type(path)
                && glass::key("Return");
    });
    QVERIFY(active(welcome));
    QVERIFY(run.click(welcome.imgpsych));
    QVERIFY2(steps.finish(), qPrintable(steps.failure()));
    QTRY_COMPARE_WITH_TIMEOUT(welcome.imgpsych->pixmap().toImage().pixelColor(5, 5),
                              QColor(200, 40, 160), patience);
    QVERIFY(active(welcome));
}

// The user refuses white once: the colour dialog comes back where it was,
// so that what the user aims at is still under the pointer.
void Desktop::theColourDialogOpensAgainWhereItWas()
{
    ONLY_ON_X11
    OnScreen run(Run::Dialogs::Real);
    frmwelcome &welcome = run.welcome();
    QVERIFY(arrived(run));
    const QColor chosen(10, 120, 230);
    std::optional<QPoint> first, again;
    // The window manager has put a dialog in its place once it has given it
    // the keyboard. (Some report no frame, so that is not waited for.)
    const auto placed = []() -> std::optional<QPoint> {
        QWidget &dialog = *modal<QColorDialog>();
        if (!active(dialog))
            return std::nullopt;
        return dialog.geometry().topLeft();
    };
    Steps steps;
    steps.then("the announcement", [] { return modal<QMessageBox>(); }, [] {
        return takesTheKeyboard(*modal<QMessageBox>(), QColor(61, 143, 211)) && glass::key("Return");
    });
    steps.then("the colour dialog", [] { return modal<QColorDialog>(); }, [&] {
        first = placed();
        modal<QColorDialog>()->setCurrentColor(Qt::white);
        return first && glass::key("Return");
    });
    steps.then("the refusal of white", [] {
        return modal<QMessageBox>() && modal<QMessageBox>()->windowTitle() == "No White";
    }, [] { return active(*modal<QMessageBox>()) && glass::key("Return"); });
    steps.then("the colour dialog again", [] { return modal<QColorDialog>(); }, [&] {
        again = placed();
        modal<QColorDialog>()->setCurrentColor(chosen);
        return again && glass::key("Return");
    });
    steps.start();
    QVERIFY(run.click(welcome.background, "3"));
    QVERIFY2(steps.finish(), qPrintable(steps.failure()));
    QVERIFY(first && again);
    QCOMPARE(*again, *first);
    QTRY_COMPARE_WITH_TIMEOUT(welcome.backColor(), chosen, patience);
    QCOMPARE(run.profile().backColor(), chosen);
}

void Desktop::aStepThatFailsInADialogEndsTheWalkAtOnce_data()
{
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("failure");
    QTest::newRow("a step that fails") << false << "the announcement could not be answered";
    // As when the click on a dialog's sign is lost.
    QTest::newRow("a dialog left open")
            << true << "a dialog stayed open after the announcement was answered";
}

void Desktop::aStepThatFailsInADialogEndsTheWalkAtOnce()
{
    QFETCH(bool, answered);
    QFETCH(QString, failure);
    OnScreen run(Run::Dialogs::Real);
    frmwelcome &welcome = run.welcome();
    QVERIFY(arrived(run));
    Steps steps(2000);
    steps.then("the announcement", [] { return modal<QMessageBox>(); }, [=] { return answered; });
    if (!answered)
        steps.then("the colour dialog", [] { return modal<QColorDialog>(); }, [] { return true; });
    steps.start();
    // Were the walk to go on waiting, this would put the dialogs away, far
    // later, so that the test ends and says so.
    bool heldInADialog = false;
    QElapsedTimer since;
    since.start();
    QTimer rescue;
    connect(&rescue, &QTimer::timeout, this, [&] {
        if (QWidget *dialog = QApplication::activeModalWidget(); dialog && since.hasExpired(2 * patience)) {
            heldInADialog = true;
            dialog->hide();
        }
    });
    rescue.start(100);

    // Returns once the handler has shown both dialogs and they have closed.
    Run::click(welcome.background, Qt::RightButton);
    QVERIFY(!heldInADialog);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(!steps.finish());
    QCOMPARE(steps.failure(), failure);
}

void Desktop::everyWayOutEnds_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Ctrl+Q") << "ctrl+q";
    QTest::newRow("don't-walk sign") << "imgcancel1";
}

void Desktop::everyWayOutEnds()
{
    QFETCH(QString, way);
    OnScreen run;
    QVERIFY(arrived(run));
    if (way == "imgcancel1")
        QVERIFY(run.click(run.welcome().imgcancel1));
    else
        QVERIFY(glass::key(way));
    QTRY_COMPARE_WITH_TIMEOUT(run.ended.count(), 1, patience);
    QCOMPARE(run.shown(), QStringList{});
}

void Desktop::everyWindowTakesItsKeys_data()
{
    QTest::addColumn<Presses>("presses");
    QTest::newRow("Alt+M, A opens About; Esc closes it")
            << Presses{{"alt+m", "mnuMenu"}, {"a", "frmabout"}, {"Escape", "frmwelcome"}};
    QTest::newRow("Enter closes About")
            << Presses{{"alt+m", "mnuMenu"}, {"a", "frmabout"}, {"Return", "frmwelcome"}};
    // Going back leaves the reasons window open under the animals' window:
    // coming forward again, the keys are the reasons window's once more.
    QTest::newRow("the walk, back and on again")
            << Presses{{"Return", "frmAn"},
                       {"type:cat\tdog\towl", "frmAn"},
                       {"Return", "frmanrea"},
                       {"type:sleek\tloyal\twise", "frmanrea"},
                       {"alt+Left", "frmAn"},
                       {"Return", "frmanrea"},
                       {"ctrl+Return", "frmProfile"},
                       {"Escape", ""}};
}

// The keys of the README's table that move between windows, pressed on the
// desktop itself: natively on Wayland the compositor decides which window
// hears them.
void Desktop::everyWindowTakesItsKeys()
{
    if (keyboardNeedsAClick())
        QSKIP("Through its X server the compositor gives the keyboard only to the window clicked");
    QFETCH(Presses, presses);
    OnScreen run;
    QVERIFY(arrived(run));
    // Each press waits until the one before has reached its window, also
    // inside About's own loop.
    Steps steps;
    QString before = QStringLiteral("frmwelcome");
    for (const auto &[keys, then] : presses) {
        steps.then(QStringLiteral("%1 (before %2)").arg(before, keys),
                   [&run, before] { return takesTheKeys(run, before); }, [&run, keys, then] {
            if (keys.startsWith("type:"))
                return glass::type(keys.mid(5));
            if (keys.contains('+'))
                return glass::hold(keys, [&run, then] { return takesTheKeys(run, then); });
            return glass::key(keys);
        });
        before = then;
    }
    steps.then(before.isEmpty() ? QStringLiteral("the end") : before,
               [&run, before] { return takesTheKeys(run, before); }, [] { return true; });
    steps.start();
    QVERIFY2(steps.finish(), qPrintable(steps.failure()));
}

QTEST_MAIN(Desktop)
#include "tst_desktop.moc"
