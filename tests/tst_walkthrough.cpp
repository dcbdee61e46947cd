// SPDX-License-Identifier: GPL-3.0-or-later
// The walk from the welcome window to the profile, and every way out of it.

#include "testkit.h"

#include <QMenu>
#include <QMenuBar>
#include <QTimer>

using Step = std::function<void(Run &)>;
// A data row can hold a function only if its type is known to Qt's meta-type system; addColumn and
// QFETCH below rely on this.
Q_DECLARE_METATYPE(Step)

// The user brings a window to the front.
static void activate(QWidget &window)
{
    // Activation is a request to the window system, so events must settle before a test looks at
    // focus or at refreshed text.
    window.activateWindow();
    Run::settle();
}

class WalkThrough : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this after every test function and every data row, so a dialog that no test
    // asked for fails the row that caused it.
    void cleanup() { QCOMPARE(dialogs::unexpected(), 0); }

    void startShowsOnlyTheCentredWelcomeWindow();
    void resizingTheWelcomeWindowMovesNothing();
    void aWindowLargerThanTheScreenIsPlacedAboveAndLeftOfIt();
    void beginLeadsToTheAnimals_data();
    void beginLeadsToTheAnimals();
    void everyExitEndsAtOnce_data();
    void everyExitEndsAtOnce();
    void animalBoxesAppearOneByOne();
    void nextAppearsOnlyWhenTheThirdBoxMakesAllThreeFull();
    void tabVisitsOnlyTheVisibleBoxes();
    void questionsNameTheAnimals_data();
    void questionsNameTheAnimals();
    void laterQuestionsFollowTheAnswerAbove();
    void reasonBoxesTakeEnterAndPassOnTab();
    void backReturnsToTheAnimalsWithEverythingSelected();
    void afterBackEveryActivationRefreshesTheReasons();
    void aLateActivationKeepsTheAnimalsSelected_data();
    void aLateActivationKeepsTheAnimalsSelected();
    void returningFromAnotherProgramRunsNoActivation();
    void profileReadsTheAnswersBack();
    void profileKeepsItsWidthAndGrowsDownwards_data();
    void profileKeepsItsWidthAndGrowsDownwards();
};

void WalkThrough::startShowsOnlyTheCentredWelcomeWindow()
{
    Run run;
    frmwelcome &welcome = run.welcome();
    QCOMPARE(run.shown(), QStringList{"frmwelcome"});
    // Asked of the frame by type, the question is whether the window exists at all; the list of
    // shown windows would miss one that is loaded but hidden.
    QVERIFY(!run.frame.isLoaded<frmAn>());
    QVERIFY(!run.frame.isLoaded<frmabout>());
    QCOMPARE(welcome.pos(), centredPosition(welcome));
    QCOMPARE(welcome.windowTitle(), "Mindprint");
    QCOMPARE(welcome.background->size(), QSize(473, 150));
    QCOMPARE(welcome.lblgreeting->text(), "Welcome to your mindprint!  Are you ready to begin?");
    QCOMPARE(welcome.lblgreeting->y(), -1);
    QVERIFY(welcome.mnuflashcolor->isChecked());
    QVERIFY(welcome.Timer3->isActive());
    // The point lies 10 pixels above the lower edge of the 150 pixel high background. Dark red is
    // the colour before the first tick.
    QCOMPARE(colorAt(*welcome.background, {5, 140}), QColor(64, 0, 0));
    QCOMPARE(run.ended.count(), 0);
}

void WalkThrough::resizingTheWelcomeWindowMovesNothing()
{
    Run run;
    frmwelcome &welcome = run.welcome();
    // Collects the rectangles in a fixed order, so two calls can be compared as whole lists.
    const auto places = [&] {
        QList<QRect> rects;
        for (QWidget *control : QList<QWidget *>{welcome.lblgreeting, welcome.imgpsych,
                                                 welcome.imgnext1, welcome.imgcancel1})
            rects << control->geometry();
        return rects;
    };
    const QList<QRect> before = places();
    // One size is larger than the 473 by 150 background the window starts with and one is smaller,
    // so both stretching and squeezing are tried.
    for (QSize size : {QSize(900, 400), QSize(200, 80)}) {
        welcome.resize(size);
        Run::settle();
        QCOMPARE(places(), before);
    }
    // The bare background grows with the window and still takes a click.
    welcome.resize(900, 400);
    Run::settle();
    // The point is inside the enlarged window but outside the original 473 by 150 area. The
    // stopped timer is the proof that the background received the click there.
    QTest::mouseClick(welcome.background, Qt::LeftButton, {}, QPoint(850, 300));
    QVERIFY(!welcome.Timer3->isActive());
}

