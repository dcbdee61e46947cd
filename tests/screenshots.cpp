// SPDX-License-Identifier: GPL-3.0-or-later
// Renders each of Mindprint's windows in a real window, with the window
// manager's frame, into PNG files for the README and software centres:
//   tests/with-desktop.sh build/tests/mindprint_screenshots docs/screenshots
// gives the English windows and the German welcome window. With a language,
// as in "... docs/screenshots de", every window, the menu, the message boxes
// and Qt's dialogs in that language, each name ending in it, so that a
// translator sees whether the texts fit.

#include "app/languages.h"
#include "testkit.h"

#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

struct Camera {
    QDir folder;
    QString suffix;

    bool save(QWidget &window, const QRect &area, const QString &name) const
    {
        const QPixmap shot = window.screen()->grabWindow(0, area.x(), area.y(), area.width(),
                                                         area.height());
        const QString file = folder.filePath(name + suffix + QStringLiteral(".png"));
        const bool saved = shot.save(file);
        std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(file));
        return saved;
    }

    // Waits until the window manager has framed and painted the window, and,
    // for Mindprint's own windows, placed it in the middle.
    bool shoot(QWidget &window, const QString &name, bool centred = true) const
    {
        const bool settled = QTest::qWaitFor([&] {
            return window.isVisible() && window.frameGeometry().size() != window.geometry().size()
                    && (!centred || window.frameGeometry().topLeft() == centredPosition(window));
        }, 10000);
        QTest::qWait(400);
        return save(window, window.frameGeometry(), name) && settled;
    }

    // A dialog that Mindprint opens, shown for the picture and then answered.
    dialogs::Answer shootDialog(bool &ok, const QString &name, int result = QDialog::Accepted,
                                std::function<void(QDialog &)> act = {}) const
    {
        return [this, &ok, name, result, act](QDialog &dialog) {
            dialog.show();
            ok &= shoot(dialog, name, false);
            dialog.hide();
            if (act)
                act(dialog);
            return result;
        };
    }
};

bool shootWalk(const Camera &camera)
{
    bool ok = true;
    {
        Run run;
        ok &= camera.shoot(run.welcome(), "welcome");
        Run::click(run.welcome().imgnext1);
        frmAn &animals = run.animals();
        QTest::keyClicks(animals.txtan1, "cheetah");
        QTest::keyClicks(animals.txtan2, "dolphin");
        QTest::keyClicks(animals.txtan3, "owl");
        ok &= camera.shoot(animals, "animals");
        Run::click(animals.imgnext2);
        frmanrea &reasons = run.reasons();
        QTest::keyClicks(reasons.txtanrea1, "It is fast, graceful and always knows where it is going.");
        QTest::keyClicks(reasons.txtanrea2, "Clever, playful and friendly to everyone.");
        QTest::keyClicks(reasons.txtanrea3, "It sees in the dark and says little.");
        ok &= camera.shoot(reasons, "reasons");
        Run::click(reasons.imgnext3);
        ok &= camera.shoot(run.profile(), "profile");
    }
    {
        Run run;
        run.welcome().Timer3->stop();
        ok &= openAbout(run, [&](frmabout &about) {
            ok &= camera.shoot(about, "about");
            Run::click(about.imgdoneabout);
        });

        Log log;
        dialogs::answerNext(pressOk(log));
        dialogs::answerNext(pickColor(log, QColor(0, 64, 128)));
        // The colour choice opens once the press has returned.
        QTest::mouseClick(run.welcome().background, Qt::RightButton, {}, QPoint(5, 140));
        Run::settle();
        ok &= log.size() == 2;
        ok &= camera.shoot(run.welcome(), "colour");
    }
    return ok;
}

// What only a translator needs to see: the menu, the messages and Qt's dialogs.
bool shootTheRest(const Camera &camera)
{
    bool ok = true;
    Run run;
    frmwelcome &welcome = run.welcome();
    welcome.Timer3->stop();
    ok &= camera.shoot(welcome, "welcome-start");
    welcome.menuBar->setActiveAction(welcome.mnuMenu->menuAction());
    ok &= QTest::qWaitFor([&] { return welcome.mnuMenu->isVisible(); }, 10000);
    QTest::qWait(400);
    ok &= camera.save(welcome, welcome.frameGeometry().united(welcome.mnuMenu->geometry()), "menu");
    welcome.mnuMenu->hide();

    const auto white = [](QDialog &dialog) {
        static_cast<QColorDialog &>(dialog).setCurrentColor(Qt::white);
    };
    dialogs::answerNext(camera.shootDialog(ok, "easteregg"));
    dialogs::answerNext(camera.shootDialog(ok, "colourdialog", QDialog::Accepted, white));
    dialogs::answerNext(camera.shootDialog(ok, "nowhite"));
    dialogs::answerNext(camera.shootDialog(ok, "colourdialog-again", QDialog::Rejected));
    QTest::mouseClick(welcome.background, Qt::RightButton, {}, QPoint(5, 140));
    ok &= QTest::qWaitFor([] { return dialogs::pending() == 0; }, 30000);

    // Confirmed without a file of either kind.
    dialogs::answerNext(camera.shootDialog(ok, "filedialog"));
    dialogs::answerNext(camera.shootDialog(ok, "invalidfile"));
    welcome.imgpsych->press();
    ok &= QTest::qWaitFor([] { return dialogs::pending() == 0; }, 30000);
    return ok && dialogs::unexpected() == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Camera camera{QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots"))};
    if (!camera.folder.mkpath(QStringLiteral(".")))
        return 1;
    bool ok = true;
    if (argc > 2) {
        const QString language = QString::fromLocal8Bit(argv[2]);
        languages::install(QLocale(language));
        camera.suffix = QLatin1Char('-') + language;
        ok &= shootWalk(camera);
        ok &= shootTheRest(camera);
    } else {
        languages::install(QLocale::c());
        ok &= shootWalk(camera);
        languages::install(QLocale(QStringLiteral("de")));
        camera.suffix = QStringLiteral("-de");
        Run run;
        ok &= camera.shoot(run.welcome(), "welcome");
    }
    return ok ? 0 : 1;
}
