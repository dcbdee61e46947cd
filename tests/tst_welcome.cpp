// SPDX-License-Identifier: GPL-3.0-or-later
// The welcome window's extras: flashing, the colour choice, and About.

#include "testkit.h"

#include <QMenu>
#include <QTimer>

namespace {

// A spot that no label or picture covers, so that clicks reach the background and the pixel read
// there is its plain colour.
const QPoint bareBackground{5, 140};

void pressOnBackground(Run &run, Qt::MouseButton button)
{
    QTest::mouseClick(run.welcome().background, button, {}, bareBackground);
    Run::settle();
}

// The whole colour choice, answered with one colour.
void chooseColour(Run &run, Log &log, QColor color)
{
    // Both answers are queued before the click, because the dialogs open one after the other while
    // the click is still being handled. They are used in this order: first the message, then the
    // colour dialog.
    dialogs::answerNext(pressOk(log));
    dialogs::answerNext(pickColor(log, color));
    pressOnBackground(run, Qt::RightButton);
}

// Gives the next tick this number and lets it tick.
void tick(Run &run, double r)
{
    // Captured by value, since the function stays in the window after this call has returned and r
    // is gone.
    run.welcome().nextRandom = [r] { return r; };
    // Calling the timer's handler directly gives one tick at once, with no wait for the real
    // interval.
    run.welcome().Timer3_Timer();
}

QColor seenOnWelcome(Run &run)
{
    return colorAt(*run.welcome().background, bareBackground);
}

const QString aboutNote = "Hi.  I'm Talvo.  This is my first Ostrel application.  "
                          "The analysis is scientifically based on a vast accumulation of "
                          "knowledge garnered whilst pursuing my B.A. in Psychology.  (NOT.)"
                          "\n\nEnjoy!";

} // namespace

class Welcome : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        QCOMPARE(dialogs::unexpected(), 0);
        // An answer still waiting means that a dialog the test expected did not open.
        QCOMPARE(dialogs::pending(), 0);
    }

    void textsAreInGaramond_data();
    void textsAreInGaramond();
    void tickPaintsThePaletteColour_data();
    void tickPaintsThePaletteColour();
    void ticksNeverPaintWhite();
    void flashingGoesOnWhileHidden();
    void clickOnBareBackgroundStopsFlashing();
    void clickOnTheGreetingDoesNot();
    void menuEntrySwitchesFlashing();
    void colourChoiceAnnouncesThenPaintsEveryWindow();
    void whiteIsRefusedUntilAnotherColour();
    void cancellingTheColourChoiceChangesNothing_data();
    void cancellingTheColourChoiceChangesNothing();
    void colourDialogOffersTheLastColour();
    void leftPressStartsNoColourChoice();
    void afterAChoiceTheMenuEntryRestoresTheBaseColour();
    void aboutIsModalCentredAndShowsTheNote();
    void aboutIsBuiltAfreshAtEveryOpening_data();
    void aboutIsBuiltAfreshAtEveryOpening();
    void aboutTakesTheChosenColourOnlyUntilItsFirstClose();
    void aboutNoteEndsWithTheContactWhenOneIsSet();
};

void Welcome::tickPaintsThePaletteColour_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<QColor>("color");
    // The rows follow r * 14, rounded to the nearest whole number and at a tie to the even one, as
    // an index into the palette. So 0.0357 gives 0.4998 and index 0, while 0.0358 gives 0.5012 and
    // index 1.
    QTest::newRow("0 is black") << 0.0 << QColor(0, 0, 0);
    QTest::newRow("just under 1/28 rounds down") << 0.0357 << QColor(0, 0, 0);
    QTest::newRow("just over 1/28 rounds up") << 0.0358 << QColor(0, 0, 128);
    QTest::newRow("1.75 rounds to 2") << 0.125 << QColor(0, 128, 0);
    // A tie: 0.25 * 14 = 3.5 goes up to 4. With 10.5 further down the even neighbour is below, so
    // rounding halves upwards would fail there.
    QTest::newRow("3.5 rounds to even 4") << 0.25 << QColor(128, 0, 0);
    QTest::newRow("7 is light grey") << 0.5 << QColor(192, 192, 192);
    QTest::newRow("8 is dark grey") << 8.0 / 14 + 1e-9 << QColor(128, 128, 128);
    QTest::newRow("10.5 rounds to even 10") << 0.75 << QColor(0, 255, 0);
    QTest::newRow("13.125 is magenta") << 0.9375 << QColor(255, 0, 255);
    // Numbers stay below 1, so the product stays below 14 and rounds to 14 at most; this row is
    // the top end.
    QTest::newRow("nearly 1 is yellow") << 0.9999999 << QColor(255, 255, 0);
}

