// SPDX-License-Identifier: GPL-3.0-or-later
// Mindprint in Arabic and Hebrew: every window is the mirror of its English
// design, its texts start at the right, the back arrow points the other way,
// Tab follows the reading, Qt's own dialogs read right to left too, and every
// letter comes from a face that has it.

#include "app/languages.h"
#include "testkit.h"
#include "widgets/catalogue.h"
#include "widgets/typography.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGlyphRun>
#include <QMenu>
#include <QMenuBar>
#include <QRawFont>
#include <QScrollBar>
#include <QTextLayout>

namespace {

// English words are typed in the mirrored windows too, so Latin text stands in right-to-left
// boxes. The two lists go together by index: reasons[0] is typed for animals[0].
const QStringList animals{"cheetah", "dolphin", "owl"};
const QStringList reasons{"Fast and graceful.", "Clever and playful.", "Sees in the dark."};

// Takes the quiz as far as the window and looks at it there, with every
// control it can show shown.
void lookAt(Run &run, const QString &window, const std::function<void(Form &)> &look)
{
    // From here on Timer3 cannot fire while the quiz is being clicked through or looked at.
    run.welcome().Timer3->stop();
    if (window == QLatin1String("frmwelcome"))
        return look(run.welcome());
    if (window == QLatin1String("frmabout")) {
        // The callback has to close About itself. A failed check inside look returns from look
        // alone, so the click on imgdoneabout is still reached.
        QVERIFY(openAbout(run, [&](frmabout &about) {
            look(about);
            Run::click(about.imgdoneabout);
        }));
        return;
    }
    // frmAn is looked at after going on to the reasons and back again, so its three animals have
    // already been given by then.
    run.reachReasons(animals[0], animals[1], animals[2]);
    if (window == QLatin1String("frmAn")) {
        run.reasons().imgback1->press();
        Run::settle();
        return look(run.animals());
    }
    // The reasons are typed even when frmanrea itself is the goal, because rows such as
    // frmanrea/imgnext3 demand that the control be visible.
    QTest::keyClicks(run.reasons().txtanrea1, reasons[0]);
    QTest::keyClicks(run.reasons().txtanrea2, reasons[1]);
    QTest::keyClicks(run.reasons().txtanrea3, reasons[2]);
    if (window == QLatin1String("frmanrea"))
        return look(run.reasons());
    // frmProfile is not named here: each name not matched above ends at the profile.
    Run::click(run.reasons().imgnext3);
    look(run.profile());
}

// Only direct children of the design area are found, so the geometry() of the result is in that
// area's coordinates and can be measured against its width. Returns null, with a warning, if there
// is no such control; callers check for that.
QWidget *control(Form &window, const QString &name)
{
    auto *found = window.designArea()->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    if (!found)
        qWarning("no control %s on %s", qPrintable(name), qPrintable(window.objectName()));
    return found;
}

// The name is what QLocale is built from, and the direction is what the windows are expected to
// take under it.
struct Language {
    const char *name;
    Qt::LayoutDirection direction;
};
// The left-to-right entry has to stay first: the geometry test records the English window's
// position in that round and compares the later rounds with it.
const QList<Language> bothDirections{
        {"C", Qt::LeftToRight}, {"ar", Qt::RightToLeft}, {"he", Qt::RightToLeft}};

// The columns of a control, as its window draws it, that show white letters.
std::pair<int, int> whiteColumns(QWidget *window, QWidget *control)
{
    // The window is grabbed rather than the control, so that what lies behind the letters is in
    // the picture as well. Columns count from the control's left edge.
    const QImage drawn = window->grab(control->geometry()).toImage();
    // These starting values are what comes back when no pixel is lighter than 200: for a picture
    // 400 wide, {400, -1}. A left greater than right therefore means that no white was found.
    int left = drawn.width(), right = -1;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (qGray(drawn.pixel(x, y)) > 200) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

// Unlike control(), this searches at every depth. The labels still belong to the window, so the
// list is usable only as long as the Run that holds the window.
QList<QLabel *> labelsOf(Form &window)
{
    return window.findChildren<QLabel *>();
}

// The face each script of Mindprint's texts is to come from; marks common
// to several scripts come from whichever face has them.
QString faceFor(QChar::Script script, const QString &language)
{
    // Arabic and Hebrew letters get their face by the language, not by the script: under "ar" both
    // are expected in Amiri. The empty name for other scripts is contained in every family name,
    // so the caller's comparison then accepts any face.
    switch (script) {
    case QChar::Script_Latin:
        return QStringLiteral("Garamond");
    case QChar::Script_Arabic:
    case QChar::Script_Hebrew:
        return language == QLatin1String("ar") ? QStringLiteral("Amiri")
                                               : QStringLiteral("Frank Ruehl CLM");
    default:
        return {};
    }
}

} // namespace

// Checks the windows under right-to-left languages, often beside the English ones. A test installs
// a language first and creates its Run afterwards, so the windows are built with that language in
// force; lookAt() then takes the quiz to the wanted window and hands it to the test's own checks.
// Those checks mostly run in lambdas, where a failed QVERIFY leaves just the lambda, so loops that
// must stop ask currentTestFailed(). The language is shared by the whole process, and cleanup()
// sets it back.
class Mirrored : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this after each test function and after each data row, failed ones included.
    void cleanup()
    {
        // Without this the last language of one test would still be installed when the next one
        // starts.
        languages::install(QLocale::c());
        // No dialog may have come up unannounced, and no answer prepared with answerNext() may be
        // left waiting for a dialog that never came.
        QCOMPARE(dialogs::unexpected(), 0);
        QCOMPARE(dialogs::pending(), 0);
    }

