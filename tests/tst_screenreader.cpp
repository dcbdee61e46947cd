// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told as the quiz goes on: the news of a sign that
// appears, the focus before the selection, and no selection of boxes that do
// not have the focus. Runs with Qt's accessibility on (a session bus and its
// accessibility bus), recording what Qt would hand to the screen reader.

#include "testkit.h"

#include <QAccessible>
#include <QDeadlineTimer>
#include <QMenu>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif
#include <QWindow>

namespace {

struct Told {
    QAccessible::Event type;
    QString name; // the object's
    QString description;
    QAccessible::Id id;
    QAccessible::Role role;
    QString spoken; // the name assistive technology reads
    QString announced; // an announcement's message, said politely
};

QList<Told> &told()
{
    static QList<Told> events;
    return events;
}

void record(QAccessibleEvent *event)
{
    QObject *object = event->object();
    QAccessibleInterface *node = event->accessibleInterface();
    QString announced;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        const auto *announcement = static_cast<QAccessibleAnnouncementEvent *>(event);
        if (announcement->politeness() == QAccessible::AnnouncementPoliteness::Polite)
            announced = announcement->message();
    }
#endif
    told() << Told{event->type(), object ? object->objectName() : QString(),
                   node ? node->text(QAccessible::Description) : QString(),
                   node ? QAccessible::uniqueId(node) : 0,
                   node ? node->role() : QAccessible::NoRole,
                   node ? node->text(QAccessible::Name) : QString(), announced};
}

QStringList toldOf(const QString &name, const QList<QAccessible::Event> &types)
{
    QStringList seen;
    for (const Told &event : told())
        if (event.name == name && types.contains(event.type))
            seen << QString::number(event.type, 16);
    return seen;
}

int indexOf(const QString &name, QAccessible::Event type)
{
    for (int i = 0; i < told().size(); ++i)
        if (told()[i].name == name && told()[i].type == type)
            return i;
    return -1;
}

// Keys and the focus reach a window only once the window manager has made it active.
bool active(QWidget *window)
{
    return QTest::qWaitForWindowActive(window, 30000);
}

void typeInto(QWidget *box, const QString &text)
{
    box->setFocus();
    QTest::keyClicks(box, text);
}

// The notifications shown, by what a screen reader reads out.
QStringList notified()
{
    QStringList news;
    for (const Told &event : told())
        if (event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification)
            news << event.spoken;
    return news;
}

// The announcements made, with what they said and on behalf of whom.
QStringList announced()
{
    QStringList news;
    for (const Told &event : told())
        if (!event.announced.isEmpty())
            news << event.name + ": " + event.announced;
    return news;
}

QString textOf(QWidget *box)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return line->text();
    return qobject_cast<QPlainTextEdit *>(box)->toPlainText();
}

QString selectionOf(QWidget *box)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return line->selectedText();
    return qobject_cast<QPlainTextEdit *>(box)->textCursor().selectedText();
}

} // namespace

using Reach = std::function<QWidget *(Run &)>;
Q_DECLARE_METATYPE(Reach)

class ScreenReader : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Qt turns its bridge on once it has reached the accessibility bus.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 30000);
        QAccessible::installUpdateHandler(record);
    }
    void init() { told().clear(); }
    void cleanup() { QCOMPARE(dialogs::unexpected(), 0); }

    void aSignThatAppearsIsToldOf_data();
    void aSignThatAppearsIsToldOf();
    void tabNamesTheBoxBeforeItsSelection();
    void aBoxIsReadToItsLastLetter_data();
    void aBoxIsReadToItsLastLetter();
    void assistiveTechnologyTypesAsTheUserDoes();
    void onlyTheBoxWithTheFocusTellsOfItsSelection_data();
    void onlyTheBoxWithTheFocusTellsOfItsSelection();
    void theWelcomeWindowTakesTheFocusBackFromAbout_data();
    void theWelcomeWindowTakesTheFocusBackFromAbout();
};