void Welcome::tickPaintsThePaletteColour()
{
    QFETCH(double, r);
    QFETCH(QColor, color);
    Run run;
    tick(run, r);
    QCOMPARE(seenOnWelcome(run), color);
    // Labels and pictures show the window's colour through.
    QCOMPARE(colorAt(*run.welcome().lblgreeting, {2, 60}), color);
}

void Welcome::ticksNeverPaintWhite()
{
    Run run;
    QSet<QRgb> seen;
    for (int i = 0; i < 14000; ++i) {
        // Steps of 1/14000 move the product r * 14 by 0.001 each time, from 0 to 13.999, so every
        // index is met many times.
        tick(run, i / 14000.0);
        seen << run.welcome().backColor().rgb();
    }
    // The indexes 0 to 14 with a different colour for each. Fewer would mean a colour left out or
    // used twice.
    QCOMPARE(seen.size(), 15);
    QVERIFY(!seen.contains(QColor(Qt::white).rgb()));
    QVERIFY(seen.contains(QColor(Qt::black).rgb()));
    QVERIFY(seen.contains(QColor(Qt::yellow).rgb()));
}

void Welcome::flashingGoesOnWhileHidden()
{
    Run run;
    Run::click(run.welcome().imgnext1);
    QVERIFY(!run.welcome().isVisible());
    QVERIFY(run.welcome().Timer3->isActive());
    // 0.75 gives 10.5, which rounds to the even 10, light green. The hidden window must be painted
    // as well as ticking.
    tick(run, 0.75);
    QCOMPARE(seenOnWelcome(run), QColor(0, 255, 0));
}

void Welcome::textsAreInGaramond_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<qreal>("points");
    QTest::newRow("greeting, bold 20.25 point") << "lblgreeting" << true << 20.25;
    // The menu keeps the desktop's size for menus.
    QTest::newRow("menu bar") << "menuBar" << false << 0.0;
    QTest::newRow("menu") << "mnuMenu" << false << 0.0;
}

void Welcome::textsAreInGaramond()
{
    QFETCH(QString, name);
    QFETCH(bool, bold);
    QFETCH(qreal, points);
    Run run;
    auto *widget = run.welcome().findChild<QWidget *>(name);
    // findChild returns null for an unknown name, so this must come before the font is read.
    QVERIFY(widget);
    // What the screen shows, not what was asked for: EB Garamond is installed
    // with Mindprint, and no other face may stand in for it.
    const QFontInfo shown(widget->font());
    QVERIFY2(shown.family().contains("Garamond"), qPrintable(shown.family()));
    QCOMPARE(shown.bold(), bold);
    if (points > 0)
        QCOMPARE(shown.pointSizeF(), points);
}

void Welcome::clickOnBareBackgroundStopsFlashing()
{
    Run run;
    // The tick first turns the window light grey. Without it the dark red checked at the end would
    // be there from the start and prove nothing.
    tick(run, 0.5);
    pressOnBackground(run, Qt::LeftButton);
    QVERIFY(!run.welcome().Timer3->isActive());
    QVERIFY(!run.welcome().mnuflashcolor->isChecked());
    QCOMPARE(seenOnWelcome(run), QColor(64, 0, 0));
}

void Welcome::clickOnTheGreetingDoesNot()
{
    Run run;
    Run::click(run.welcome().lblgreeting);
    // The right button is tried too. Were it passed on to the background, the colour choice would
    // open and the count of unexpected dialogs in cleanup() would fail.
    QTest::mouseClick(run.welcome().lblgreeting, Qt::RightButton);
    QVERIFY(run.welcome().Timer3->isActive());
    QVERIFY(run.welcome().mnuflashcolor->isChecked());
}