    // QtTest pairs a slot with the one of the same name ending in _data and runs it once for each
    // row.
    void everyControlStandsItsDesignDistanceFromTheReadingEdge_data();
    void everyControlStandsItsDesignDistanceFromTheReadingEdge();
    void resizedWelcomeKeepsItsControlsByTheReadingEdge();
    void textsStartAtTheReadingEdge();
    void theMenuRunsTheReadingWay();
    void onlyTheBackArrowTurns_data();
    void onlyTheBackArrowTurns();
    void tabFollowsTheReading_data();
    void tabFollowsTheReading();
    void qtsFileDialogSpeaksHebrewRightToLeft();
    void everyLetterComesFromAFaceThatHasIt_data();
    void everyLetterComesFromAFaceThatHasIt();
};

void Mirrored::everyControlStandsItsDesignDistanceFromTheReadingEdge_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("design");
    // Left, top, width and height in twips, as in the English design, so one row serves all three
    // languages. Small unevenness is part of the data: txtanrea3 starts at 315 where the two boxes
    // above it start at 300.
    const QList<std::tuple<const char *, const char *, QRect>> places{
            {"frmwelcome", "lblgreeting", {225, -15, 6825, 990}},
            {"frmwelcome", "imgpsych", {225, 1275, 525, 570}},
            {"frmwelcome", "imgnext1", {2310, 1350, 870, 675}},
            {"frmwelcome", "imgcancel1", {3945, 1365, 870, 675}},
            {"frmAn", "lblan", {105, 120, 6015, 285}},
            {"frmAn", "txtan1", {1500, 735, 3000, 495}},
            {"frmAn", "txtan2", {1500, 1335, 3000, 495}},
            {"frmAn", "txtan3", {1500, 1950, 3000, 495}},
            {"frmAn", "imgnext2", {5070, 795, 840, 720}},
            {"frmAn", "imgcancel2", {5070, 1650, 840, 720}},
            {"frmanrea", "lblanrea1", {345, 375, 6100, 270}},
            {"frmanrea", "txtanrea1", {300, 960, 6200, 1000}},
            {"frmanrea", "lblanrea2", {345, 2040, 6100, 270}},
            {"frmanrea", "txtanrea2", {300, 2580, 6200, 1000}},
            {"frmanrea", "lblanrea3", {345, 3720, 6100, 270}},
            {"frmanrea", "txtanrea3", {315, 4230, 6200, 1000}},
            {"frmanrea", "imgback1", {1740, 5535, 840, 720}},
            {"frmanrea", "imgnext3", {2900, 5535, 840, 720}},
            {"frmanrea", "imgcancel3", {4065, 5535, 840, 720}},
            {"frmProfile", "lbltitle", {1590, 135, 6135, 750}},
            {"frmProfile", "lblprofile", {630, 1365, 8310, 270}},
            {"frmProfile", "imgstop", {4335, 6180, 720, 840}},
            {"frmabout", "imgicon", {195, 465, 405, 435}},
            {"frmabout", "imgicon2", {420, 675, 360, 420}},
            {"frmabout", "imgicon3", {150, 765, 375, 405}},
            {"frmabout", "lblabout", {930, 120, 3495, 2220}},
            {"frmabout", "imgdoneabout", {2055, 2445, 495, 435}},
    };
    // The tag, such as frmAn/txtan1, names the row in the results and can pick it out on the
    // command line.
    for (const auto &[window, name, design] : places)
        QTest::addRow("%s/%s", window, name) << window << name << design;
}

