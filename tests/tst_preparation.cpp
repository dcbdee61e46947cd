// SPDX-License-Identifier: GPL-3.0-or-later
// Once a window is drawn, Mindprint prepares unseen the texts of the windows
// it leads to, so that no window makes the user wait for its faces; the
// windows themselves are still built only when they are first used.
// Fonts stay loaded for the life of a process: the first test must be the
// first to show the later windows.

#include "testkit.h"

#include <QLoggingCategory>
#include <QTextLayout>

namespace {

// Counts the searches Qt makes for faces of a family while it lives: each
// search is a face that was not loaded yet.
class FaceSearches
{
public:
    explicit FaceSearches(const QString &family = garamond(12).families().constFirst())
    {
        s_family = family;
        s_searches = {};
        QLoggingCategory::setFilterRules(QStringLiteral("qt.text.font.match.debug=true"));
        s_previous = qInstallMessageHandler(&FaceSearches::note);
    }
    ~FaceSearches()
    {
        qInstallMessageHandler(s_previous);
        QLoggingCategory::setFilterRules(QStringLiteral("qt.text.font.match.debug=false"));
    }

    QStringList searches() const { return s_searches; }
    void forget() { s_searches.clear(); }

private:
    static void note(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (qstrcmp(context.category, "qt.text.font.match") != 0) {
            s_previous(type, context, message);
            return;
        }
        if (message.startsWith(QLatin1String("QFontDatabasePrivate::match"))
            && message.contains(QLatin1String("family: ") + s_family))
            s_searches << message.simplified();
    }

    static inline QString s_family;
    static inline QStringList s_searches;
    static inline QtMessageHandler s_previous = nullptr;
};

// Waits, as a user reading or typing would, until the preparations for the
// windows drawn so far are done.
void waitForPreparation(Run &run, int windows)
{
    QVERIFY(QTest::qWaitFor([&] { return run.prepared.count() == windows; }, 20000));
}

} // namespace

class Preparation : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { QCOMPARE(dialogs::unexpected(), 0); }

    void laterWindowsLoadNoFaceWhenTheyAppear();
    void theApplicationsFontIsNeverSetUp();
    void preparationBuildsNoWindow();
    void aUserWhoBeginsAtOnceIsNotHeldUp();
};

void Preparation::theApplicationsFontIsNeverSetUp()
{
    // Mindprint shows nothing in the desktop's font, but Qt's line edits,
    // text boxes and selectable labels would lay their first, empty, text out
    // in it while they are made: a face searched for, with its fallbacks, in
    // the steps of the walk.
    FaceSearches desktop(QGuiApplication::font().families().constFirst());
    Run run;
    QVERIFY(openAbout(run, [](frmabout &about) { Run::click(about.imgdoneabout); }));
    run.reachReasons(QStringLiteral("Owl"), QStringLiteral("cat"), QStringLiteral("Wombat"));
    QTest::keyClicks(run.reasons().txtanrea1, QStringLiteral("Wise."));
    Run::click(run.reasons().imgback1);
    Run::click(run.animals().imgnext2);
    run.reachProfile(QStringLiteral("Wise."), QStringLiteral("Quiet."), QStringLiteral("Digs."));
    QCOMPARE(run.shown(), QStringList{QStringLiteral("frmProfile")});
    run.profile().grab();
    waitForPreparation(run, 3);
    QVERIFY2(desktop.searches().isEmpty(), qPrintable(desktop.searches().join(QLatin1Char('\n'))));

    // The first text in that font sets it up, and its searches are seen:
    // none was made before, by this walk or by an earlier one.
    QTextLayout first(QStringLiteral("x"), QFont());
    first.beginLayout();
    first.createLine();
    first.endLayout();
    QVERIFY2(!desktop.searches().isEmpty(), "the application's font was set up before");
}

void Preparation::laterWindowsLoadNoFaceWhenTheyAppear()
{
    Run run;
    FaceSearches faces;
    waitForPreparation(run, 1);
    const QStringList atStart = faces.searches();
    QVERIFY(!atStart.isEmpty());

    const auto expectNoSearch = [&faces](const char *step) {
        QVERIFY2(faces.searches().isEmpty(),
                 qPrintable(QLatin1String(step) + QLatin1String(":\n")
                            + faces.searches().join(QLatin1Char('\n'))));
    };
    faces.forget();
    QVERIFY(openAbout(run, [](frmabout &about) { Run::click(about.imgdoneabout); }));
    Run::click(run.welcome().imgnext1);
    expectNoSearch("About and the animals");
    if (QTest::currentTestFailed())
        return;

    waitForPreparation(run, 2);
    faces.forget();
    QTest::keyClicks(run.animals().txtan1, QStringLiteral("Owl"));
    QTest::keyClicks(run.animals().txtan2, QStringLiteral("cat"));
    QTest::keyClicks(run.animals().txtan3, QStringLiteral("Wombat"));
    Run::click(run.animals().imgnext2);
    expectNoSearch("the reasons");
    if (QTest::currentTestFailed())
        return;

    waitForPreparation(run, 3);
    faces.forget();
    Run::click(run.reasons().imgback1);
    Run::click(run.animals().imgnext2);
    run.reachProfile(QStringLiteral("Wise, quiet."), QStringLiteral("Its own way!"),
                     QStringLiteral("Digs (a lot)?"));
    QCOMPARE(run.shown(), QStringList{QStringLiteral("frmProfile")});
    run.profile().grab();
    expectNoSearch("the way back and the profile");
}

void Preparation::preparationBuildsNoWindow()
{
    Run run;
    waitForPreparation(run, 1);
    QVERIFY(!run.frame.isLoaded<frmAn>());
    QVERIFY(!run.frame.isLoaded<frmabout>());
    Run::click(run.welcome().imgnext1);
    waitForPreparation(run, 2);
    QVERIFY(!run.frame.isLoaded<frmanrea>());
    QTest::keyClicks(run.animals().txtan1, QStringLiteral("a"));
    QTest::keyClicks(run.animals().txtan2, QStringLiteral("b"));
    QTest::keyClicks(run.animals().txtan3, QStringLiteral("c"));
    Run::click(run.animals().imgnext2);
    waitForPreparation(run, 3);
    QVERIFY(!run.frame.isLoaded<frmProfile>());
}

void Preparation::aUserWhoBeginsAtOnceIsNotHeldUp()
{
    // Begin before the first text is prepared: the walk goes on as ever, and
    // the preparation finishes behind it.
    Run run;
    QCOMPARE(run.prepared.count(), 0);
    Run::click(run.welcome().imgnext1);
    QCOMPARE(run.shown(), QStringList{QStringLiteral("frmAn")});
    QTest::keyClicks(run.animals().txtan1, QStringLiteral("emu"));
    QCOMPARE(run.animals().txtan1->text(), QStringLiteral("emu"));
    waitForPreparation(run, 2);
    QCOMPARE(run.shown(), QStringList{QStringLiteral("frmAn")});
    QVERIFY(!run.frame.isLoaded<frmanrea>());
}

QTEST_MAIN(Preparation)
#include "tst_preparation.moc"