void Welcome::menuEntrySwitchesFlashing()
{
    Run run;
    frmwelcome &welcome = run.welcome();
    tick(run, 0.5);
    // Switching off does two things at once: it stops the timer and puts the base colour back in
    // place of the last tick's grey.
    welcome.mnuflashcolor->trigger();
    QVERIFY(!welcome.Timer3->isActive());
    QVERIFY(!welcome.mnuflashcolor->isChecked());
    QCOMPARE(seenOnWelcome(run), QColor(64, 0, 0));

    // Switched on again, the colour waits for the next tick.
    welcome.mnuflashcolor->trigger();
    QVERIFY(welcome.Timer3->isActive());
    // The interval is in milliseconds, so the window changes colour once a second.
    QCOMPARE(welcome.Timer3->interval(), 1000);
    QVERIFY(welcome.mnuflashcolor->isChecked());
    QCOMPARE(seenOnWelcome(run), QColor(64, 0, 0));
    tick(run, 0.0);
    QCOMPARE(seenOnWelcome(run), QColor(0, 0, 0));
}

void Welcome::colourChoiceAnnouncesThenPaintsEveryWindow()
{
    Run run;
    Log log;
    const QColor chosen(0, 128, 255);
    // Starts as true, so the check below fails if the message never opens and the lambda never
    // runs.
    bool flashingDuringMessage = true;
    // The timer has to be read while the message is open. After that the lambda hands the dialog
    // on to pressOk, which logs and answers it.
    dialogs::answerNext([&](QDialog &dialog) {
        flashingDuringMessage = run.welcome().Timer3->isActive();
        return pressOk(log)(dialog);
    });
    dialogs::answerNext(pickColor(log, chosen));
    pressOnBackground(run, Qt::RightButton);

    QCOMPARE(log.size(), 2);
    QCOMPARE(log[0].kind, "message");
    QCOMPARE(log[0].title, "Easter Egg 1");
    QCOMPARE(log[0].text, "Easter Egg!  You get to pick your background color.  Anything but white.");
    QCOMPARE(log[0].icon, QMessageBox::NoIcon);
    QCOMPARE(log[0].buttons, QStringList{"OK"});
    QVERIFY(!flashingDuringMessage);
    QCOMPARE(log[1].kind, "color");
    // With no colour chosen so far the dialog starts at black, not at the window's current dark
    // red.
    QCOMPARE(log[1].preselected, QColor(Qt::black));

    // Every window takes the colour; those not loaded yet are loaded hidden.
    QCOMPARE(run.shown(), QStringList{"frmwelcome"});
    for (Form *window : std::initializer_list<Form *>{&run.welcome(), &run.animals(), &run.reasons(),
                                                       &run.profile(), &run.about()})
        QCOMPARE(colorAt(*window, {1, window->height() - 2}), chosen);
    // A window loaded just to be painted is already centred, although it has not been shown.
    QCOMPARE(run.animals().pos(), centredPosition(run.animals()));
    // No animal has been entered yet, so the name between the two spaces is empty.
    QCOMPARE(readable(run.reasons().lblanrea1->text()), "Why is the  your most favourite animal?");
    QCOMPARE(run.about().lblabout->text(), aboutNote);
    QVERIFY(!run.welcome().Timer3->isActive());
    // The entry keeps its tick although the timer has stopped. Code that reads the tick to learn
    // whether the window is flashing would be wrong after a colour choice.
    QVERIFY(run.welcome().mnuflashcolor->isChecked());

    // The walk-through shows the colour too; text boxes keep their grey.
    Run::click(run.welcome().imgnext1);
    QCOMPARE(colorAt(*run.animals().lblan, {0, 0}), chosen);
    QCOMPARE(colorAt(*run.animals().txtan1, {10, 10}), QColor(192, 192, 192));
}

void Welcome::whiteIsRefusedUntilAnotherColour()
{
    Run run;
    Log log;
    // One step of blue away from white, which shows that only exact white is refused.
    const QColor nearlyWhite(255, 255, 254);
    // Six answers for one click: the announcement, then white and its refusal twice, then the
    // colour that is accepted. After a refusal the colour dialog opens again without a new
    // announcement.
    dialogs::answerNext(pressOk(log));
    dialogs::answerNext(pickColor(log, Qt::white));
    dialogs::answerNext(pressOk(log));
    dialogs::answerNext(pickColor(log, Qt::white));
    dialogs::answerNext(pressOk(log));
    dialogs::answerNext(pickColor(log, nearlyWhite));
    pressOnBackground(run, Qt::RightButton);

    QStringList kinds;
    for (const Shown &shown : log)
        kinds << shown.kind;
    QCOMPARE(kinds, (QStringList{"message", "color", "message", "color", "message", "color"}));
    // Entries 2 and 4 are the refusals; entry 0 is the announcement, which has another title and
    // no icon.
    for (int i : {2, 4}) {
        QCOMPARE(log[i].title, "No White");
        QCOMPARE(log[i].text, "I'm being kind here, but you've got to cooperate.  NO WHITE!");
        QCOMPARE(log[i].icon, QMessageBox::Critical);
        QCOMPARE(log[i].buttons, QStringList{"OK"});
    }
    QCOMPARE(seenOnWelcome(run), nearlyWhite);
    QCOMPARE(colorAt(run.profile(), {1, 1}), nearlyWhite);
}