void Mirrored::everyControlStandsItsDesignDistanceFromTheReadingEdge()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QRect, design);
    const QRect designed = twips(design.x(), design.y(), design.width(), design.height());
    // Lives outside the loop because it is set in the English round and read in the Arabic and
    // Hebrew ones.
    QPoint englishWindow;
    for (const Language &language : bothDirections) {
        languages::install(QLocale(language.name));
        Run run;
        lookAt(run, window, [&](Form &form) {
            QWidget *area = form.designArea();
            QWidget *shown = control(form, name);
            QVERIFY(shown);
            // isVisible() is true only if the parents are shown too, so the window itself must be
            // open at this point.
            QVERIFY2(shown->isVisible(), language.name);
            QCOMPARE(area->layoutDirection(), language.direction);
            // QRect::right() is left + width - 1, hence the 1 taken off below. In an area 400
            // wide, a control 100 wide designed at 15 is mirrored to 285..384, and 400 - 1 - 384
            // gives 15 again.
            const QRect at = shown->geometry();
            // Left to right, the design's distance from the left edge;
            // right to left, the same distance from the right edge.
            const int fromReadingEdge = language.direction == Qt::LeftToRight
                    ? at.left()
                    : area->width() - 1 - at.right();
            // Only the horizontal place depends on the direction; top and width must equal the
            // design in every language.
            QVERIFY2(fromReadingEdge == designed.left() && at.top() == designed.top()
                             && at.width() == designed.width(),
                     qPrintable(QStringLiteral("%1: at %2,%3 %4 wide in %5, design %6,%7 %8 wide")
                                        .arg(language.name)
                                        .arg(at.x()).arg(at.y()).arg(at.width()).arg(area->width())
                                        .arg(designed.x()).arg(designed.y()).arg(designed.width())));
            // Labels may grow downwards to hold a taller face; nothing shrinks.
            if (qobject_cast<QLabel *>(shown))
                QVERIFY(at.height() >= designed.height());
            else
                QCOMPARE(at.height(), designed.height());
            // The window itself opens where the English one does: centred.
            if (language.direction == Qt::LeftToRight)
                englishWindow = form.pos();
            else if (form.size() == form.minimumSize() && form.size() == form.maximumSize())
                QCOMPARE(form.pos(), englishWindow);
        });
    }
}

