// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told as the quiz goes on: the news of a sign that
// appears, the focus before the selection, and no selection of boxes that do
// not have the focus. Runs with Qt's accessibility on (a session bus and its
// accessibility bus), recording what Qt would hand to the screen reader.

#include "testkit.h"

#include <QAccessible>
#include <QDeadlineTimer>

namespace {

struct Told {
    QAccessible::Event type;
    QString name; // the object's
    QString description;
    QAccessible::Id id;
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
    told() << Told{event->type(), object ? object->objectName() : QString(),
                   node ? node->text(QAccessible::Description) : QString(),
                   node ? QAccessible::uniqueId(node) : 0};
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
    void onlyTheBoxWithTheFocusTellsOfItsSelection();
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
    const int gone = indexOf(sign, QAccessible::ObjectDestroyed);
    const int created = indexOf(sign, QAccessible::ObjectCreated);
    QVERIFY(gone >= 0);
    QVERIFY(created > gone);
    QCOMPARE(told()[created].id, QAccessible::uniqueId(shown));

    // Typing on says nothing more of it.
    told().clear();
    QTest::keyClicks(box, "x");
    QVERIFY(toldOf(box->objectName(), {QAccessible::DescriptionChanged}).isEmpty());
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

void ScreenReader::onlyTheBoxWithTheFocusTellsOfItsSelection()
{
    Run run;
    run.reachReasons("cat", "dog", "owl");
    QVERIFY(active(&run.reasons()));
    typeInto(run.reasons().txtanrea1, "sleek");
    told().clear();

    Run::click(run.reasons().imgback1);
    QVERIFY(active(&run.animals()));
    // The design's selection is there, in every box...
    QCOMPARE(run.animals().txtan1->selectedText(), "cat");
    QCOMPARE(run.animals().txtan2->selectedText(), "dog");
    QCOMPARE(run.animals().txtan3->selectedText(), "owl");
    // ...but only the box with the focus tells of it.
    const QList<QAccessible::Event> selection{QAccessible::TextSelectionChanged,
                                              QAccessible::TextCaretMoved};
    QCOMPARE(toldOf("txtan2", selection), QStringList());
    QCOMPARE(toldOf("txtan3", selection), QStringList());

    // Typing over the selection in a box reached by Tab still replaces it.
    QTRY_VERIFY(run.animals().txtan1->hasFocus());
    QTest::keyClick(run.animals().txtan1, Qt::Key_Tab);
    QTRY_COMPARE(run.animals().txtan2->selectedText(), "dog");
    QTest::keyClicks(run.animals().txtan2, "yak");
    QCOMPARE(run.animals().txtan2->text(), "yak");
}

void ScreenReader::theWelcomeWindowTakesTheFocusBackFromAbout()
{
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
    run.welcome().mnuAbout->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(escaped || !patience.isForever() && patience.hasExpired(), 40000);
    QVERIFY2(escaped, "the About window did not become active");
    QTRY_VERIFY(!run.frame.isLoaded<frmabout>());
    QVERIFY(active(&run.welcome()));
    QTRY_VERIFY(indexOf("frmwelcome", QAccessible::Focus) >= 0);
}

QTEST_MAIN(ScreenReader)
#include "tst_screenreader.moc"
