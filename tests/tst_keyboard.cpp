// SPDX-License-Identifier: GPL-3.0-or-later
// The whole quiz with the keyboard alone: each row is one walk, key by key,
// checking after each key what the user sees. It runs offscreen and under a
// real X server with a window manager, where activation comes late.

#include "heldstill.h"
#include "testkit.h"

#include <QAccessible>
#include <QDeadlineTimer>
#include <QMenu>
#include <QProcess>
#include <QScopeGuard>

#include <optional>

namespace {

// One key (or a run of typed text) and what the user sees afterwards: the
// windows shown, where the keys go (the open menu, else the text box with
// the focus, else the active window), and optionally one control's text.
struct Key {
    QString input;
    bool typed = false;
    QStringList shown;
    QString where;
    QString watch;
    QString value;
};

Key press(const QString &sequence, QStringList shown, QString where, QString watch = {},
          QString value = {})
{
    return {sequence, false, std::move(shown), std::move(where), std::move(watch), std::move(value)};
}

Key type(const QString &text, QStringList shown, QString where, QString watch = {},
         QString value = {})
{
    return {text, true, std::move(shown), std::move(where), std::move(watch), std::move(value)};
}

QWidget *keyboardTarget()
{
    if (QWidget *menu = QApplication::activePopupWidget())
        return menu;
    if (QWidget *focus = QApplication::focusWidget())
        return focus;
    return QApplication::activeWindow();
}

QString where()
{
    QWidget *target = keyboardTarget();
    if (!target)
        return "nowhere";
    if (target->isWindow() || qobject_cast<QLineEdit *>(target) || qobject_cast<QPlainTextEdit *>(target))
        return target->objectName();
    return target->window()->objectName();
}

// What a control shows, found by its name in any window still loaded.
QString textOf(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!qobject_cast<Form *>(window))
            continue;
        QWidget *control = window->findChild<QWidget *>(name);
        if (auto *label = qobject_cast<QLabel *>(control))
            return readable(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name));
        if (auto *line = qobject_cast<QLineEdit *>(control))
            return line->text();
        if (auto *box = qobject_cast<QPlainTextEdit *>(control))
            return box->toPlainText();
        if (auto *picture = qobject_cast<Picture *>(control))
            return picture->isVisible() ? "shown" : "hidden";
    }
    return "(no " + name + ")";
}

QString seen(Run &run, const Key &key)
{
    QString state = run.shown().join(',') + " | " + where();
    if (!key.watch.isEmpty())
        state += " | " + key.watch + ": " + textOf(key.watch);
    return state;
}

QString expected(const Key &key)
{
    QString state = key.shown.join(',') + " | " + key.where;
    if (!key.watch.isEmpty())
        state += " | " + key.watch + ": " + key.value;
    return state;
}

void send(const Key &key)
{
    QWidget *target = keyboardTarget();
    if (key.typed) {
        QTest::keyClicks(target, key.input);
        return;
    }
    const QKeyCombination combination = key.input == "Alt"
            ? QKeyCombination(Qt::Key_Alt)
            : QKeySequence::fromString(key.input, QKeySequence::PortableText)[0];
    Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    // Enter is the keypad's key.
    if (combination.key() == Qt::Key_Enter)
        modifiers |= Qt::KeypadModifier;
    QTest::keyClick(target, combination.key(), modifiers);
}

} // namespace

using Walk = QList<Key>;
Q_DECLARE_METATYPE(Walk)

class Keyboard : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { QCOMPARE(dialogs::unexpected(), 0); }

    void wholeQuizByKeys_data();
    void wholeQuizByKeys();
    void aboutHandsTheKeyboardBackWhileTheWindowManagerIsHeldStill();
};

