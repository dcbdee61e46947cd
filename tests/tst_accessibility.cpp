// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology finds in Mindprint's windows, what the keys
// that the signs name do, and that whatever opens a modal window returns
// before it opens.

#include "testkit.h"

#include <QAccessible>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <optional>

namespace {

// The strings are copies, so a Control stays valid after the walk that found it. The window's name
// is kept only to tell in a failure message where the control stands.
struct Control {
    QString window;
    QString name;
    QAccessible::Role role;
    QString accessibleName;
    QString description;
};

// Every control a user meets, found through the accessibility tree.
QList<Control> controlsOf(Form &window)
{
    QList<Control> controls;
    // A std::function rather than auto, because the lambda has to call itself by name to go down
    // the tree.
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface *child = node->child(i);
            if (!child)
                continue;
            // Some nodes have no QObject behind them, such as the line that keysOf reads. They get
            // an empty name here and are left out of the list.
            const QString name = child->object() ? child->object()->objectName() : QString();
            // Names starting with "qt_" belong to helper widgets that Qt makes inside its own
            // controls, not to Mindprint.
            if (!name.isEmpty() && !name.startsWith("qt_"))
                controls << Control{window.objectName(), name, child->role(),
                                    child->text(QAccessible::Name),
                                    child->text(QAccessible::Description)};
            // Stands outside the name check on purpose: a named control inside an unnamed or "qt_"
            // container is still found.
            walk(child);
        }
    };
    walk(QAccessible::queryAccessibleInterface(&window));
    return controls;
}

// The line that only assistive technology sees, at the foot of the window.
QString keysOf(Form &window)
{
    // The line is taken only if it is the window's last child, has no QObject, is static text, and
    // leads back to the window both as its parent and by its index. Anything else gives an empty
    // string, which fails the callers' checks.
    QAccessibleInterface *self = QAccessible::queryAccessibleInterface(&window);
    QAccessibleInterface *last = self->child(self->childCount() - 1);
    if (!last || last->object() || last->role() != QAccessible::StaticText
        || last->parent() != self || self->indexOfChild(last) != self->childCount() - 1)
        return {};
    // Both rectangles are in screen coordinates. QRect::bottom() is top + height - 1, so for a
    // window 300 high at y = 0 it is 299. The line must then start at 299 or below and still lie
    // inside, which leaves it exactly the last row of pixels.
    const QRect foot = last->rect();
    const QRect inside(window.mapToGlobal(QPoint(0, 0)), window.size());
    if (!inside.contains(foot) || foot.top() < inside.bottom())
        return {};
    return last->text(QAccessible::Name);
}

// The order of the tests matters. "imgpsych" and "imgicon" also start with "img", and "mnuMenu"
// with "mnu", so the special names have to be tried before the general prefixes. A name with no
// known prefix is expected to be a plain Client.
QAccessible::Role expectedRole(const QString &name)
{
    if (name.startsWith("lbl"))
        return QAccessible::StaticText;
    if (name.startsWith("txt"))
        return QAccessible::EditableText;
    if (name == "imgpsych" || name.startsWith("imgicon"))
        return QAccessible::Graphic;
    if (name.startsWith("img"))
        return QAccessible::Button;
    if (name == "menuBar")
        return QAccessible::MenuBar;
    if (name == "mnuMenu")
        return QAccessible::PopupMenu;
    if (name.startsWith("mnu"))
        return QAccessible::MenuItem;
    return QAccessible::Client;
}

} // namespace

using Step = std::function<void(Run &)>;
// Lets a Step be a column of test data. The macro specialises a Qt template and has to stand at
// global scope, which is why the unnamed namespace is closed before it and opened again after it.
Q_DECLARE_METATYPE(Step)