void WalkThrough::aWindowLargerThanTheScreenIsPlacedAboveAndLeftOfIt()
{
    Run run;
    frmwelcome &welcome = run.welcome();
    welcome.resize(1480, 1224);
    run.frame.centerOnScreen(welcome);
    // Centring puts half of the excess on each side. On a screen of 1280 by 1024 that is (1280 -
    // 1480) / 2 = -100 and (1024 - 1224) / 2 = -100; the position must not be clamped to zero.
    QCOMPARE(welcome.frameGeometry().topLeft(), QPoint(-100, -100));
}

void WalkThrough::beginLeadsToTheAnimals_data()
{
    QTest::addColumn<Step>("begin");
    // Rows are built before the test has its Run, so each step takes the Run as a parameter and
    // captures nothing.
    QTest::newRow("walk sign") << Step([](Run &run) { Run::click(run.welcome().imgnext1); });
    QTest::newRow("Ctrl+B") << Step([](Run &run) {
        QTest::keyClick(&run.welcome(), Qt::Key_B, Qt::ControlModifier);
    });
    QTest::newRow("menu by its access letters") << Step([](Run &run) {
        QTest::keyClick(&run.welcome(), Qt::Key_M, Qt::AltModifier);
        // A failed QVERIFY returns from the lambda, not from the test function. The test is marked
        // as failed all the same, and the B key is not sent to a closed menu.
        QVERIFY(run.welcome().mnuMenu->isVisible());
        // The key goes to the open menu itself, where the plain letter picks the entry without
        // Alt.
        QTest::keyClick(run.welcome().mnuMenu, Qt::Key_B);
    });
}

void WalkThrough::beginLeadsToTheAnimals()
{
    QFETCH(Step, begin);
    Run run;
    begin(run);
    Run::settle();
    // The exact list also shows that the welcome window is hidden by now.
    QCOMPARE(run.shown(), QStringList{"frmAn"});
    frmAn &animals = run.animals();
    QCOMPARE(animals.pos(), centredPosition(animals));
    QCOMPARE(animals.size(), QSize(423, 176));
    // Focus must already be in the first box, so that the user can type without clicking.
    QVERIFY(animals.txtan1->hasFocus());
    QVERIFY(!animals.txtan2->isVisible());
    QVERIFY(!animals.imgnext2->isVisible());
    // Left behind, the welcome window goes on flashing unseen.
    QVERIFY(run.welcome().Timer3->isActive());
}

void WalkThrough::everyExitEndsAtOnce_data()
{
    QTest::addColumn<Step>("exit");
    // These helpers are locals of the data function, but the rows run after it has returned. The
    // rows therefore capture them by value with [=]; captured by reference they would dangle.
    const auto toAnimals = [](Run &run) { Run::click(run.welcome().imgnext1); };
    const auto toReasons = [](Run &run) { run.reachReasons("cat", "dog", "owl"); };
    // The profile is reached through the reasons window, so the animals have to be filled in
    // before the reasons.
    const auto toProfile = [](Run &run) {
        run.reachReasons("cat", "dog", "owl");
        run.reachProfile("a", "b", "c");
    };
    QTest::newRow("don't walk on welcome") << Step([](Run &run) { Run::click(run.welcome().imgcancel1); });
    QTest::newRow("Ctrl+Q") << Step([](Run &run) {
        QTest::keyClick(&run.welcome(), Qt::Key_Q, Qt::ControlModifier);
    });
    QTest::newRow("Quit entry") << Step([](Run &run) { run.welcome().mnuQuit->trigger(); });
    QTest::newRow("welcome's close control") << Step([](Run &run) { run.welcome().close(); });
    QTest::newRow("don't walk on animals") << Step([=](Run &run) {
        toAnimals(run);
        Run::click(run.animals().imgcancel2);
    });
    QTest::newRow("animals' close control") << Step([=](Run &run) {
        toAnimals(run);
        run.animals().close();
    });
    QTest::newRow("don't walk on reasons") << Step([=](Run &run) {
        toReasons(run);
        Run::click(run.reasons().imgcancel3);
    });
    // Going back leaves the reasons window open behind the animals. Closing it from there must end
    // the program too, although another window is in front.
    QTest::newRow("reasons' close control after going back") << Step([=](Run &run) {
        toReasons(run);
        Run::click(run.reasons().imgback1);
        run.reasons().close();
    });
    QTest::newRow("stop sign") << Step([=](Run &run) {
        toProfile(run);
        Run::click(run.profile().imgstop);
    });
    QTest::newRow("profile's close control") << Step([=](Run &run) {
        toProfile(run);
        run.profile().close();
    });
}

