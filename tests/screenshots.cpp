// SPDX-License-Identifier: GPL-3.0-or-later
// Renders each of Mindprint's windows in a real window, with the window
// manager's frame, into PNG files for the README and software centres:
//   tests/with-desktop.sh build/tests/mindprint_screenshots docs/screenshots

#include "testkit.h"

#include <QDir>
#include <QTimer>

namespace {

bool shoot(QWidget &window, const QDir &folder, const QString &name)
{
    // Wait until the window manager has framed, placed and painted it.
    const bool settled = QTest::qWaitFor([&] {
        return window.isVisible() && window.frameGeometry().size() != window.geometry().size()
                && window.frameGeometry().topLeft() == centredPosition(window);
    }, 10000);
    QTest::qWait(400);
    const QRect frame = window.frameGeometry();
    const QPixmap shot = window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(),
                                                     frame.height());
    const QString file = folder.filePath(name + QStringLiteral(".png"));
    const bool saved = settled && shot.save(file);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(file));
    return saved;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots"));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    bool ok = true;
    {
        Run run;
        ok &= shoot(run.welcome(), folder, "welcome");
        Run::click(run.welcome().imgnext1);
        frmAn &animals = run.animals();
        QTest::keyClicks(animals.txtan1, "cheetah");
        QTest::keyClicks(animals.txtan2, "dolphin");
        QTest::keyClicks(animals.txtan3, "owl");
        ok &= shoot(animals, folder, "animals");
        Run::click(animals.imgnext2);
        frmanrea &reasons = run.reasons();
        QTest::keyClicks(reasons.txtanrea1, "It is fast, graceful and always knows where it is going.");
        QTest::keyClicks(reasons.txtanrea2, "Clever, playful and friendly to everyone.");
        QTest::keyClicks(reasons.txtanrea3, "It sees in the dark and says little.");
        ok &= shoot(reasons, folder, "reasons");
        Run::click(reasons.imgnext3);
        ok &= shoot(run.profile(), folder, "profile");
    }
    {
        Run run;
        run.welcome().Timer3->stop();
        ok &= openAbout(run, [&](frmabout &about) {
            ok &= shoot(about, folder, "about");
            Run::click(about.imgdoneabout);
        });

        Log log;
        dialogs::answerNext(pressOk(log));
        dialogs::answerNext(pickColor(log, QColor(0, 64, 128)));
        // The colour choice opens once the press has returned.
        QTest::mouseClick(run.welcome().background, Qt::RightButton, {}, QPoint(5, 140));
        Run::settle();
        ok &= log.size() == 2;
        ok &= shoot(run.welcome(), folder, "colour");
    }
    return ok ? 0 : 1;
}