namespace {

void pressAction(QWidget *widget)
{
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(widget);
    // On failure QVERIFY leaves this helper before the null interface is used. It does not leave
    // the calling test, which is marked as failed but runs on.
    QVERIFY(node->actionInterface());
    QVERIFY(node->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The keys a hint such as "End Mindprint (Enter or Esc)" names.
QList<QKeySequence> keysNamedIn(const QString &hint)
{
    // "End Mindprint (Enter or Esc)" is cut after the last '(' to "Enter or Esc)", loses its ')',
    // and splits at " or " into two names. A hint without a closing bracket at its end gives an
    // empty list, which the caller notices by the number of keys.
    const qsizetype open = hint.lastIndexOf('(');
    QList<QKeySequence> keys;
    if (open < 0 || !hint.endsWith(')'))
        return keys;
    for (QString name : hint.mid(open + 1).chopped(1).split(" or ")) {
        // In Qt's portable key names "Enter" is the key on the keypad. The hints mean the main
        // key, which Qt calls Return, so "Ctrl+Enter" becomes "Ctrl+Return".
        name.replace("Enter", "Return").replace("Esc", "Escape");
        keys << QKeySequence::fromString(name, QKeySequence::PortableText);
    }
    return keys;
}

// Sends the key where a real one would go: to the widget with the focus, or to the active window
// if nothing has it. Only the first chord of the sequence is sent, and each hint names single
// chords.
void sendKey(const QKeySequence &key)
{
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget()
                                                  : QApplication::activeWindow();
    QTest::keyClick(target, key[0].key(), key[0].keyboardModifiers());
}

// What the user sees after a gesture: the windows shown, the box with the
// focus, whether Mindprint ended, and the dialogs it showed.
QString outcome(Run &run, const Log &log)
{
    QStringList dialogs;
    for (const Shown &shown : log)
        dialogs << shown.kind;
    QWidget *focus = QApplication::focusWidget();
    // Gives one string, so that two gestures can be compared as a whole and a failure shows both.
    // A picture choice that was cancelled with nothing focused would read "frmwelcome | - | ended
    // 0 | file".
    return run.shown().join(',') + " | " + (focus ? focus->objectName() : "-") + " | ended "
            + QString::number(run.ended.count()) + " | " + dialogs.join(',');
}

// Looks through all top-level windows, so the caller need not know which one holds the sign. The
// first match wins, so a sign's name has to be unique across the windows. Gives null if no window
// has it.
Picture *findSign(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *sign = window->findChild<Picture *>(name))
            return sign;
    return nullptr;
}

} // namespace

// The class holds no state: each test makes its own Run, so the tests do not depend on their
// order. Qt Test pairs a slot with the one of the same name ending in _data and runs it once for
// each row.
class Accessibility : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after every test function and every data row, so a dialog that no test
    // expected is blamed on the row that caused it.
    void cleanup() { QCOMPARE(dialogs::unexpected(), 0); }

    void everyControlHasANameAndTheRightRole();
    void imageButtonsCanBePressedByAssistiveTechnology();
    void menuWorksByItsAccessLetters_data();
    void menuWorksByItsAccessLetters();
    void everySignNamesKeysThatDoWhatItsClickDoes_data();
    void everySignNamesKeysThatDoWhatItsClickDoes();
    void questionsLabelTheirBoxes();
    void modalWindowsOpenAfterTheGestureReturns_data();
    void modalWindowsOpenAfterTheGestureReturns();
    void keypadEnterIsTheScreenReadersWhileOneListens_data();
    void keypadEnterIsTheScreenReadersWhileOneListens();
    void theProfileCanBeSelectedAndCopied();
    void altHeldForTheScreenReaderLeavesTheMenuOpen();
    void closingKeysReachTheScreenReader_data();
    void closingKeysReachTheScreenReader();
};