void WalkThrough::everyExitEndsAtOnce()
{
    QFETCH(Step, exit);
    Run run;
    exit(run);
    Run::settle();
    // Exactly one: an exit that closes several windows must not report the end once for each of
    // them.
    QCOMPARE(run.ended.count(), 1);
    QCOMPARE(run.shown(), QStringList{});
}

void WalkThrough::animalBoxesAppearOneByOne()
{
    Run run;
    Run::click(run.welcome().imgnext1);
    frmAn &an = run.animals();
    // A single letter is enough to bring up the next box.
    QTest::keyClick(an.txtan1, Qt::Key_C);
    QVERIFY(an.txtan2->isVisible());
    QVERIFY(!an.txtan3->isVisible());
    QTest::keyClick(an.txtan2, Qt::Key_D);
    QVERIFY(an.txtan3->isVisible());
    QVERIFY(!an.imgnext2->isVisible());
    // A space counts as an answer, so the check is for any text at all and nothing is trimmed.
    QTest::keyClick(an.txtan3, Qt::Key_Space);
    QVERIFY(an.imgnext2->isVisible());

    // Once shown, nothing hides them again.
    an.txtan1->clear();
    an.txtan2->clear();
    QVERIFY(an.txtan2->isVisible());
    QVERIFY(an.txtan3->isVisible());
    QVERIFY(an.imgnext2->isVisible());
}

void WalkThrough::nextAppearsOnlyWhenTheThirdBoxMakesAllThreeFull()
{
    Run run;
    Run::click(run.welcome().imgnext1);
    frmAn &an = run.animals();
    QTest::keyClicks(an.txtan1, "cat");
    QTest::keyClicks(an.txtan2, "dog");
    // Ctrl+A and Delete empty the box by way of the keyboard, as a user would. The second box
    // stays visible, which lets the third be reached with the first one empty.
    QTest::keyClick(an.txtan1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(an.txtan1, Qt::Key_Delete);
    QTest::keyClicks(an.txtan3, "owl");
    QVERIFY(!an.imgnext2->isVisible());

    // A click where the hidden sign would be does nothing.
    QTest::mouseClick(&an, Qt::LeftButton, {}, an.imgnext2->geometry().center());
    // The click is sent to the window at the sign's place, because the hidden sign itself is not
    // what a user could hit.
    QCOMPARE(run.shown(), QStringList{"frmAn"});

    // Filling the first box again is not enough: only the third box decides.
    QTest::keyClicks(an.txtan1, "cat");
    QVERIFY(!an.imgnext2->isVisible());
    // Any edit of the third box makes the check run again. Here "owl" becomes "owls" while all
    // three boxes hold text, and the sign appears.
    QTest::keyClick(an.txtan3, Qt::Key_S);
    QVERIFY(an.imgnext2->isVisible());
    Run::click(an.imgnext2);
    QCOMPARE(run.shown(), QStringList{"frmanrea"});
}

void WalkThrough::tabVisitsOnlyTheVisibleBoxes()
{
    Run run;
    Run::click(run.welcome().imgnext1);
    frmAn &an = run.animals();
    // With the other two boxes still hidden, Tab has nowhere else to go and comes back to the same
    // box.
    QTest::keyClick(an.txtan1, Qt::Key_Tab);
    QVERIFY(an.txtan1->hasFocus());

    QTest::keyClicks(an.txtan1, "cat");
    QTest::keyClick(an.txtan1, Qt::Key_Tab);
    QVERIFY(an.txtan2->hasFocus());
    // With two boxes visible the round is first, second, first; the hidden third one is passed
    // over.
    QTest::keyClick(an.txtan2, Qt::Key_Tab);
    QVERIFY(an.txtan1->hasFocus());

    QTest::keyClicks(an.txtan2, "dog");
    QTest::keyClicks(an.txtan3, "owl");
    QVERIFY(an.imgnext2->isVisible());
    QWidget *visited = an.txtan1;
    QWidgetList order;
    // Four steps from the first box make one full round of three and one step more, so the wrap
    // from the third box to the first is covered. Each Tab is sent to the widget that the previous
    // one focused.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(visited, Qt::Key_Tab);
        visited = QApplication::focusWidget();
        order << visited;
    }
    QCOMPARE(order, (QWidgetList{an.txtan2, an.txtan3, an.txtan1, an.txtan2}));
}

