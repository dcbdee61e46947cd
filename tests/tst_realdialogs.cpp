// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own dialogs, opened for real and answered the way a user would.

#include "testkit.h"

#include <QComboBox>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Acts on the next modal dialog once it is open; posted after the gesture
// that opens it, since the gesture returns first. Every wait is bounded, and
// a dialog that is not answered is closed, so nothing can hang the run.
void whenModal(std::function<void(QWidget *)> act)
{
    // Runs at the next turn of the event loop. If no modal dialog opens within ten seconds, act is
    // never called, and the caller finds out from its own wait.
    QTimer::singleShot(0, [act] {
        if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 10000))
            return;
        // Answering may delete the dialog before the timer below fires. The guarded pointer is
        // null by then, the cast gives null and nothing is rejected.
        QPointer<QWidget> dialog = QApplication::activeModalWidget();
        act(dialog);
        QTimer::singleShot(10000, [dialog] {
            if (auto *d = qobject_cast<QDialog *>(dialog.data()))
                d->reject();
        });
    });
}

void pressOk(QWidget *dialog)
{
    auto *box = qobject_cast<QMessageBox *>(dialog);
    // A failed check returns from this helper alone, not from the test that called it.
    QVERIFY(box);
    box->button(QMessageBox::Ok)->click();
}

} // namespace

class RealDialogs : public QObject
{
    Q_OBJECT
private slots:
    void fileDialogListsBothKindsAndReplacesThePicture();
    void colourDialogAndItsMessagesPaintTheWindows();
};

void RealDialogs::fileDialogListsBothKindsAndReplacesThePicture()
{
    QTemporaryDir dir;
    // Only c.png is written as PNG. b.ico holds BMP data under an icon's name, so the filter has
    // two files to list and one to leave out.
    for (const char *name : {"a.bmp", "b.ico", "c.png"}) {
        QImage image(35, 38, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QVERIFY(image.save(dir.filePath(name), QByteArray(name).endsWith("png") ? "PNG" : "BMP"));
    }
    Run run(Run::Dialogs::Real);
    QString title, filterLabel;
    QStringList listed;
    bool flashing = false;
    QTest::mouseClick(run.welcome().imgpsych, Qt::LeftButton);
    whenModal([&](QWidget *widget) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        QVERIFY(dialog);
        title = dialog->windowTitle();
        // Read while the dialog is open and checked after it has closed: a failed check in here
        // would end only the callback and leave the dialog unanswered until its timeout.
        flashing = run.welcome().Timer3->isActive();
        filterLabel = dialog->findChild<QComboBox *>("fileTypeCombo")->currentText();
        dialog->setDirectory(dir.path());
        auto *list = dialog->findChild<QListView *>("listView");
        // The folder is listed in the background; what it lists is compared below.
        (void)QTest::qWaitFor([&] { return list->model()->rowCount(list->rootIndex()) >= 2; }, 10000);
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
            listed << list->model()->index(row, 0, list->rootIndex()).data().toString();
        dialog->findChild<QLineEdit *>("fileNameEdit")->setText("a.bmp");
        // Called by name because QFileDialog makes accept() protected.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    // The title shows that the callback has run. Without it the wait would end at once, before the
    // dialog had opened.
    QVERIFY(QTest::qWaitFor([&] { return !title.isEmpty() && !QApplication::activeModalWidget(); },
                            30000));

    QCOMPARE(title, "SO, you don't like the left hand icon.  Here, change it.");
    QCOMPARE(filterLabel, "Pictures (*.bmp;*.ico)");
    listed.sort();
    // Sorted first, so the order of rows in the view does not matter.
    QCOMPARE(listed, (QStringList{"a.bmp", "b.ico"}));
    QVERIFY(flashing);
    // The middle of the 35 by 38 picture: 35 / 2 = 17, 38 / 2 = 19.
    QCOMPARE(colorAt(*run.welcome().imgpsych, {17, 19}), QColor(Qt::magenta));
}

void RealDialogs::colourDialogAndItsMessagesPaintTheWindows()
{
    Run run(Run::Dialogs::Real);
    QStringList titles;
    QTest::mouseClick(run.welcome().background, Qt::RightButton, {}, QPoint(5, 140));
    // Four dialogs come in turn, so the callbacks nest. Each queues the next watcher, then answers
    // its own dialog; the watcher starts only when events run again, and so meets the following
    // dialog, not the one just closed.
    whenModal([&](QWidget *announcement) {
        titles << announcement->windowTitle();
        whenModal([&](QWidget *first) {
            titles << first->windowTitle();
            qobject_cast<QColorDialog *>(first)->setCurrentColor(Qt::white);
            whenModal([&](QWidget *refusal) {
                titles << refusal->windowTitle();
                whenModal([&](QWidget *second) {
                    auto *colors = qobject_cast<QColorDialog *>(second);
                    QVERIFY(colors);
                    // The fourth entry records the colour the reopened dialog starts with, not its
                    // title.
                    titles << (colors->currentColor() == QColor(Qt::white) ? "white offered" : "?");
                    colors->setCurrentColor(QColor(0, 0, 128));
                    QMetaObject::invokeMethod(colors, "accept");
                });
                pressOk(refusal);
            });
            QMetaObject::invokeMethod(first, "accept");
        });
        pressOk(announcement);
    });
    // Both halves are needed: between two dialogs none is modal, and the fourth entry is added
    // while the last dialog is still open.
    QVERIFY(QTest::qWaitFor([&] { return titles.size() == 4 && !QApplication::activeModalWidget(); },
                            60000));

    QCOMPARE(titles, (QStringList{"Easter Egg 1", "Select Color", "No White", "white offered"}));
    QCOMPARE(colorAt(*run.welcome().background, {5, 140}), QColor(0, 0, 128));
    QCOMPARE(colorAt(run.profile(), {1, 1}), QColor(0, 0, 128));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

QTEST_MAIN(RealDialogs)
#include "tst_realdialogs.moc"