void Accessibility::everyControlHasANameAndTheRightRole()
{
    Run run;
    // The walk comes before the checks because the questions are built from the animals, and the
    // profile from what was typed.
    run.reachReasons("cat", "dog", "owl");
    run.reachProfile("sleek", "loyal", "wise");
    QList<Form *> windows{&run.welcome(), &run.animals(), &run.reasons(), &run.profile(), &run.about()};
    int buttons = 0;
    for (Form *window : windows) {
        QAccessibleInterface *self = QAccessible::queryAccessibleInterface(window);
        // A dialog, whose texts a screen reader reads when it appears, named
        // by its title without the "..." that would be read "dot dot dot".
        QCOMPARE(self->role(), QAccessible::Dialog);
        // "About Mindprint..." is thus expected to be read as "About Mindprint". The visible title
        // keeps its dots, as the last check of this test makes sure.
        QString title = window->windowTitle();
        if (title.endsWith("..."))
            title.chop(3);
        QCOMPARE(self->text(QAccessible::Name), title);
        // Its last line, after its texts, says what its keys do, the sign's
        // keys among them. It has no description, which a screen reader
        // would read in place of the texts.
        const QString keys = keysOf(*window);
        // keysOf gives an empty string when the line is missing or misplaced, so this check also
        // covers that.
        QVERIFY2(keys.endsWith('.'), qPrintable(window->objectName()));
        QCOMPARE(self->text(QAccessible::Description), QString());
        const QList<Control> controls = controlsOf(*window);
        // Without a lower bound, a tree walk that found nothing would let the loop below pass
        // without checking a single control.
        QVERIFY(controls.size() >= 3);
        for (const Control &control : controls) {
            const QByteArray where = (control.window + "/" + control.name).toUtf8();
            QVERIFY2(!control.accessibleName.trimmed().isEmpty(), where);
            QVERIFY2(control.role == expectedRole(control.name), where);
            if (control.role == QAccessible::Button) {
                ++buttons;
                QVERIFY2(!control.description.isEmpty(), where);
            }
        }
    }
    // These are the signs listed in everySignNamesKeysThatDoWhatItsClickDoes_data without
    // imgpsych, which counts as a Graphic. A new sign has to be added to this number and to that
    // list.
    QCOMPARE(buttons, 9);
    const QList<Control> welcome = controlsOf(run.welcome());
    const auto find = [&](const QString &name) {
        return *std::find_if(welcome.begin(), welcome.end(),
                             [&](const Control &c) { return c.name == name; });
    };
    QCOMPARE(find("imgnext1").description, "Begin (Enter)");
    QCOMPARE(find("imgcancel1").description, "Quit (Ctrl+Q)");
    QCOMPARE(find("imgpsych").accessibleName, "Change picture");
    QCOMPARE(find("imgpsych").description, "Change this picture (Ctrl+O)");
    QCOMPARE(find("lblgreeting").accessibleName,
             "Welcome to your mindprint!  Are you ready to begin?");
    const auto describes = keysOf;
    QVERIFY(describes(run.welcome()).startsWith("Enter begins; Ctrl+Q ends Mindprint;"));
    QVERIFY(describes(run.animals()).contains("Enter walks on"));
    QVERIFY(describes(run.reasons()).contains("Ctrl+Enter walks on"));
    QVERIFY(describes(run.reasons()).contains("Alt+Left goes back"));
    QVERIFY(describes(run.profile()).startsWith("Enter or Esc ends Mindprint"));
    QCOMPARE(describes(run.about()), "Esc or Enter closes it.");
    QCOMPARE(run.about().windowTitle(), "About Mindprint...");
}

void Accessibility::imageButtonsCanBePressedByAssistiveTechnology()
{
    Run run;
    const auto press = [](QWidget *button) {
        pressAction(button);
        Run::settle();
    };
    // The replaceable picture can be pressed; the About window's decoration cannot.
    Log log;
    // The answer has to be queued before the press, since the dialog opens and is answered while
    // press() settles.
    dialogs::answerNext(cancel(log));
    press(run.welcome().imgpsych);
    QCOMPARE(log.size(), 1);
    QCOMPARE(log[0].kind, "file");
    QVERIFY(!QAccessible::queryAccessibleInterface(run.about().imgicon)
                     ->actionInterface()
                     ->actionNames()
                     .contains(QAccessibleActionInterface::pressAction()));

    // A hidden sign cannot be pressed either.
    Run::click(run.welcome().imgnext1);
    // pressAction insists that the press is offered, and it is, even while the boxes are empty.
    // What is checked here is that it has no effect: the animals window stays.
    press(run.animals().imgnext2);
    QCOMPARE(run.shown(), QStringList{"frmAn"});
    run.animals().txtan1->setText("cat");
    run.animals().txtan2->setText("dog");
    run.animals().txtan3->setText("owl");
    // The same press as before now walks on, so it was the empty boxes that held it back.
    press(run.animals().imgnext2);
    QCOMPARE(run.shown(), QStringList{"frmanrea"});
    press(run.reasons().imgcancel3);
    QCOMPARE(run.ended.count(), 1);
}

void Accessibility::menuWorksByItsAccessLetters_data()
{
    QTest::addColumn<Qt::Key>("letter");
    QTest::addColumn<QStringList>("shown");
    // Whether Timer3 still runs afterwards. Only F stops it: it keeps running when B leaves the
    // welcome window and when Q ends Mindprint.
    QTest::addColumn<bool>("flashing");
    QTest::addColumn<int>("ended");
    QTest::newRow("B begins") << Qt::Key_B << QStringList{"frmAn"} << true << 0;
    QTest::newRow("F stops flashing") << Qt::Key_F << QStringList{"frmwelcome"} << false << 0;
    QTest::newRow("Q quits") << Qt::Key_Q << QStringList{} << true << 1;
}