void Welcome::cancellingTheColourChoiceChangesNothing_data()
{
    QTest::addColumn<int>("whitesFirst");
    QTest::newRow("at the first round") << 0;
    QTest::newRow("after a white") << 1;
}

void Welcome::cancellingTheColourChoiceChangesNothing()
{
    QFETCH(int, whitesFirst);
    Run run;
    Log log;
    tick(run, 0.5);
    dialogs::answerNext(pressOk(log));
    // Each white costs two dialogs, the colour dialog and the refusal. With the announcement and
    // the final cancel the log holds 2 entries in the first row and 4 in the second.
    for (int i = 0; i < whitesFirst; ++i) {
        dialogs::answerNext(pickColor(log, Qt::white));
        dialogs::answerNext(pressOk(log));
    }
    dialogs::answerNext(cancel(log));
    pressOnBackground(run, Qt::RightButton);

    QCOMPARE(log.size(), 2 + 2 * whitesFirst);
    // The grey of the last tick stays. Unlike a left click, a cancelled choice does not bring back
    // the base colour.
    QCOMPARE(seenOnWelcome(run), QColor(192, 192, 192));
    // Other windows are loaded only to be painted, so a cancelled choice must not have created
    // them.
    QVERIFY(!run.frame.isLoaded<frmAn>());
    QVERIFY(!run.frame.isLoaded<frmabout>());
    // The flashing stopped when the choice began, and cancelling does not start it again.
    QVERIFY(!run.welcome().Timer3->isActive());
}

void Welcome::colourDialogOffersTheLastColour()
{
    Run run;
    Log log;
    chooseColour(run, log, QColor(10, 20, 30));
    dialogs::answerNext(pressOk(log));
    // The user tries red, then thinks better of it.
    dialogs::answerNext(answer(log, QDialog::Rejected, [](QDialog &dialog) {
        // The dialog's current colour is changed before it is rejected, so the test can tell a
        // colour merely tried from one accepted.
        qobject_cast<QColorDialog *>(&dialog)->setCurrentColor(Qt::red);
    }));
    pressOnBackground(run, Qt::RightButton);
    dialogs::answerNext(pressOk(log));
    dialogs::answerNext(cancel(log));
    pressOnBackground(run, Qt::RightButton);

    QCOMPARE(log.size(), 6);
    // Every choice logs a message and a colour dialog, so entries 1, 3 and 5 are the colour
    // dialogs. Red was tried in entry 3, and entry 5 must still offer the accepted colour.
    QCOMPARE(log[3].preselected, QColor(10, 20, 30));
    QCOMPARE(log[5].preselected, QColor(10, 20, 30));
    QCOMPARE(seenOnWelcome(run), QColor(10, 20, 30));
}

void Welcome::leftPressStartsNoColourChoice()
{
    Run run;
    // Press and release are sent apart, so the count can be read between them and a dialog opened
    // by the press alone would show.
    QTest::mousePress(run.welcome().background, Qt::LeftButton, {}, bareBackground);
    // Nothing was shown: the intercepted dialogs would have counted it.
    QCOMPARE(dialogs::unexpected(), 0);
    QTest::mouseRelease(run.welcome().background, Qt::LeftButton, {}, bareBackground);
    QVERIFY(!run.welcome().Timer3->isActive());
    QCOMPARE(dialogs::unexpected(), 0);
}