void WalkThrough::questionsNameTheAnimals_data()
{
    QTest::addColumn<QString>("animal");
    QTest::addColumn<QString>("question");
    QTest::newRow("cat") << "cat" << "Why is the cat your most favourite animal?";
    // The animal goes in between "the " and " your" untouched. Its two leading spaces make three
    // before "big", and its trailing one makes two after "cat".
    QTest::newRow("spaces kept") << "  big cat " << "Why is the   big cat  your most favourite animal?";
    // The label must stay in plain text format, or the tags would turn into bold type and vanish
    // from the question.
    QTest::newRow("markup shown as typed") << "<b>cat</b>" << "Why is the <b>cat</b> your most favourite animal?";
}

void WalkThrough::questionsNameTheAnimals()
{
    QFETCH(QString, animal);
    QFETCH(QString, question);
    Run run;
    run.reachReasons(animal, "dog", "owl");
    frmanrea &rea = run.reasons();
    QCOMPARE(run.shown(), QStringList{"frmanrea"});
    QCOMPARE(rea.pos(), centredPosition(rea));
    QCOMPARE(readable(rea.lblanrea1->text()), question);
    QCOMPARE(rea.lblanrea1->textFormat(), Qt::PlainText);
    QVERIFY(rea.txtanrea1->hasFocus());
    QVERIFY(!rea.txtanrea2->isVisible());
    QVERIFY(!rea.imgnext3->isVisible());
}

void WalkThrough::laterQuestionsFollowTheAnswerAbove()
{
    Run run;
    run.reachReasons("x", "dog", "owl");
    frmanrea &rea = run.reasons();
    frmAn &an = run.animals();
    // The second question stays empty until something is typed into the first reason box.
    QCOMPARE(readable(rea.lblanrea2->text()), "");

    // An animal emptied after it revealed the next box leaves two spaces.
    an.txtan1->clear();
    an.txtan2->setText("wolf");
    // Editing an animal does not reach a question already on show: the first keeps the "x" it was
    // given when the window opened.
    QCOMPARE(readable(rea.lblanrea1->text()), "Why is the x your most favourite animal?");
    QTest::keyClick(rea.txtanrea1, Qt::Key_A);
    // This question is written when the box above it is typed in and reads the animal at that
    // moment, so it names "wolf" and not the "dog" entered at first.
    QCOMPARE(readable(rea.lblanrea2->text()), "Why is the wolf your second favourite animal?");
    QVERIFY(rea.txtanrea2->isVisible());
    QVERIFY(!rea.txtanrea3->isVisible());
    QTest::keyClick(rea.txtanrea2, Qt::Key_B);
    QCOMPARE(readable(rea.lblanrea3->text()), "Why is the owl your third favourite animal?");
    QVERIFY(!rea.imgnext3->isVisible());
    QTest::keyClick(rea.txtanrea3, Qt::Key_C);
    QVERIFY(rea.imgnext3->isVisible());

    Run::click(rea.imgback1);
    // The sign can still be clicked although the first animal is empty, because clearing a box
    // does not hide it again. Moving on rewrites the first question, now without a name.
    Run::click(an.imgnext2);
    QCOMPARE(readable(rea.lblanrea1->text()), "Why is the  your most favourite animal?");
}