void Accessibility::menuWorksByItsAccessLetters()
{
    QFETCH(Qt::Key, letter);
    QFETCH(QStringList, shown);
    QFETCH(bool, flashing);
    QFETCH(int, ended);
    Run run;
    QTest::keyClick(&run.welcome(), Qt::Key_M, Qt::AltModifier);
    QVERIFY(run.welcome().mnuMenu->isVisible());
    // Once open, the menu is a popup that takes the keyboard, so the letter goes to it and not to
    // the window.
    QTest::keyClick(run.welcome().mnuMenu, letter);
    Run::settle();
    QCOMPARE(run.shown(), shown);
    QCOMPARE(run.welcome().Timer3->isActive(), flashing);
    QCOMPARE(run.ended.count(), ended);
}

void Accessibility::everySignNamesKeysThatDoWhatItsClickDoes_data()
{
    QTest::addColumn<QString>("sign");
    QTest::addColumn<Step>("reach");
    // How many keys the hint must name. Without this number, a hint that could not be read would
    // give no keys, and the test would pass without trying one.
    QTest::addColumn<int>("keys");
    // Nothing to do, because Run's constructor already leaves the welcome window open.
    const Step welcome = [](Run &) {};
    const Step animals = [](Run &run) { Run::click(run.welcome().imgnext1); };
    const Step allAnimals = [](Run &run) {
        Run::click(run.welcome().imgnext1);
        QTest::keyClicks(run.animals().txtan1, "cat");
        QTest::keyClicks(run.animals().txtan2, "dog");
        QTest::keyClicks(run.animals().txtan3, "owl");
    };
    const Step reasons = [](Run &run) { run.reachReasons("cat", "dog", "owl"); };
    const Step allReasons = [](Run &run) {
        run.reachReasons("cat", "dog", "owl");
        QTest::keyClicks(run.reasons().txtanrea1, "a");
        QTest::keyClicks(run.reasons().txtanrea2, "b");
        QTest::keyClicks(run.reasons().txtanrea3, "c");
    };
    const Step profile = [](Run &run) {
        run.reachReasons("cat", "dog", "owl");
        run.reachProfile("a", "b", "c");
    };
    QTest::newRow("imgnext1") << "imgnext1" << welcome << 1;
    QTest::newRow("imgcancel1") << "imgcancel1" << welcome << 1;
    QTest::newRow("imgpsych") << "imgpsych" << welcome << 1;
    // imgnext2 needs all three animals first, as it cannot be pressed while they are missing.
    // imgcancel2 below works on empty boxes.
    QTest::newRow("imgnext2") << "imgnext2" << allAnimals << 1;
    QTest::newRow("imgcancel2") << "imgcancel2" << animals << 1;
    QTest::newRow("imgback1") << "imgback1" << reasons << 1;
    QTest::newRow("imgnext3") << "imgnext3" << allReasons << 1;
    QTest::newRow("imgcancel3") << "imgcancel3" << reasons << 1;
    QTest::newRow("imgstop") << "imgstop" << profile << 2;
    QTest::newRow("imgdoneabout") << "imgdoneabout" << welcome << 2;
}