void ScreenReader::aSignThatAppearsIsToldOf_data()
{
    QTest::addColumn<QString>("sign");
    QTest::addColumn<Reach>("reach");
    QTest::addColumn<QString>("news");
    QTest::newRow("animals") << "imgnext2" << Reach([](Run &run) -> QWidget * {
        Run::click(run.welcome().imgnext1);
        if (!active(&run.animals()))
            return nullptr;
        typeInto(run.animals().txtan1, "cat");
        typeInto(run.animals().txtan2, "dog");
        run.animals().txtan3->setFocus();
        return run.animals().txtan3;
    }) << "Next push button, Enter walks on";
    QTest::newRow("reasons") << "imgnext3" << Reach([](Run &run) -> QWidget * {
        run.reachReasons("cat", "dog", "owl");
        if (!active(&run.reasons()))
            return nullptr;
        typeInto(run.reasons().txtanrea1, "sleek");
        typeInto(run.reasons().txtanrea2, "loyal");
        run.reasons().txtanrea3->setFocus();
        return run.reasons().txtanrea3;
    }) << "Next push button, Ctrl+Enter walks on";
}

void ScreenReader::aSignThatAppearsIsToldOf()
{
    QFETCH(QString, sign);
    QFETCH(Reach, reach);
    QFETCH(QString, news);
    Run run;
    QWidget *box = reach(run);
    QVERIFY2(box, "the window did not become active");
    Picture *picture = box->window()->findChild<Picture *>(sign);
    const QAccessible::Id hidden = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(picture));
    told().clear();

    QTest::keyClicks(box, "w");
    QVERIFY(picture->isVisible());
    // The box with the focus tells of the sign once, as its new description.
    const QStringList described = toldOf(box->objectName(), {QAccessible::DescriptionChanged});
    QCOMPARE(described.size(), 1);
    QCOMPARE(box->accessibleDescription(), news);
    // The sign is handed over anew, visible, so that nothing keeps it hidden.
    QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(picture);
    QVERIFY(QAccessible::uniqueId(shown) != hidden);
    QVERIFY(!shown->state().invisible);
    // A screen reader reads the news out as it comes: from Qt 6.8 as the new
    // description of the box with the focus, and so told no other way, or it
    // is heard twice; before, as a notification, in a window of its own that
    // never reaches the screen.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QVERIFY(box->hasFocus());
    QCOMPARE(announced(), QStringList());
    QCOMPARE(notified(), QStringList());
#else
    QCOMPARE(announced(), QStringList());
    QCOMPARE(notified(), QStringList{news});
    const auto shownNews = std::find_if(told().cbegin(), told().cend(), [](const Told &event) {
        return event.role == QAccessible::Notification;
    });
    QAccessibleInterface *notification = QAccessible::accessibleInterface(shownNews->id);
    QVERIFY(notification);
    QCOMPARE(notification->parent()->role(), QAccessible::Application);
    auto *newsWindow = qobject_cast<QWidget *>(notification->object());
    QVERIFY(newsWindow && newsWindow->isWindow());
    QVERIFY(!newsWindow->windowHandle() || !newsWindow->windowHandle()->isVisible());
#endif
    const int gone = indexOf(sign, QAccessible::ObjectDestroyed);
    const int created = indexOf(sign, QAccessible::ObjectCreated);
    QVERIFY(gone >= 0);
    QVERIFY(created > gone);
    QCOMPARE(told()[created].id, QAccessible::uniqueId(shown));

    // Typing on says nothing more of it.
    told().clear();
    QTest::keyClicks(box, "x");
    QVERIFY(toldOf(box->objectName(), {QAccessible::DescriptionChanged}).isEmpty());
    QCOMPARE(notified(), QStringList());
    QCOMPARE(announced(), QStringList());
    QCOMPARE(indexOf(sign, QAccessible::ObjectCreated), -1);
}

void ScreenReader::tabNamesTheBoxBeforeItsSelection()
{
    Run run;
    Run::click(run.welcome().imgnext1);
    QVERIFY(active(&run.animals()));
    typeInto(run.animals().txtan1, "cat");
    typeInto(run.animals().txtan2, "dog");
    run.animals().txtan1->setFocus();
    QTRY_VERIFY(run.animals().txtan1->hasFocus());
    told().clear();

    QTest::keyClick(run.animals().txtan1, Qt::Key_Tab);
    QVERIFY(run.animals().txtan2->hasFocus());
    // The selection that Tab makes, as Qt's line edit does, comes after the focus.
    QTRY_COMPARE(run.animals().txtan2->selectedText(), "dog");
    const int focus = indexOf("txtan2", QAccessible::Focus);
    QVERIFY(focus >= 0);
    for (QAccessible::Event type : {QAccessible::TextSelectionChanged, QAccessible::TextCaretMoved}) {
        const int selection = indexOf("txtan2", type);
        QVERIFY2(selection < 0 || selection > focus, qPrintable(QString::number(type, 16)));
    }
}