void Mirrored::resizedWelcomeKeepsItsControlsByTheReadingEdge()
{
    // Resizing moves nothing in English; in Arabic the controls keep their
    // distance from the right edge, which moves.
    for (const Language &language : bothDirections) {
        languages::install(QLocale(language.name));
        Run run;
        frmwelcome &welcome = run.welcome();
        welcome.Timer3->stop();
        // Taken before the resize, since the move is judged against where the arrow stood in this
        // language, not against the design.
        const int before = welcome.imgnext1->x();
        welcome.resize(welcome.width() + 90, welcome.height());
        // The controls are measured only once the background has caught up with the window's new
        // width, which may take a few turns of the event loop.
        QTRY_COMPARE_WITH_TIMEOUT(welcome.background->width(), welcome.width(), 10000);
        // A fixed distance from a right edge that moves by 90 means that x itself grows by 90;
        // measured from the left it stays as it was.
        QCOMPARE(welcome.imgnext1->x(), before + (language.direction == Qt::RightToLeft ? 90 : 0));
        const QRect picture = welcome.imgpsych->geometry();
        // 225 is the design's left for imgpsych, so the picture must stand at its design distance
        // after the resize, not merely have moved by the right amount.
        QCOMPARE(language.direction == Qt::RightToLeft ? welcome.background->width() - 1 - picture.right()
                                                       : picture.left(),
                 twips(225));
    }
}

void Mirrored::textsStartAtTheReadingEdge()
{
    for (const Language &language : bothDirections) {
        languages::install(QLocale(language.name));
        Run run;
        lookAt(run, "frmanrea", [&](Form &) {
            frmanrea &window = run.reasons();
            // The question stands against the edge the window reads from.
            const auto [left, right] = whiteColumns(&window, window.lblanrea1);
            QVERIFY2(left <= right, language.name);
            // The text must touch one edge and also stop more than 20 columns short of the other,
            // or a line filling the label would pass in both directions. The bounds mirror each
            // other: in a label 100 wide, left < 4 allows columns 0 to 3 and right > 95 allows 96
            // to 99.
            if (language.direction == Qt::LeftToRight)
                QVERIFY2(left < 4 && right < window.lblanrea1->width() - 20, language.name);
            else
                QVERIFY2(right > window.lblanrea1->width() - 5 && left > 20,
                         qPrintable(QStringLiteral("%1: %2..%3 of %4").arg(language.name)
                                            .arg(left).arg(right).arg(window.lblanrea1->width())));
            // An empty box takes its first letter at that edge, with its
            // scroll bar at the other one.
            window.txtanrea2->clear();
            // cursorRect() is in the viewport's coordinates, so it is compared with the viewport's
            // width and not with that of the box, which also holds the scroll bar.
            const QRect cursor = window.txtanrea2->cursorRect();
            const int viewport = window.txtanrea2->viewport()->width();
            QScrollBar *scrollBar = window.txtanrea2->verticalScrollBar();
            // Mapped to the box because the bar's own position is relative to its direct parent,
            // which need not be the box.
            const QRect bar(scrollBar->mapTo(window.txtanrea2, QPoint(0, 0)), scrollBar->size());
            if (language.direction == Qt::LeftToRight) {
                QVERIFY2(cursor.left() < 10, language.name);
                QVERIFY(bar.left() > window.txtanrea2->width() / 2);
            } else {
                QVERIFY2(cursor.right() > viewport - 10,
                         qPrintable(QStringLiteral("%1: cursor at %2 of %3").arg(language.name)
                                            .arg(cursor.x()).arg(viewport)));
                QVERIFY(bar.right() < window.txtanrea2->width() / 2);
            }
        });
    }
}

void Mirrored::theMenuRunsTheReadingWay()
{
    for (const Language &language : bothDirections) {
        languages::install(QLocale(language.name));
        Run run;
        frmwelcome &welcome = run.welcome();
        welcome.Timer3->stop();
        QApplication::setActiveWindow(&welcome);
        // In the menu bar's coordinates; it is mapped to the screen further down.
        const QRect title = welcome.menuBar->actionGeometry(welcome.mnuMenu->menuAction());
        const bool atRight = title.left() > welcome.menuBar->width() / 2;
        QCOMPARE(atRight, language.direction == Qt::RightToLeft);
        // Opened, the menu hangs from its title's reading edge.
        welcome.menuBar->setActiveAction(welcome.mnuMenu->menuAction());
        // The popup is a window of its own, so its geometry is read only after it is visible.
        QVERIFY(QTest::qWaitFor([&] { return welcome.mnuMenu->isVisible(); }, 10000));
        // A menu's geometry is in screen coordinates, so the title's must be too before their
        // edges can be compared.
        const QRect globalTitle(welcome.menuBar->mapToGlobal(title.topLeft()), title.size());
        const QRect menu = welcome.mnuMenu->geometry();
        if (language.direction == Qt::LeftToRight)
            QVERIFY(qAbs(menu.left() - globalTitle.left()) <= 2);
        else
            QVERIFY2(qAbs(menu.right() - globalTitle.right()) <= 2,
                     qPrintable(QStringLiteral("menu %1..%2, title %3..%4").arg(menu.left())
                                        .arg(menu.right()).arg(globalTitle.left()).arg(globalTitle.right())));
        QCOMPARE(welcome.mnuMenu->layoutDirection(), language.direction);
        // Closed before the Run goes and the next language is installed.
        welcome.mnuMenu->close();
    }
}