void Accessibility::everySignNamesKeysThatDoWhatItsClickDoes()
{
    QFETCH(QString, sign);
    QFETCH(Step, reach);
    QFETCH(int, keys);
    const bool inAbout = sign == "imgdoneabout";

    // What the click does, then what each key of the hint does, each in a fresh run.
    QString hint;
    QList<QKeySequence> named;
    const auto tryGesture = [&](const std::function<void(Picture *)> &gesture) {
        Run run;
        Log log;
        // Queued for every sign, though only some gestures open a dialog. A cancelled dialog
        // changes nothing, so it shows up only as its kind in the outcome.
        dialogs::answerNext(cancel(log));
        reach(run);
        const auto act = [&] {
            // Looked up afresh because each run has its own windows. The hint and its keys are
            // read again too, before the gesture, so that a gesture can use named[i] from the
            // current run.
            Picture *picture = findSign(sign);
            hint = picture->toolTip();
            named = keysNamedIn(hint);
            QCOMPARE(QAccessible::queryAccessibleInterface(picture)->text(QAccessible::Description),
                     hint);
            gesture(picture);
            Run::settle();
        };
        // QVERIFY returns without a value, which would not compile in a lambda that returns a
        // QString. The inner lambda returns nothing and gives it a place to leave from.
        if (inAbout)
            [&] { QVERIFY(openAbout(run, [&](frmabout &) { act(); })); }();
        else
            act();
        const QString seen = outcome(run, log);
        // Comes while log is still alive: the queued answer holds a reference to it, and log,
        // declared after run, is destroyed before run's own destructor does its reset.
        dialogs::reset();
        return seen;
    };
    // The click sets the standard. It also fills hint and named, which the count and the loop
    // below rely on, so it has to come first.
    const QString clicked = tryGesture([](Picture *picture) { Run::click(picture); });
    QCOMPARE(named.size(), keys);
    for (int i = 0; i < keys; ++i) {
        const QString pressed = tryGesture([&](Picture *) { sendKey(named[i]); });
        QVERIFY2(pressed == clicked, qPrintable(named[i].toString() + " in \"" + hint + "\": "
                                               + pressed + " after the key, " + clicked
                                               + " after a click"));
    }
}

void Accessibility::questionsLabelTheirBoxes()
{
    Run run;
    // An '&' in an animal is shown and read as typed, and makes no access letter.
    run.reachReasons("Tom & Jerry", "dog", "owl");
    QTest::keyClicks(run.reasons().txtanrea1, "a");
    QTest::keyClicks(run.reasons().txtanrea2, "b");
    const QList<std::pair<QLabel *, QWidget *>> pairs{
        {run.animals().lblan, run.animals().txtan1},
        {run.reasons().lblanrea1, run.reasons().txtanrea1},
        {run.reasons().lblanrea2, run.reasons().txtanrea2},
        {run.reasons().lblanrea3, run.reasons().txtanrea3},
    };
    QStringList read;
    for (const auto &[label, box] : pairs) {
        // Asked from the box, as a screen reader does when the focus arrives there: which object
        // is its label? There must be exactly one.
        const auto relations = QAccessible::queryAccessibleInterface(box)->relations(QAccessible::Label);
        QCOMPARE(relations.size(), 1);
        QCOMPARE(relations[0].first->object(), label);
        read << readable(relations[0].first->text(QAccessible::Name));
    }
    // The brackets around the list are needed, because the macro would otherwise take the commas
    // between the braces as separating its own arguments.
    QCOMPARE(read, (QStringList{"PLEASE ENTER YOUR 3 FAVOURITE ANIMALS:",
                                "Why is the Tom & Jerry your most favourite animal?",
                                "Why is the dog your second favourite animal?",
                                "Why is the owl your third favourite animal?"}));

    // Drawn as wide as the question on a label without a box, '&' included.
    QLabel plain(run.reasons().lblanrea1->parentWidget());
    // The same size, font and palette as the real label, so that only the treatment of the '&' can
    // make a difference in width.
    plain.setGeometry(run.reasons().lblanrea1->geometry());
    plain.setFont(run.reasons().lblanrea1->font());
    plain.setPalette(run.reasons().lblanrea1->palette());
    plain.setTextFormat(Qt::PlainText);
    // The rightmost column that holds a pixel unlike the top right corner, which is taken as the
    // background. A blank image gives 0.
    const auto inkRight = [](const QImage &image) {
        int right = 0;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixel(x, y) != image.pixel(image.width() - 1, 0))
                    right = x;
        return right;
    };
    const auto drawnPlain = [&](const QString &text) {
        plain.setText(text);
        return inkRight(plain.grab().toImage());
    };
    const int asTyped = drawnPlain("Why is the Tom & Jerry your most favourite animal?");
    // Proves that the measure can tell: without the '&' the sentence must end more than 3 pixels
    // earlier. Only then does the match within 1 pixel below show that the '&' is really drawn.
    QVERIFY(drawnPlain("Why is the Tom  Jerry your most favourite animal?") < asTyped - 3);
    QVERIFY(qAbs(inkRight(run.reasons().lblanrea1->grab().toImage()) - asTyped) <= 1);

    run.reasons().txtanrea2->setFocus();
    // Were the J an access letter, Alt+J would move the focus to the first box, which that
    // question labels. The focus therefore starts in the second box.
    QTest::keyClick(run.reasons().txtanrea2, Qt::Key_J, Qt::AltModifier);
    QVERIFY(run.reasons().txtanrea2->hasFocus());
}