void WalkThrough::reasonBoxesTakeEnterAndPassOnTab()
{
    Run run;
    run.reachReasons("cat", "dog", "owl");
    frmanrea &rea = run.reasons();
    QTest::keyClicks(rea.txtanrea1, "soft");
    // In a box of several lines Enter is part of the answer; it must not press a sign or leave the
    // window.
    QTest::keyClick(rea.txtanrea1, Qt::Key_Return);
    QTest::keyClicks(rea.txtanrea1, "warm");
    QCOMPARE(rea.txtanrea1->toPlainText(), "soft\nwarm");
    QCOMPARE(run.shown(), QStringList{"frmanrea"});
    QTest::keyClick(rea.txtanrea1, Qt::Key_Tab);
    QVERIFY(rea.txtanrea2->hasFocus());
    // The text is compared again after Tab, since a multi-line box could have taken it as a
    // character.
    QCOMPARE(rea.txtanrea1->toPlainText(), "soft\nwarm");
}

void WalkThrough::backReturnsToTheAnimalsWithEverythingSelected()
{
    Run run;
    run.reachReasons("cat", "dog", "owl");
    frmanrea &rea = run.reasons();
    QTest::keyClicks(rea.txtanrea1, "fluffy");
    Run::click(rea.imgback1);

    frmAn &an = run.animals();
    // Back does not hide the reasons window. Both are on show, and the next line checks which of
    // them is active.
    QCOMPARE(run.shown(), (QStringList{"frmAn", "frmanrea"}));
    QCOMPARE(QApplication::activeWindow(), &an);
    QCOMPARE(an.pos(), centredPosition(an));
    QVERIFY(an.txtan1->hasFocus());
    // Every box must be selected, not just the focused one, so that typing after a Tab replaces
    // the old animal as well.
    for (QLineEdit *box : {an.txtan1, an.txtan2, an.txtan3})
        QCOMPARE(box->selectedText(), box->text());
    QTest::keyClicks(an.txtan1, "lynx");
    QCOMPARE(an.txtan1->text(), "lynx");
    QTest::keyClick(an.txtan1, Qt::Key_Tab);
    QTest::keyClicks(an.txtan2, "hare");
    QCOMPARE(an.txtan2->text(), "hare");

    Run::click(an.imgnext2);
    // Going forward hides the animals window, unlike going back, which leaves the reasons window
    // open.
    QCOMPARE(run.shown(), QStringList{"frmanrea"});
    QCOMPARE(readable(rea.lblanrea1->text()), "Why is the lynx your most favourite animal?");
    QCOMPARE(readable(rea.lblanrea2->text()), "Why is the hare your second favourite animal?");
    QCOMPARE(readable(rea.lblanrea3->text()), "Why is the owl your third favourite animal?");
    QVERIFY(rea.txtanrea2->isVisible());
    // Before going back only the first reason had been typed, which does not reveal the third box.
    // Returning with all animals filled in shows it anyway, with its question.
    QVERIFY(rea.txtanrea3->isVisible());
    QVERIFY(rea.txtanrea1->hasFocus());
    // The old reason comes back selected, so "sly" below replaces "fluffy" and is not added to it.
    QCOMPARE(rea.txtanrea1->textCursor().selectedText(), "fluffy");
    QTest::keyClicks(rea.txtanrea1, "sly");
    QCOMPARE(rea.txtanrea1->toPlainText(), "sly");
}