void ScreenReader::aBoxIsReadToItsLastLetter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("one letter") << "a";
    QTest::newRow("a word") << "cat";
    QTest::newRow("words") << "snow leopard";
    QTest::newRow("accents") << "mésange";
}

void ScreenReader::aBoxIsReadToItsLastLetter()
{
    QFETCH(QString, typed);
    Run run;
    Run::click(run.welcome().imgnext1);
    QVERIFY(active(&run.animals()));
    AnimalBox *box = run.animals().txtan1;
    box->setFocus();
    box->insert(typed); // as typed, accents too
    box->selectWhole();
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(node->role(), QAccessible::EditableText);
    QCOMPARE(node->text(QAccessible::Value), typed);
    QVERIFY(node->state().editable && node->state().focused);
    QAccessibleTextInterface *text = node->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), typed.size());
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(text->text(start, end), typed);

    // A screen reader reads a box run by run of its attributes: each letter
    // lies in its run, and the runs, joined, are the whole text.
    int covered = 0;
    for (int offset = 0; offset < typed.size(); ++offset) {
        text->attributes(offset, &start, &end);
        QVERIFY2(start <= offset && offset < end, qPrintable(QString::number(offset)));
        covered = std::max(covered, end);
    }
    QCOMPARE(covered, typed.size());

    // Each letter is placed where Qt draws it, left to right inside the box:
    // a point within a letter's first quarter is that letter's place.
    const QRect inside(box->mapToGlobal(QPoint(0, 0)), box->size());
    int left = inside.left();
    for (int offset = 0; offset < typed.size(); ++offset) {
        const QRect letter = text->characterRect(offset);
        QVERIFY2(inside.contains(letter), qPrintable(QString::number(offset)));
        QVERIFY(letter.left() >= left);
        left = letter.left();
        if (letter.width() >= 4)
            QCOMPARE(text->offsetAtPoint(QPoint(letter.left() + letter.width() / 4,
                                                letter.center().y())),
                     offset);
    }
}

void ScreenReader::assistiveTechnologyTypesAsTheUserDoes()
{
    // Voice typing and braille keyboards write through the screen reader:
    // the boxes answer as they answer keys, and the walk sign appears.
    Run run;
    Run::click(run.welcome().imgnext1);
    QVERIFY(active(&run.animals()));
    const auto edit = [](QLineEdit *box) {
        return QAccessible::queryAccessibleInterface(box)->editableTextInterface();
    };
    QVERIFY(edit(run.animals().txtan1));
    edit(run.animals().txtan1)->insertText(0, "cat");
    QVERIFY(run.animals().txtan2->isVisible());
    edit(run.animals().txtan2)->insertText(0, "dgo");
    edit(run.animals().txtan2)->replaceText(1, 3, "og");
    QVERIFY(run.animals().txtan3->isVisible());
    edit(run.animals().txtan3)->insertText(0, "owls");
    edit(run.animals().txtan3)->deleteText(3, 4);
    QCOMPARE(run.animals().txtan1->text(), "cat");
    QCOMPARE(run.animals().txtan2->text(), "dog");
    QCOMPARE(run.animals().txtan3->text(), "owl");
    QVERIFY(run.animals().imgnext2->isVisible());
}

using Boxes = std::function<QList<QWidget *>(Run &)>;
Q_DECLARE_METATYPE(Boxes)

void ScreenReader::onlyTheBoxWithTheFocusTellsOfItsSelection_data()
{
    // Each row walks to a window whose boxes are all selected as it comes
    // back, and gives them, the one with the focus first.
    QTest::addColumn<Reach>("reach");
    QTest::addColumn<Boxes>("boxes");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("animals, back from the reasons") << Reach([](Run &run) -> QWidget * {
        run.reachReasons("cat", "dog", "owl");
        if (!active(&run.reasons()))
            return nullptr;
        typeInto(run.reasons().txtanrea1, "sleek");
        told().clear();
        Run::click(run.reasons().imgback1);
        return active(&run.animals()) ? &run.animals() : nullptr;
    }) << Boxes([](Run &run) -> QList<QWidget *> {
        return {run.animals().txtan1, run.animals().txtan2, run.animals().txtan3};
    }) << QStringList{"cat", "dog", "owl"};
    QTest::newRow("reasons, on again from the animals") << Reach([](Run &run) -> QWidget * {
        run.reachReasons("cat", "dog", "owl");
        if (!active(&run.reasons()))
            return nullptr;
        typeInto(run.reasons().txtanrea1, "sleek");
        typeInto(run.reasons().txtanrea2, "loyal");
        typeInto(run.reasons().txtanrea3, "wise");
        Run::click(run.reasons().imgback1);
        if (!active(&run.animals()))
            return nullptr;
        told().clear();
        Run::click(run.animals().imgnext2);
        return active(&run.reasons()) ? &run.reasons() : nullptr;
    }) << Boxes([](Run &run) -> QList<QWidget *> {
        return {run.reasons().txtanrea1, run.reasons().txtanrea2, run.reasons().txtanrea3};
    }) << QStringList{"sleek", "loyal", "wise"};
}