void Accessibility::modalWindowsOpenAfterTheGestureReturns_data()
{
    QTest::addColumn<Step>("gesture");
    QTest::addColumn<QStringList>("dialogs");
    // "file", "message" and "color" are the kinds that describe() records. "about" is only a mark
    // for the test, as the About window is a real one and never enters the log.
    const QStringList about{"about"}, picture{"file"}, colour{"message", "color"};
    QTest::newRow("About... chosen") << Step([](Run &run) { run.welcome().mnuAbout->trigger(); }) << about;
    QTest::newRow("About... pressed by assistive technology") << Step([](Run &run) {
        QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(run.welcome().mnuMenu);
        for (int i = 0; i < menu->childCount(); ++i)
            if (menu->child(i)->text(QAccessible::Name) == "About...")
                menu->child(i)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }) << about;
    QTest::newRow("picture clicked") << Step([](Run &run) {
        QTest::mouseClick(run.welcome().imgpsych, Qt::LeftButton);
    }) << picture;
    QTest::newRow("picture pressed by assistive technology") << Step([](Run &run) {
        pressAction(run.welcome().imgpsych);
    }) << picture;
    QTest::newRow("Ctrl+O") << Step([](Run &run) {
        QTest::keyClick(&run.welcome(), Qt::Key_O, Qt::ControlModifier);
    }) << picture;
    QTest::newRow("right press on the background") << Step([](Run &run) {
        QTest::mouseClick(run.welcome().background, Qt::RightButton, {}, QPoint(5, 140));
    }) << colour;
    QTest::newRow("Menu key") << Step([](Run &run) {
        QTest::keyClick(&run.welcome(), Qt::Key_Menu);
    }) << colour;
    QTest::newRow("Shift+F10") << Step([](Run &run) {
        QTest::keyClick(&run.welcome(), Qt::Key_F10, Qt::ShiftModifier);
    }) << colour;
}

void Accessibility::modalWindowsOpenAfterTheGestureReturns()
{
    QFETCH(Step, gesture);
    QFETCH(QStringList, dialogs);
    Run run;
    Log log;
    if (dialogs != QStringList{"about"}) {
        // All but the last dialog are accepted, because the next one opens only then; the last is
        // cancelled. For "message", "color" that is OK and then cancel, for "file" just cancel.
        // The local list does not hide the namespace, since a name before :: is never looked up as
        // a variable.
        for (int i = 0; i < dialogs.size(); ++i)
            dialogs::answerNext(i + 1 < dialogs.size() ? pressOk(log) : cancel(log));
        gesture(run);
        // The heart of the test: the gesture has returned and no dialog has been shown yet. It
        // opens only when settle() runs the event loop.
        QCOMPARE(log.size(), 0);
        Run::settle();
        QStringList kinds;
        for (const Shown &shown : log)
            kinds << shown.kind;
        QCOMPARE(kinds, dialogs);
        return;
    }
    // openAbout itself gives false if About is already visible when the gesture returns. This flag
    // adds that the window, once open, was the active modal one.
    bool openedInside = false;
    QVERIFY(openAbout(run, [&](frmabout &about) {
        openedInside = about.isVisible() && QApplication::activeModalWidget() == &about;
        QTest::keyClick(&about, Qt::Key_Escape);
    }, [&] { gesture(run); }));
    QVERIFY(openedInside);
    QCOMPARE(run.shown(), QStringList{"frmwelcome"});
}

void Accessibility::keypadEnterIsTheScreenReadersWhileOneListens_data()
{
    QTest::addColumn<Step>("reach");
    QTest::addColumn<QString>("after"); // what Enter does there
    QTest::addColumn<bool>("posted"); // as Qt's bridge hands a key on, or typed
    const Step welcome = [](Run &) {};
    const Step animals = [](Run &run) {
        Run::click(run.welcome().imgnext1);
        QTest::keyClicks(run.animals().txtan1, "cat");
        QTest::keyClicks(run.animals().txtan2, "dog");
        QTest::keyClicks(run.animals().txtan3, "owl");
    };
    const Step profile = [](Run &run) {
        run.reachReasons("cat", "dog", "owl");
        run.reachProfile("a", "b", "c");
    };
    for (const bool posted : {true, false}) {
        // A screen reader that grabs its keys from the window system may
        // leave the window system to deliver them too, as typed.
        const char *how = posted ? "posted" : "typed";
        QTest::addRow("welcome window, %s", how) << welcome << "frmAn | ended 0" << posted;
        QTest::addRow("animals, %s", how) << animals << "frmanrea | ended 0" << posted;
        QTest::addRow("profile, %s", how) << profile << " | ended 1" << posted;
        // The empty Step marks the About rows, which the test reaches through openAbout instead of
        // by a walk.
        QTest::addRow("About, %s", how) << Step() << "frmwelcome | ended 0" << posted;
    }
}

