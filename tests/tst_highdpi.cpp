// SPDX-License-Identifier: GPL-3.0-or-later
// Mindprint at any scale: run with QT_SCALE_FACTOR 1, 1.25 and 2, every control
// stands where the design puts it times the scale, the pixel art is enlarged
// without blur, and the boxes are grey right up to their frames.

#include "testkit.h"

#include "widgets/catalogue.h"

namespace {

// Compares real window grabs with sizes, corners and colours worked out from the scale factor in
// the environment. Each test builds its own Run, shows what it needs, grabs a window into an image
// and turns logical coordinates into device pixels by multiplying by that factor. The factor is
// fixed for the whole process, so each scale needs a run of its own.
qreal scale()
{
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1.0;
}

QList<Form *> allWindows(Run &run)
{
    return {&run.welcome(), &run.animals(), &run.reasons(), &run.profile(), &run.about()};
}

} // namespace

class HighDpi : public QObject
{
    Q_OBJECT
private slots:
    void windowsAndSignsGrowWithTheScale();
    void picturesStaySharp();
    void reasonBoxesAreGreyToTheirFrame();
};

void HighDpi::windowsAndSignsGrowWithTheScale()
{
    const qreal s = scale();
    Run run;
    QCOMPARE(run.welcome().devicePixelRatioF(), s);
    const QList<QPair<QString, QRect>> expected{
        {"imgnext1", {154, 90, 58, 45}},  {"imgcancel1", {263, 91, 58, 45}},
        {"imgnext2", {338, 53, 56, 48}},  {"imgcancel2", {338, 110, 56, 48}},
        {"imgback1", {116, 369, 56, 48}}, {"imgcancel3", {271, 369, 56, 48}},
        {"imgstop", {289, 412, 48, 56}},  {"imgdoneabout", {137, 163, 33, 29}},
    };
    for (Form *window : allWindows(run)) {
        window->show();
        Run::settle();
        const QImage shot = window->grab().toImage();
        QCOMPARE(shot.size(), (QSizeF(window->size()) * s).toSize());
        for (const auto &[name, rect] : expected) {
            auto *button = window->findChild<ImageButton *>(name);
            // findChild() searches all descendants, so a sign can also turn up through another
            // window that has its own window as a child; only the window that holds it directly is
            // measured.
            if (!button || button->window() != window)
                continue;
            // A sign may still be hidden at this point, so it is shown and the window grabbed
            // afresh; the first shot would lack it.
            button->show();
            const QImage again = window->grab().toImage();
            const QPoint origin = button->mapTo(window, QPoint(0, 0));
            QCOMPARE(button->geometry(), rect);
            // The border's corners, in device pixels, are where the design says.
            const QPoint topLeft = (QPointF(origin) * s).toPoint();
            // The far edge is scaled before stepping back one device pixel. At 1.25, a sign from x
            // 100 with width 58 ends at 197.5, rounded to 198, so its last column is 197.
            const QPoint bottomRight = (QPointF(origin + QPoint(rect.width(), rect.height())) * s).toPoint()
                    - QPoint(1, 1);
            QCOMPARE(again.pixelColor(topLeft), QColor(Qt::black));
            QCOMPARE(again.pixelColor(bottomRight), QColor(Qt::black));
            QVERIFY(again.pixelColor(bottomRight + QPoint(1, 1)) != QColor(Qt::black));
        }
    }
}

void HighDpi::picturesStaySharp()
{
    Run run;
    frmwelcome &welcome = run.welcome();
    welcome.Timer3->stop();
    const QImage shot = welcome.grab().toImage();
    // Enlarging by repeating pixels adds no colours, while smoothing mixes neighbours into new
    // ones. Pixels that are not fully opaque are left out of the set.
    QSet<QRgb> allowed{welcome.backColor().rgb()};
    const QImage art = catalogue::picture(Art::Walk).toImage();
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x)
            if (qAlpha(art.pixel(x, y)) == 255)
                allowed << art.pixel(x, y);
    // Leaves out the one-pixel border, whose colour need not occur in the picture.
    const QRect inside = QRect(welcome.imgnext1->mapTo(&welcome, QPoint(1, 1)),
                               welcome.imgnext1->size() - QSize(2, 2));
    const QRect device((QPointF(inside.topLeft()) * scale()).toPoint(),
                       (QSizeF(inside.size()) * scale()).toSize());
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x)
            QVERIFY2(allowed.contains(shot.pixel(x, y)),
                     qPrintable(QString("blended pixel at %1,%2").arg(x).arg(y)));
}

void HighDpi::reasonBoxesAreGreyToTheirFrame()
{
    Run run;
    frmanrea &reasons = run.reasons();
    reasons.show();
    for (QWidget *box : {reasons.txtanrea1, reasons.txtanrea2, reasons.txtanrea3})
        box->show();
    Run::settle();
    const QImage shot = reasons.grab().toImage();
    for (QWidget *box : {reasons.txtanrea1, reasons.txtanrea2, reasons.txtanrea3}) {
        // The device pixels that the box covers whole.
        const QRectF covered(QPointF(box->mapTo(&reasons, QPoint(0, 0))) * scale(),
                             QSizeF(box->size()) * scale());
        // Rounding inwards skips edge pixels shared with the window. At 1.25, a top of 12.5 starts
        // at row 13.
        for (int y = qCeil(covered.top()); y < qFloor(covered.bottom()); ++y)
            for (int x = qCeil(covered.left()); x < qFloor(covered.right()); ++x)
                QVERIFY2(shot.pixelColor(x, y) != reasons.backColor(),
                         qPrintable(QString("%1 shows the window's colour at %2,%3")
                                            .arg(box->objectName())
                                            .arg(x - qCeil(covered.left()))
                                            .arg(y - qCeil(covered.top()))));
    }
}

QTEST_MAIN(HighDpi)
#include "tst_highdpi.moc"