void Mirrored::onlyTheBackArrowTurns_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("art");
    QTest::addColumn<bool>("turns");
    // LeftArrow appears on two windows, and both copies must turn. The rows ending in false guard
    // against turning every picture along with the layout.
    QTest::newRow("back to the animals") << "frmanrea" << "imgback1" << int(Art::LeftArrow) << true;
    QTest::newRow("closing About") << "frmabout" << "imgdoneabout" << int(Art::LeftArrow) << true;
    QTest::newRow("walk") << "frmanrea" << "imgnext3" << int(Art::Walk) << false;
    QTest::newRow("don't walk") << "frmanrea" << "imgcancel3" << int(Art::DontWalk) << false;
    QTest::newRow("writing hand") << "frmwelcome" << "imgpsych" << int(Art::WritingHand) << false;
    QTest::newRow("stop") << "frmProfile" << "imgstop" << int(Art::Stop) << false;
    QTest::newRow("floppy disks") << "frmabout" << "imgicon3" << int(Art::FloppyDisks) << false;
}

void Mirrored::onlyTheBackArrowTurns()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(int, art);
    QFETCH(bool, turns);
    // The catalogue's picture, as it is before any turning, is the measure for what the windows
    // show.
    const QImage drawn = catalogue::picture(Art(art)).toImage();
    const QImage turned = drawn.mirrored(true, false);
    // If the picture equalled its mirror image, turned and unturned could not be told apart and
    // the row would prove nothing.
    QVERIFY2(turned != drawn, "a picture that reads the same both ways shows nothing here");
    for (const Language &language : bothDirections) {
        languages::install(QLocale(language.name));
        Run run;
        lookAt(run, window, [&](Form &form) {
            auto *picture = qobject_cast<Picture *>(control(form, name));
            QVERIFY(picture);
            const bool shownTurned = picture->pixmap().toImage() == turned;
            // The picture must be exactly one of the two. Without this, a wrong picture would
            // count as "not turned" and pass the next check in each row that expects false.
            QVERIFY2(shownTurned || picture->pixmap().toImage() == drawn, language.name);
            // For imgback1 this expects the turned picture under "ar" and "he" and the plain one
            // under "C"; for imgnext3 it expects the plain one in all three.
            QCOMPARE(shownTurned, turns && language.direction == Qt::RightToLeft);
        });
    }
}

void Mirrored::tabFollowsTheReading_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Arabic") << "ar";
    QTest::newRow("Hebrew") << "he";
}