void Accessibility::keypadEnterIsTheScreenReadersWhileOneListens()
{
    QFETCH(Step, reach);
    QFETCH(QString, after);
    QFETCH(bool, posted);
    const auto press = [posted](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget()
                                                      : QApplication::activeWindow();
        if (posted) {
            // The event queue takes ownership of the posted events and settle() delivers them. A
            // posted key goes straight to the widget, whereas keyClick offers it to the shortcuts
            // first, so the two ways can end differently.
            QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, modifiers));
            QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, modifiers));
        } else {
            QTest::keyClick(target, key, modifiers);
        }
        Run::settle();
    };
    // What the user sees after the key, or after none; the About row presses
    // it inside About's modal loop, and Esc closes About if it is still open.
    const auto outcome = [&](bool listening, std::optional<QKeyCombination> key) {
        Run run;
        // Stands in for the question whether a screen reader is listening, so the test needs none
        // on the machine.
        run.frame.screenReaderActive = [listening] { return listening; };
        QString open;
        const auto act = [&] {
            if (key)
                press(key->key(), key->keyboardModifiers());
        };
        if (reach) {
            reach(run);
            act();
        } else if (!openAbout(run, [&](frmabout &about) {
                       act();
                       // The key may have closed and unloaded About, and then the reference is no
                       // longer valid. isLoaded has to be asked before about is touched.
                       if (run.frame.isLoaded<frmabout>() && about.isVisible()) {
                           open = "About open | ";
                           QTest::keyClick(&about, Qt::Key_Escape);
                       }
                   })) {
            return QString("About did not open and close");
        }
        return open + run.shown().join(',') + " | ended " + QString::number(run.ended.count());
    };
    const QKeyCombination keypadEnter(Qt::KeypadModifier, Qt::Key_Enter);
    // The state without any key is the measure for a key that must do nothing. In the About row it
    // is "About open | frmwelcome | ended 0", while a key that closes About gives "frmwelcome |
    // ended 0".
    const QString nothing = outcome(true, std::nullopt);
    QCOMPARE(outcome(true, keypadEnter), nothing);
    QCOMPARE(outcome(false, keypadEnter), after);
    // Enter itself is Mindprint's whoever listens.
    QCOMPARE(outcome(true, QKeyCombination(Qt::Key_Return)), after);
}

void Accessibility::theProfileCanBeSelectedAndCopied()
{
    Run run;
    run.reachReasons("cat", "dog", "owl");
    // Each pair "ww" becomes "w ", which makes thirty one-letter words: a long reason with places
    // to break the line.
    run.reachProfile("sleek", "loyal", QString(60, 'w').replace("ww", "w "));
    QLabel *profile = run.profile().lblprofile;
    const QRect laidOut = profile->geometry();
    // Emptied first, so that text found there later can only come from this copy.
    QApplication::clipboard()->clear();

    // By keyboard: the profile has the focus, Ctrl+A and Ctrl+C copy it whole.
    QVERIFY(profile->hasFocus());
    QTest::keyClick(profile, Qt::Key_A, Qt::ControlModifier);
    // Qt's text layout reports its line feeds as paragraph separators.
    QCOMPARE(profile->selectedText().replace(QChar::ParagraphSeparator, '\n'), profile->text());
    QTest::keyClick(profile, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), profile->text());
    // Selecting changes nothing else: the label keeps its place and size.
    QCOMPARE(profile->geometry(), laidOut);
    QCOMPARE(run.shown(), QStringList{"frmProfile"});

    // By mouse: a drag over the first line selects part of it.
    const QPoint start(2, profile->fontMetrics().height() / 2);
    QTest::mousePress(profile, Qt::LeftButton, {}, QPoint(0, start.y()));
    // A move has no button of its own but has to report the left one as held, or the label would
    // not take it for a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(profile->width() / 2, start.y()),
                     profile->mapToGlobal(QPointF(profile->width() / 2, start.y())),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(profile, &move);
    QTest::mouseRelease(profile, Qt::LeftButton, {}, QPoint(profile->width() / 2, start.y()));
    // Ctrl+A had selected everything. This check fails if the press only cleared that selection,
    // and the one on size fails if the mouse changed nothing. The drag starts at the left edge, so
    // the selection must be the beginning of the text.
    QVERIFY(!profile->selectedText().isEmpty());
    QVERIFY(profile->text().startsWith(profile->selectedText().replace(QChar::ParagraphSeparator, '\n')));
    QVERIFY(profile->selectedText().size() < profile->text().size());

    // Enter and Esc still end Mindprint from the selectable profile.
    QTest::keyClick(profile, Qt::Key_Escape);
    QCOMPARE(run.ended.count(), 1);
}