void Welcome::afterAChoiceTheMenuEntryRestoresTheBaseColour()
{
    Run run;
    Log log;
    chooseColour(run, log, QColor(0, 0, 255));
    frmwelcome &welcome = run.welcome();
    QVERIFY(welcome.mnuflashcolor->isChecked());

    // The tick was still set after the choice, so the first trigger clears it and does not start
    // the timer.
    welcome.mnuflashcolor->trigger();
    QVERIFY(!welcome.mnuflashcolor->isChecked());
    QVERIFY(!welcome.Timer3->isActive());
    QCOMPARE(seenOnWelcome(run), QColor(64, 0, 0));
    // Only the welcome window goes back to the base colour; the others keep the chosen one.
    QCOMPARE(colorAt(run.animals(), {1, 1}), QColor(0, 0, 255));

    welcome.mnuflashcolor->trigger();
    QVERIFY(welcome.mnuflashcolor->isChecked());
    QVERIFY(welcome.Timer3->isActive());
}

void Welcome::aboutIsModalCentredAndShowsTheNote()
{
    Run run;
    // The results are stored here and checked after About has closed. A failed check inside the
    // lambda would return before the click that closes the window.
    bool modal = false, flashing = false, centred = false;
    QString note, caption;
    QVERIFY(openAbout(run, [&](frmabout &about) {
        modal = QApplication::activeModalWidget() == &about;
        flashing = run.welcome().Timer3->isActive();
        centred = about.pos() == centredPosition(about);
        note = about.lblabout->text();
        caption = about.windowTitle();
        // The welcome window takes no input meanwhile.
        QTest::keyClick(&run.welcome(), Qt::Key_B, Qt::ControlModifier);
        Run::click(about.imgdoneabout);
    }));
    QVERIFY(modal);
    QVERIFY(flashing);
    QVERIFY(centred);
    QCOMPARE(caption, "About Mindprint...");
    QCOMPARE(note, aboutNote);
    QVERIFY(!run.frame.isLoaded<frmabout>());
    // The welcome window is still the one on show, so the Ctrl+B sent while About was open had no
    // effect.
    QCOMPARE(run.shown(), QStringList{"frmwelcome"});
}

void Welcome::aboutIsBuiltAfreshAtEveryOpening_data()
{
    QTest::addColumn<bool>("byCloseControl");
    QTest::newRow("left-arrow sign") << false;
    QTest::newRow("close control") << true;
}

void Welcome::aboutIsBuiltAfreshAtEveryOpening()
{
    QFETCH(bool, byCloseControl);
    Run run;
    // A QPointer turns null when its object is destroyed, so it can be tested after the window is
    // gone, where a plain pointer would dangle.
    QList<QPointer<frmabout>> opened;
    QStringList notes;
    for (int i = 0; i < 2; ++i) {
        QVERIFY(openAbout(run, [&](frmabout &about) {
            opened << &about;
            notes << about.lblabout->text();
            if (byCloseControl)
                about.close();
            else
                Run::click(about.imgdoneabout);
        }));
        QCOMPARE(run.shown(), QStringList{"frmwelcome"});
        // Closing About by either way must not count as leaving the program, as closing the other
        // windows does.
        QCOMPARE(run.ended.count(), 0);
    }
    // Deletions may still be waiting for the event loop. They are carried out here, before the
    // pointers are expected to be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(notes, (QStringList{aboutNote, aboutNote}));
    QVERIFY(opened[0].isNull());
    QVERIFY(opened[1].isNull());
}

void Welcome::aboutTakesTheChosenColourOnlyUntilItsFirstClose()
{
    Run run;
    Log log;
    chooseColour(run, log, QColor(0, 128, 0));
    QList<QColor> colors;
    // The first round opens the window that the colour choice loaded and painted. Closing unloads
    // it, so the second round gets a new one in the base dark red.
    for (int i = 0; i < 2; ++i)
        QVERIFY(openAbout(run, [&](frmabout &about) {
            colors << colorAt(about, {1, 1});
            Run::click(about.imgdoneabout);
        }));
    QCOMPARE(colors, (QList<QColor>{QColor(0, 128, 0), QColor(64, 0, 0)}));
}

void Welcome::aboutNoteEndsWithTheContactWhenOneIsSet()
{
    // The contact follows the unchanged note after an empty line.
    QCOMPARE(frmabout::note("talvo@example.org"),
             aboutNote + "\n\nComments?  E-mail me:  talvo@example.org");
    QCOMPARE(frmabout::note(""), aboutNote);
}

QTEST_MAIN(Welcome)
#include "tst_welcome.moc"