void Mirrored::tabFollowsTheReading()
{
    // Line by line from the top, each line from the reading edge, and round.
    QFETCH(QString, language);
    languages::install(QLocale(language));
    for (const QString window : {"frmAn", "frmanrea"}) {
        Run run;
        lookAt(run, window, [&](Form &form) {
            // QApplication::focusWidget() gives a widget only while one of the program's windows
            // is active, and the Tab keys below are sent to that widget.
            QApplication::setActiveWindow(&form);
            QWidget *first = form.focusWidget();
            QVERIFY(first);
            QList<QWidget *> visited{first};
            // Three Tabs must lead back to the start, so visited holds four entries with the first
            // and the last the same.
            for (int i = 0; i < 3; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                visited << QApplication::focusWidget();
            }
            QCOMPARE(visited.last(), first);
            // Stops before the last entry, since the step back to the first widget goes up the
            // window and would fail the check.
            for (int i = 1; i < visited.size() - 1; ++i) {
                const QRect before = visited.at(i - 1)->geometry(), now = visited.at(i)->geometry();
                const bool nextLine = now.top() >= before.bottom();
                // Both widgets share a line when the new one starts above the bottom of the old.
                // Reading from the right, further along then means lying wholly to the left of it.
                const bool furtherAlong = now.top() < before.bottom() && now.right() < before.left();
                QVERIFY2(nextLine || furtherAlong, qPrintable(visited.at(i)->objectName()));
            }
            // The second stop must be the second box, whose name ends in 2: txtan2 on frmAn,
            // txtanrea2 on frmanrea.
            QCOMPARE(visited.at(1)->objectName().right(1), QStringLiteral("2"));
        });
        // A failure above has left only the lambda; this keeps the second window from being tried
        // after it.
        if (QTest::currentTestFailed())
            return;
    }
}

void Mirrored::qtsFileDialogSpeaksHebrewRightToLeft()
{
    languages::install(QLocale(QLocale::Hebrew));
    Run run;
    frmwelcome &welcome = run.welcome();
    welcome.Timer3->stop();
    bool looked = false;
    const QRegularExpression hebrew(QStringLiteral("\\p{Hebrew}"));
    // Prepared before the click that opens the dialog, since the answer is given from inside the
    // dialog's run.
    dialogs::answerNext([&](QDialog &dialog) {
        looked = true;
        auto &files = static_cast<QFileDialog &>(dialog);
        // QVERIFY and QCOMPARE return without a value, which a lambda returning int cannot do. The
        // inner lambda takes those returns, so the dialog still gets its Rejected and closes even
        // after a failed check.
        [&] {
            QCOMPARE(files.layoutDirection(), Qt::RightToLeft);
            QVERIFY(files.windowTitle().contains(hebrew));
            auto *types = files.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            QVERIFY(types);
            QCOMPARE(readable(types->itemText(0)), QStringLiteral("תמונות (*.bmp;*.ico)"));
            // Qt's own words come from Qt's Hebrew, but for those that this
            // Qt's catalogue has no Hebrew for.
            auto *name = files.findChild<QLabel *>(QStringLiteral("fileNameLabel"));
            QVERIFY(name);
            QVERIFY2(name->text().contains(hebrew), qPrintable(name->text()));
            for (const char *other : {"lookInLabel", "fileTypeLabel"}) {
                auto *label = files.findChild<QLabel *>(QLatin1String(other));
                QVERIFY2(label, other);
                const QString text = label->text();
                // translate() gives back its source text when the catalogue has no entry. An
                // English label therefore passes only if Qt has no Hebrew for it; one that could
                // have been translated fails.
                QVERIFY2(text.contains(hebrew)
                                 || QCoreApplication::translate("QFileDialog", qPrintable(text)) == text,
                         qPrintable(text));
            }
            for (QAbstractButton *button : files.findChild<QDialogButtonBox *>()->buttons())
                QVERIFY2(button->text().contains(hebrew), qPrintable(button->text()));
        }();
        return int(QDialog::Rejected);
    });
    Run::click(welcome.imgpsych);
    // The dialog may come up after the click has returned, so the test waits until the prepared
    // answer has been used.
    QVERIFY(QTest::qWaitFor([&] { return dialogs::pending() == 0; }, 10000));
    // Shows that the checks in the callback ran at all; without it a callback that was never
    // called would pass unnoticed.
    QVERIFY(looked);
}

void Mirrored::everyLetterComesFromAFaceThatHasIt_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("animal");
    // One animal is in the language's own script and the other two stay English, so two scripts
    // meet in the same quiz.
    QTest::newRow("Arabic") << "ar" << QStringLiteral("فهد");
    QTest::newRow("Hebrew") << "he" << QStringLiteral("ינשוף");
}