void WalkThrough::afterBackEveryActivationRefreshesTheReasons()
{
    Run run;
    run.reachReasons("cat", "dog", "owl");
    frmanrea &rea = run.reasons();
    frmAn &an = run.animals();

    QTest::keyClicks(rea.txtanrea1, "r1");
    QTest::keyClicks(rea.txtanrea2, "r2");
    Run::click(rea.imgback1);
    // Two rounds with different animals show that the refresh happens at each activation and not
    // just at the first one after going back.
    for (const char *animal : {"ant", "bee"}) {
        // The text changes while the reasons window is inactive; the question can pick it up only
        // through the activation that follows.
        an.txtan3->setText(animal);
        activate(rea);
        QCOMPARE(QApplication::activeWindow(), &rea);
        QCOMPARE(readable(rea.lblanrea3->text()), QString("Why is the %1 your third favourite animal?").arg(animal));
        QVERIFY(rea.txtanrea3->isVisible());
        QVERIFY(rea.txtanrea1->hasFocus());
        QCOMPARE(rea.txtanrea2->textCursor().selectedText(), "r2");
        // The animals window has to become active in between, or the next round would activate a
        // window that is active already and nothing would run.
        activate(an);
        QVERIFY(an.txtan1->hasFocus());
        // Moving the cursor to the end drops the selection. Without this, the next round could
        // pass on the selection left by this one.
        rea.txtanrea2->moveCursor(QTextCursor::End);
    }
}

void WalkThrough::aLateActivationKeepsTheAnimalsSelected_data()
{
    // An event list records the keys without sending them; the test replays them on the first box
    // once the window exists.
    QTest::addColumn<QTestEventList>("select");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("animal");

    // The empty list sends no key, so the selection made by the back sign stays as it is.
    QTest::newRow("the whole animal, as the back sign selects it")
            << QTestEventList() << "lion" << "lion";
    // End followed by Shift+Left twice selects "at" in "cat". Typing "ow" over it gives "cow",
    // which can come out only if the partial selection survives.
    QTestEventList lastTwo;
    lastTwo.addKeyClick(Qt::Key_End);
    lastTwo.addKeyClick(Qt::Key_Left, Qt::ShiftModifier);
    lastTwo.addKeyClick(Qt::Key_Left, Qt::ShiftModifier);
    QTest::newRow("part of it, selected by the user") << lastTwo << "ow" << "cow";
}

void WalkThrough::aLateActivationKeepsTheAnimalsSelected()
{
    QFETCH(QTestEventList, select);
    QFETCH(QString, typed);
    QFETCH(QString, animal);
    Run run;
    run.reachReasons("cat", "dog", "owl");
    frmanrea &rea = run.reasons();
    frmAn &an = run.animals();
    Run::click(rea.imgback1);
    select.simulate(an.txtan1);
    // Read after the replay, this is what the user would lose if a second activation selected the
    // box anew: "cat" in the first row, "at" in the second.
    const QString selected = an.txtan1->selectedText();

    // On a busy desktop the window manager's activation of the window that
    // was clicked arrives after the animals window's, and then the animals
    // window is activated once more.
    activate(rea);
    QVERIFY(rea.txtanrea1->hasFocus());
    activate(an);
    QVERIFY(an.txtan1->hasFocus());
    QCOMPARE(an.txtan1->selectedText(), selected);
    QCOMPARE(an.txtan2->selectedText(), "dog");
    QTest::keyClicks(an.txtan1, typed);
    QCOMPARE(an.txtan1->text(), animal);
    // The second box is tried as well, for its selection must still be whole when Tab reaches it:
    // "elk" replaces "dog".
    QTest::keyClick(an.txtan1, Qt::Key_Tab);
    QTest::keyClicks(an.txtan2, "elk");
    QCOMPARE(an.txtan2->text(), "elk");
}

void WalkThrough::returningFromAnotherProgramRunsNoActivation()
{
    Run run;
    run.reachReasons("cat", "dog", "owl");
    frmanrea &rea = run.reasons();
    frmAn &an = run.animals();
    QTest::keyClicks(rea.txtanrea1, "r1");
    Run::click(rea.imgback1);
    an.txtan1->setText("puma");

    // The user leaves for another program and comes back on the reasons window.
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    activate(rea);
    QCOMPARE(QApplication::activeWindow(), &rea);
    // The animal is "puma" by now, yet the question still says "cat": this activation came from
    // outside and refreshed nothing.
    QCOMPARE(readable(rea.lblanrea1->text()), "Why is the cat your most favourite animal?");

    // Moving between the program's own windows counts again afterwards, so this round trip brings
    // the question up to date.
    activate(an);
    activate(rea);
    QCOMPARE(readable(rea.lblanrea1->text()), "Why is the puma your most favourite animal?");
}

