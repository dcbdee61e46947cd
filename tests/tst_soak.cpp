// SPDX-License-Identifier: GPL-3.0-or-later
// Long runs: many ticks of the flashing background, and many openings of
// the About window, leave nothing behind.

#include "testkit.h"

namespace {

struct Census {
    qsizetype widgets;
    qsizetype windows;
    qsizetype welcomeObjects;
    qsizetype timers;

    // Deferred deletions are carried out first, so that objects already handed to deleteLater() do
    // not count as leftovers.
    static Census take(Run &run)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return {QApplication::allWidgets().size(), QApplication::topLevelWidgets().size(),
                run.welcome().findChildren<QObject *>().size(),
                run.welcome().findChildren<QTimer *>().size()};
    }
    bool operator==(const Census &) const = default;
};

QDebug operator<<(QDebug debug, const Census &c)
{
    return debug << "widgets" << c.widgets << "windows" << c.windows << "welcome objects"
                 << c.welcomeObjects << "timers" << c.timers;
}

} // namespace

class Soak : public QObject
{
    Q_OBJECT
private slots:
    void tenThousandTicks();
    void aThousandOpeningsOfAbout();
};

void Soak::tenThousandTicks()
{
    Run run;
    const Census before = Census::take(run);
    int i = 0;
    // The lambda holds i by reference, so the loop below drives the numbers: tick 1000 gets 3 /
    // 997. The remainder keeps each one below 1.
    run.welcome().nextRandom = [&i] { return (i % 997) / 997.0; };
    for (i = 0; i < 10000; ++i) {
        run.welcome().Timer3_Timer();
        // Events are let through once in every hundred ticks, so that posted work is handled
        // during the run and not just at its end.
        if (i % 100 == 0)
            Run::settle();
    }
    QCOMPARE(Census::take(run), before);
    QVERIFY(run.welcome().Timer3->isActive());
}

void Soak::aThousandOpeningsOfAbout()
{
    Run run;
    int seen = 0, closed = 0;
    const auto openAndClose = [&] {
        // The inner lambda runs while About is open and closes it with the click; openAbout's
        // result tells whether that worked.
        closed += openAbout(run, [&](frmabout &about) {
            seen += about.isVisible() ? 1 : 0;
            Run::click(about.imgdoneabout);
        }) ? 1 : 0;
    };
    // The first opening loads what every later one shares, such as fonts.
    openAndClose();
    const Census before = Census::take(run);
    for (int i = 0; i < 1000; ++i) {
        openAndClose();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // One opening before the census and 1000 after it. Counting both numbers shows that no opening
    // was skipped, which would make an equal census worthless.
    QCOMPARE(seen, 1001);
    QCOMPARE(closed, 1001);
    QCOMPARE(Census::take(run), before);
}

QTEST_MAIN(Soak)
#include "tst_soak.moc"