void ScreenReader::onlyTheBoxWithTheFocusTellsOfItsSelection()
{
    QFETCH(Reach, reach);
    QFETCH(Boxes, boxes);
    QFETCH(QStringList, texts);
    Run run;
    QVERIFY2(reach(run), "a window did not become active");
    const QList<QWidget *> box = boxes(run);
    // The design's selection is there, in every box...
    for (int i = 0; i < box.size(); ++i)
        QCOMPARE(selectionOf(box[i]), texts[i]);
    // ...but only the box with the focus tells of it.
    const QList<QAccessible::Event> selection{QAccessible::TextSelectionChanged,
                                              QAccessible::TextCaretMoved};
    for (int i = 1; i < box.size(); ++i)
        QCOMPARE(toldOf(box[i]->objectName(), selection), QStringList());

    // Typing over the selection in a box reached by Tab still replaces it,
    // and the box shows what was typed.
    QTRY_VERIFY(box[0]->hasFocus());
    QTest::keyClick(box[0], Qt::Key_Tab);
    QTRY_VERIFY(box[1]->hasFocus());
    QTRY_COMPARE(selectionOf(box[1]), texts[1]);
    QTest::keyClicks(box[1], "yak");
    QCOMPARE(textOf(box[1]), "yak");
    QCOMPARE(selectionOf(box[2]), texts[2]);
}

using Open = std::function<void(Run &)>;
Q_DECLARE_METATYPE(Open)

void ScreenReader::theWelcomeWindowTakesTheFocusBackFromAbout_data()
{
    QTest::addColumn<Open>("open");
    QTest::newRow("About... chosen") << Open([](Run &run) { run.welcome().mnuAbout->trigger(); });
    // The menu's keys leave the focus with the menu bar.
    QTest::newRow("by the menu's keys") << Open([](Run &run) {
        QTest::keyClick(&run.welcome(), Qt::Key_M, Qt::AltModifier);
        QTest::keyClick(run.welcome().mnuMenu, Qt::Key_Up);
        QTest::keyClick(run.welcome().mnuMenu, Qt::Key_Return);
    });
}

void ScreenReader::theWelcomeWindowTakesTheFocusBackFromAbout()
{
    QFETCH(Open, open);
    Run run;
    QVERIFY(active(&run.welcome()));
    // Inside About's modal loop: Esc once the window manager has made it
    // active, or after 30 s a plain close, so that nothing hangs.
    bool escaped = false;
    QDeadlineTimer patience(30000);
    std::function<void()> inside = [&] {
        frmabout *about = run.frame.isLoaded<frmabout>() ? &run.about() : nullptr;
        if (about && about->isActiveWindow()) {
            told().clear();
            QTest::keyClick(about, Qt::Key_Escape);
            escaped = true;
        } else if (about && patience.hasExpired()) {
            about->imgdoneabout_Click();
        } else {
            QTimer::singleShot(50, &run.frame, inside);
        }
    };
    QTimer::singleShot(0, &run.frame, inside);
    open(run);
    QTRY_VERIFY_WITH_TIMEOUT(escaped || !patience.isForever() && patience.hasExpired(), 40000);
    QVERIFY2(escaped, "the About window did not become active");
    QTRY_VERIFY(!run.frame.isLoaded<frmabout>());
    QVERIFY(active(&run.welcome()));
    QTRY_VERIFY(indexOf("frmwelcome", QAccessible::Focus) >= 0);
}

QTEST_MAIN(ScreenReader)
#include "tst_screenreader.moc"