void WalkThrough::profileReadsTheAnswersBack()
{
    Run run;
    run.reachReasons("cat", "<i>dog</i>", "owl");
    frmanrea &rea = run.reasons();
    QTest::keyClicks(rea.txtanrea1, "soft");
    QTest::keyClick(rea.txtanrea1, Qt::Key_Return);
    QTest::keyClicks(rea.txtanrea1, "and warm");
    QTest::keyClicks(rea.txtanrea2, "x");
    QTest::keyClicks(rea.txtanrea3, "wise");
    // The second box had to be filled first to reveal the third. Emptied now, it tests a missing
    // reason, and the sign to the profile stays usable.
    rea.txtanrea2->clear();
    Run::click(rea.imgnext3);

    frmProfile &profile = run.profile();
    QCOMPARE(run.shown(), QStringList{"frmProfile"});
    QCOMPARE(profile.pos(), centredPosition(profile));
    QCOMPARE(profile.lbltitle->text(),
             "In-depth analysis of your personality has revealed the following...");
    // Each heading is followed by a line break and the reason, and three line breaks separate the
    // parts. The empty second reason adds no text, so its heading is followed by four line breaks
    // in a row.
    QCOMPARE(readable(profile.lblprofile->text()),
             "Your favourite animal, cat, is how you see yourself:  \n"
             "soft\nand warm\n\n\n"
             "Your second favourite animal, <i>dog</i>, is how you wish others to see you:  \n"
             "\n\n\n"
             "Your third favourite animal, owl, is how you really are:  \n"
             "wise");
    QCOMPARE(profile.lblprofile->textFormat(), Qt::PlainText);
}

void WalkThrough::profileKeepsItsWidthAndGrowsDownwards_data()
{
    QTest::addColumn<QString>("animal");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("pastTheWindow");
    QTest::newRow("short") << "cat" << "soft" << false;
    QTest::newRow("many lines") << "cat" << "soft\nand\nwarm\n\n\nand mine" << false;
    // 240 letters without a space offer no place to wrap between words; the label must keep its
    // width all the same.
    QTest::newRow("one word wider than the profile")
            << "cat" << QString("purr").repeated(60) << false;
    QTest::newRow("taller than the window")
            << "cat" << QString("because it is graceful and quiet ").repeated(60) << true;
}

void WalkThrough::profileKeepsItsWidthAndGrowsDownwards()
{
    QFETCH(QString, animal);
    QFETCH(QString, reason);
    QFETCH(bool, pastTheWindow);
    Run run;
    // The animal under test goes third, so its long reason ends the profile and nothing after it
    // affects the height.
    run.reachReasons("owl", "dog", animal);
    QTest::keyClicks(run.reasons().txtanrea1, "short");
    QTest::keyClicks(run.reasons().txtanrea2, "short");
    const QStringList lines = reason.split('\n');
    for (const QString &line : lines) {
        // Enter is typed before every line but the first. The test compares addresses, not text,
        // because lines can be equal: "many lines" splits into six, two of them empty, and needs
        // five Enters.
        if (&line != &lines.first())
            QTest::keyClick(run.reasons().txtanrea3, Qt::Key_Return);
        QTest::keyClicks(run.reasons().txtanrea3, line);
    }
    // Makes sure that the typing rebuilt the reason exactly, before the profile's layout is judged
    // by it.
    QCOMPARE(run.reasons().txtanrea3->toPlainText(), reason);
    Run::click(run.reasons().imgnext3);
    frmProfile &profile = run.profile();
    QLabel *label = profile.lblprofile;
    QCOMPARE(label->x(), 42);
    QCOMPARE(label->width(), 554);
    // Wrapped within its width, exactly as high as its text; what runs past
    // the window is cut at its edge.
    QCOMPARE(label->height(), label->heightForWidth(554));
    QCOMPARE(label->height() > profile.height(), pastTheWindow);
    // The window keeps its size in every row, even where the text is taller than it.
    QCOMPARE(profile.size(), QSize(642, 481));
    QVERIFY(profile.imgstop->isVisible());
}

QTEST_MAIN(WalkThrough)
#include "tst_walkthrough.moc"
