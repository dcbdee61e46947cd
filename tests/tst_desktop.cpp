// Mindprint under a real X server and window manager: centring with the
// window manager's frame, and activation that the window manager delivers.

#include "testkit.h"

#include <QProcess>
#include <QTimer>

namespace {

// Waits, within a bound, until the window manager has framed the window.
bool framed(QWidget &window)
{
    return QTest::qWaitFor([&] {
        return window.isVisible() && !window.frameGeometry().size().isEmpty()
                && window.frameGeometry().size() != window.geometry().size();
    }, 10000);
}

// A real click through the X server, so that the window manager sees it.
void clickOnScreen(QWidget &widget)
{
    const QPoint at = widget.mapToGlobal(widget.rect().center());
    QProcess::execute("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()),
                                  "click", "1"});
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
};

void Desktop::everyWindowIsCentredWithItsFrame()
{
    Run run;
    QVERIFY(framed(run.welcome()));
    QTRY_COMPARE_WITH_TIMEOUT(run.welcome().frameGeometry().topLeft(),
                              centredPosition(run.welcome()), 10000);

    run.reachReasons("cat", "dog", "owl");
    QVERIFY(framed(run.reasons()));
    QTRY_COMPARE_WITH_TIMEOUT(run.reasons().frameGeometry().topLeft(),
                              centredPosition(run.reasons()), 10000);

    run.reachProfile("a", "b", "c");
    QVERIFY(framed(run.profile()));
    QTRY_COMPARE_WITH_TIMEOUT(run.profile().frameGeometry().topLeft(),
                              centredPosition(run.profile()), 10000);
}

void Desktop::aboutIsCentredWithItsFrame()
{
    Run run;
    QVERIFY(framed(run.welcome()));
    QPoint seen, wanted;
    bool welcomeBlocked = false;
    // The About window is modal: look at it from inside its own loop.
    QVERIFY(openAbout(run, [&](frmabout &about) {
        if (framed(about)) {
            // Where it ends up is compared below.
            (void)QTest::qWaitFor(
                    [&] { return about.frameGeometry().topLeft() == centredPosition(about); }, 10000);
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
    Run run;
    run.reachReasons("cat", "dog", "owl");
    frmanrea &rea = run.reasons();
    frmAn &an = run.animals();
    QVERIFY(QTest::qWaitForWindowActive(&rea, 10000));
    QTest::keyClicks(rea.txtanrea1, "sleek");
    QTest::keyClicks(rea.txtanrea2, "loyal");
    Run::click(rea.imgback1);

    // Once the window manager has activated it, typing replaces the animal.
    QVERIFY(QTest::qWaitForWindowActive(&an, 10000));
    QTRY_VERIFY_WITH_TIMEOUT(an.txtan1->hasFocus(), 10000);
    QTest::keyClicks(QApplication::focusWidget(), "lynx");
    QCOMPARE(an.txtan1->text(), "lynx");

    // A click on the reasons window behind: the window manager brings it forward.
    QTRY_VERIFY_WITH_TIMEOUT(an.frameGeometry().topLeft() == centredPosition(an), 10000);
    QLabel *uncovered = rea.lblanrea1;
    QVERIFY(!an.frameGeometry().contains(uncovered->mapToGlobal(uncovered->rect().center())));
    clickOnScreen(*uncovered);
    QVERIFY(QTest::qWaitForWindowActive(&rea, 10000));
    QTRY_COMPARE_WITH_TIMEOUT(rea.lblanrea1->text(), QString("Why is the lynx your most favourite animal?"), 10000);
    QVERIFY(rea.txtanrea3->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(rea.txtanrea1->hasFocus(), 10000);
    QTest::keyClicks(QApplication::focusWidget(), "sly");
    QCOMPARE(rea.txtanrea1->toPlainText(), "sly");
    QCOMPARE(rea.txtanrea2->textCursor().selectedText(), "loyal");
}

QTEST_MAIN(Desktop)
#include "tst_desktop.moc"