void Accessibility::altHeldForTheScreenReaderLeavesTheMenuOpen()
{
    Run run;
    run.frame.screenReaderActive = [] { return true; };
    // Alt+M opens the menu as a shortcut; the Alt pressed before it comes
    // afterwards, posted by Qt's bridge once the screen reader has had it.
    QTest::keyClick(&run.welcome(), Qt::Key_M, Qt::AltModifier);
    QVERIFY(run.welcome().mnuMenu->isVisible());
    QCoreApplication::postEvent(run.welcome().mnuMenu,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier));
    QCoreApplication::postEvent(run.welcome().mnuMenu,
                                new QKeyEvent(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier));
    Run::settle();
    QVERIFY(run.welcome().mnuMenu->isVisible());
    // With no entry chosen, Up goes to the last one, which is About. This shows that the menu not
    // only stays visible but still follows the keys.
    QTest::keyClick(run.welcome().mnuMenu, Qt::Key_Up);
    QCOMPARE(run.welcome().mnuMenu->activeAction(), run.welcome().mnuAbout);
    QTest::keyClick(run.welcome().mnuMenu, Qt::Key_Escape);
}

namespace {
// Qt's bridge hands the screen reader the key events it sees delivered; a
// key that a shortcut takes is never delivered as one.
struct DeliveredKeys : QObject {
    QList<int> keys;
    bool eventFilter(QObject *, QEvent *event) override
    {
        // A key that is only offered to the shortcuts arrives as a ShortcutOverride event and is
        // not counted. One key press may be listed several times, once for each object that
        // receives it, so the test asks only whether it is there.
        if (event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent *>(event)->key();
        // The filter only watches: true would swallow the event, and the key could no longer close
        // anything.
        return false;
    }
};
} // namespace

void Accessibility::closingKeysReachTheScreenReader_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("About, Esc") << "frmabout" << Qt::Key_Escape;
    QTest::newRow("About, Enter") << "frmabout" << Qt::Key_Return;
    QTest::newRow("profile, Esc") << "frmProfile" << Qt::Key_Escape;
    QTest::newRow("profile, Enter") << "frmProfile" << Qt::Key_Return;
}

void Accessibility::closingKeysReachTheScreenReader()
{
    QFETCH(QString, window);
    QFETCH(Qt::Key, key);
    Run run;
    DeliveredKeys delivered;
    const auto press = [&](QWidget *target) {
        // Installed on the application, it sees the events of every object. It is there only for
        // this one key, so that the typing on the way to the window is not recorded.
        qApp->installEventFilter(&delivered);
        QTest::keyClick(target, key);
        qApp->removeEventFilter(&delivered);
    };
    if (window == "frmabout") {
        QVERIFY(openAbout(run, [&](frmabout &about) { press(&about); }));
        QCOMPARE(run.shown(), QStringList{"frmwelcome"});
    } else {
        run.reachReasons("cat", "dog", "owl");
        run.reachProfile("a", "b", "c");
        // The profile text has the focus when its window opens, so the key starts from there as a
        // user's would.
        press(QApplication::focusWidget());
        QCOMPARE(run.ended.count(), 1);
    }
    // Closing alone is not enough, as a shortcut could have done that. The key must also have been
    // delivered as a key press.
    QVERIFY(delivered.keys.contains(key));
}

QTEST_MAIN(Accessibility)
#include "tst_accessibility.moc"