void Keyboard::wholeQuizByKeys_data()
{
    const QString welcome = "frmwelcome", animals = "frmAn", reasons = "frmanrea",
                  profile = "frmProfile", about = "frmabout";
    const QStringList none;
    QTest::addColumn<Walk>("walk");

    QTest::newRow("straight through") << Walk{
        press("Return", {animals}, "txtan1"),
        // Enter does nothing while the walk sign is hidden.
        press("Return", {animals}, "txtan1", "imgnext2", "hidden"),
        type("cat", {animals}, "txtan1", "txtan2", ""),
        press("Tab", {animals}, "txtan2"),
        type("dog", {animals}, "txtan2"),
        press("Tab", {animals}, "txtan3"),
        type("owl", {animals}, "txtan3", "imgnext2", "shown"),
        press("Return", {reasons}, "txtanrea1", "lblanrea1", "Why is the cat your most favourite animal?"),
        type("sleek", {reasons}, "txtanrea1"),
        // Enter alone is a new line in a reason box.
        press("Return", {reasons}, "txtanrea1", "txtanrea1", "sleek\n"),
        type("fast", {reasons}, "txtanrea1"),
        // Ctrl+Enter neither goes on nor adds a line while the sign is hidden.
        press("Ctrl+Return", {reasons}, "txtanrea1", "txtanrea1", "sleek\nfast"),
        press("Tab", {reasons}, "txtanrea2", "lblanrea2", "Why is the dog your second favourite animal?"),
        type("loyal", {reasons}, "txtanrea2"),
        press("Tab", {reasons}, "txtanrea3"),
        type("wise", {reasons}, "txtanrea3", "imgnext3", "shown"),
        press("Ctrl+Return", {profile}, profile, "lblprofile",
              "Your favourite animal, cat, is how you see yourself:  \nsleek\nfast\n\n\n"
              "Your second favourite animal, dog, is how you wish others to see you:  \nloyal\n\n\n"
              "Your third favourite animal, owl, is how you really are:  \nwise"),
        press("Return", none, "nowhere"),
    };

    QTest::newRow("back and forth") << Walk{
        press("Enter", {animals}, "txtan1"),
        type("cat", {animals}, "txtan1"),
        press("Tab", {animals}, "txtan2"),
        type("dog", {animals}, "txtan2"),
        press("Tab", {animals}, "txtan3"),
        type("owl", {animals}, "txtan3"),
        press("Enter", {reasons}, "txtanrea1"),
        type("r1", {reasons}, "txtanrea1"),
        // Alt+Left in a reason box goes back and leaves the reason alone.
        press("Alt+Left", {animals, reasons}, "txtan1", "txtanrea1", "r1"),
        type("lynx", {animals, reasons}, "txtan1", "txtan1", "lynx"),
        press("Enter", {reasons}, "txtanrea1", "lblanrea1", "Why is the lynx your most favourite animal?"),
        type("sly", {reasons}, "txtanrea1", "txtanrea1", "sly"),
        press("Tab", {reasons}, "txtanrea2"),
        type("b", {reasons}, "txtanrea2"),
        press("Tab", {reasons}, "txtanrea3"),
        type("c", {reasons}, "txtanrea3"),
        press("Ctrl+Enter", {profile}, profile),
        press("Escape", none, "nowhere"),
    };

    QTest::newRow("menu letters, About by Escape, Ctrl+Q on the animals") << Walk{
        press("Alt+M", {welcome}, "mnuMenu"),
        press("A", {welcome, about}, about, "lblabout", frmabout::note({})),
        press("Escape", {welcome}, welcome),
        // Alt alone marks the menu; Enter then opens it rather than beginning.
        press("Alt", {welcome}, welcome),
        press("Return", {welcome}, "mnuMenu"),
        press("B", {animals}, "txtan1"),
        press("Ctrl+Q", none, "nowhere"),
    };

    QTest::newRow("About by Enter, Ctrl+B, Ctrl+Q on the reasons") << Walk{
        press("Alt+M", {welcome}, "mnuMenu"),
        press("A", {welcome, about}, about),
        press("Return", {welcome}, welcome),
        press("Ctrl+B", {animals}, "txtan1"),
        type("a", {animals}, "txtan1"),
        press("Tab", {animals}, "txtan2"),
        type("b", {animals}, "txtan2"),
        press("Tab", {animals}, "txtan3"),
        type("c", {animals}, "txtan3"),
        press("Return", {reasons}, "txtanrea1"),
        press("Ctrl+Q", none, "nowhere"),
    };

    QTest::newRow("Ctrl+Q on About") << Walk{
        press("Alt+M", {welcome}, "mnuMenu"),
        press("A", {welcome, about}, about),
        press("Ctrl+Q", none, "nowhere"),
    };

    QTest::newRow("Ctrl+Q on the profile") << Walk{
        press("Return", {animals}, "txtan1"),
        type("a", {animals}, "txtan1"),
        press("Tab", {animals}, "txtan2"),
        type("b", {animals}, "txtan2"),
        press("Tab", {animals}, "txtan3"),
        type("c", {animals}, "txtan3"),
        press("Return", {reasons}, "txtanrea1"),
        type("x", {reasons}, "txtanrea1"),
        press("Tab", {reasons}, "txtanrea2"),
        type("y", {reasons}, "txtanrea2"),
        press("Tab", {reasons}, "txtanrea3"),
        type("z", {reasons}, "txtanrea3"),
        press("Ctrl+Return", {profile}, profile),
        press("Ctrl+Q", none, "nowhere"),
    };
}