void Mirrored::everyLetterComesFromAFaceThatHasIt()
{
    // Garamond for Latin letters, the script's book face for the rest, and
    // each letter a glyph of that face; every line inside its label.
    QFETCH(QString, language);
    QFETCH(QString, animal);
    languages::install(QLocale(language));
    Run run;
    run.welcome().Timer3->stop();
    // Only pointers are gathered on the way through the quiz. The texts are read in the loop near
    // the end, when all windows have been filled in.
    QList<QLabel *> labels = labelsOf(run.welcome());
    Run::click(run.welcome().imgnext1);
    type(run.animals().txtan1, animal);
    type(run.animals().txtan2, animals[1]);
    type(run.animals().txtan3, animals[2]);
    Run::click(run.animals().imgnext2);
    labels += labelsOf(run.animals());
    run.reachProfile(reasons[0], reasons[1], reasons[2]);
    labels += labelsOf(run.reasons()) + labelsOf(run.profile());
    QString menuTexts;
    for (QAction *entry : run.welcome().mnuMenu->actions())
        menuTexts += entry->text() + QLatin1Char('\n');
    // Lays the text out afresh in the label's font and width, then checks its height and the face
    // of each letter. A height of 0 means no limit. As a lambda it returns only from itself on
    // failure, so its callers look at currentTestFailed().
    const auto check = [&](const QString &where, const QString &text, const QFont &font,
                           int width, int height) {
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal bottom = 0;
        // Each line gets its width before its height is asked for, and is placed below the ones
        // before it, so bottom ends as the height of the whole text.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, bottom));
            bottom += line.height();
        }
        layout.endLayout();
        // One pixel of excess is allowed after rounding up: in a label 18 high, a text of 18.4
        // becomes 19 and passes, while 19.2 becomes 20 and fails.
        if (height > 0)
            QVERIFY2(qCeil(bottom) <= height + 1,
                     qPrintable(QStringLiteral("%1 is %2 high, its text %3").arg(where).arg(height)
                                        .arg(bottom)));
        // Digits, spaces and punctuation are passed over, as is the line break between the menu's
        // texts.
        for (int i = 0; i < text.size(); ++i) {
            if (!text.at(i).isLetter())
                continue;
            const QString face = faceFor(text.at(i).script(), language);
            // Asks for the glyphs of this one character, so a letter drawn in a substitute face is
            // noticed even in the middle of a word. The name run hides the outer Run within this
            // loop.
            for (const QGlyphRun &run : layout.glyphRuns(i, 1)) {
                QVERIFY2(run.rawFont().familyName().contains(face),
                         qPrintable(QStringLiteral("%1: %2 in %3").arg(where, text.mid(i, 1),
                                                                         run.rawFont().familyName())));
                // Glyph 0 is the one a font shows for a character it lacks.
                for (quint32 glyph : run.glyphIndexes())
                    QVERIFY2(glyph != 0, qPrintable(where + ": " + text.mid(i, 1)));
            }
        }
    };
    for (QLabel *label : labels) {
        // lblprofile is checked for its faces but not for its height.
        const bool fixed = label->objectName() != QLatin1String("lblprofile");
        // A label that does not wrap gets a width no text here reaches, so its text is laid out as
        // one line.
        check(label->objectName(), readable(label->text()), label->font(),
              label->wordWrap() ? label->width() : 100000, fixed ? label->height() : 0);
        if (QTest::currentTestFailed())
            return;
    }
    check("mnuMenu", menuTexts, run.welcome().mnuMenu->font(), 100000, 0);
    if (QTest::currentTestFailed())
        return;
    // About comes last, and its callback must close it. A failed check returns from check alone,
    // so the click still follows.
    QVERIFY(openAbout(run, [&](frmabout &about) {
        check("lblabout", about.lblabout->text(), about.lblabout->font(), about.lblabout->width(),
              about.lblabout->height());
        Run::click(about.imgdoneabout);
    }));
}

// QTEST_MAIN creates the QApplication that the widgets need before the first test runs.
QTEST_MAIN(Mirrored)
#include "tst_mirrored.moc"