void Keyboard::wholeQuizByKeys()
{
    QFETCH(Walk, walk);
    Run run;
    QVERIFY(QTest::qWaitForWindowActive(&run.welcome(), 10000));

    // Each key is sent from a queued step, so that a key that opens the
    // modal About window is followed by the next key inside its loop.
    QStringList log;
    QString failure;
    bool finished = false;
    std::function<void(int)> step = [&](int i) {
        if (i == walk.size()) {
            finished = true;
            return;
        }
        const Key &key = walk[i];
        send(key);
        QTimer::singleShot(0, &run.frame, [&, i] {
            const Key &key = walk[i];
            // Activation may come late from the window manager: wait for it.
            if (!QTest::qWaitFor([&] { return seen(run, key) == expected(key); }, 10000)) {
                failure = QString("after %1: saw \"%2\", expected \"%3\"")
                                  .arg(key.input, seen(run, key), expected(key));
                finished = true;
                return;
            }
            log << key.input;
            step(i + 1);
        });
    };
    QTimer::singleShot(0, &run.frame, [&] { step(0); });
    QVERIFY(QTest::qWaitFor([&] { return finished; }, 120000));
    QVERIFY2(failure.isEmpty(), qPrintable(failure + "; keys before: " + log.join(' ')));
    QCOMPARE(run.ended.count(), 1);
}

void Keyboard::aboutHandsTheKeyboardBackWhileTheWindowManagerIsHeldStill()
{
    // On a busy machine the window manager may not have handed the keyboard
    // back when About closes; the next key still reaches the welcome window.
    if (QGuiApplication::platformName() == "offscreen")
        QSKIP("offscreen has no window manager to hold still");
    const pid_t manager = qEnvironmentVariableIntValue("MINDPRINT_WINDOW_MANAGER_PID");
    QVERIFY2(manager > 0, "run on tests/with-desktop.sh");
    Run run;
    QVERIFY(QTest::qWaitForWindowActive(&run.welcome(), 10000));
    QTest::keyClick(&run.welcome(), Qt::Key_M, Qt::AltModifier);
    QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget(); }, 10000));

    // Answered from a timer, which About's own loop runs as well: whatever
    // happens there, the window manager wakes and About closes, so that the
    // test goes on to fail rather than hang.
    QString failure;
    bool done = false;
    const QDeadlineTimer opening(10000);
    QTimer poll;
    connect(&poll, &QTimer::timeout, &run.frame, [&] {
        if (where() != "frmabout" && !opening.hasExpired())
            return;
        poll.stop();
        std::optional<HeldStill> still;
        const auto ends = qScopeGuard([&] {
            still.reset();
            if (run.frame.isLoaded<frmabout>())
                run.frame.form<frmabout>().imgdoneabout->press();
            done = true;
        });
        if (where() != "frmabout") {
            failure = "About did not get the keyboard: it went to " + where();
            return;
        }
        still.emplace(manager);
        if (!still->held()) {
            failure = still->failure;
            return;
        }
        // As a window manager may: About given the keyboard at a moment
        // Mindprint has heard of no event from.
        const QString about = QString::number(run.frame.form<frmabout>().winId());
        QProcess focus;
        focus.start("xdotool", {"windowfocus", "--sync", about});
        if (!focus.waitForFinished(60000) || focus.exitCode() != 0) {
            failure = "xdotool could not hand About the keyboard";
            return;
        }
        QTest::keyClick(&run.frame.form<frmabout>(), Qt::Key_Escape);
        if (!QTest::qWaitFor([] { return where() == "frmwelcome"; }, 10000))
            failure = "after Escape the keys went to " + where();
    });
    poll.start(10);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A);
    QVERIFY(QTest::qWaitFor([&] { return done; }, 60000));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(!run.frame.isLoaded<frmabout>());
}

QTEST_MAIN(Keyboard)
#include "tst_keyboard.moc"
