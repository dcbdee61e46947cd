// SPDX-License-Identifier: GPL-3.0-or-later
// Image buttons, plain pictures, and the artwork they show.

#include "testkit.h"

#include "widgets/catalogue.h"

#include <QMenuBar>
#include <QToolButton>
#include <QWindow>

// Checks the drawings, cursors and icons that the catalogue hands out, and the widgets and windows
// that show them. Drawings are compared pixel by pixel with their sources in the assets folder,
// after conversion to one format. Tests of a widget's own behaviour put it in a bare Host window
// with a four-coloured picture, so that stretching and borders show at known points. Tests of the
// program's windows start a Run and wait where a cursor, icon or button appears only after drawing
// or layout.
Q_DECLARE_METATYPE(Art)

namespace {

// A picture of four coloured quarters, to see where each ends up.
QPixmap quarters()
{
    // Two by two pixels is the smallest picture that tells all four corners apart, so a wrong
    // stretch or a flip shows up as a wrong corner colour. The image starts uninitialised; the
    // four calls set every pixel.
    QImage image(2, 2, QImage::Format_RGB32);
    image.setPixelColor(0, 0, Qt::red);
    image.setPixelColor(1, 0, Qt::green);
    image.setPixelColor(0, 1, Qt::blue);
    image.setPixelColor(1, 1, Qt::yellow);
    return QPixmap::fromImage(image);
}

// A bare visible window to put widgets in. Widgets added later stay hidden until shown, as the
// window is already on screen. Those made as local variables must be declared after the Host: they
// are then destroyed first and leave the window's child list before it would delete them.
struct Host {
    QWidget window;
    Host()
    {
        window.resize(200, 200);
        window.show();
        Run::settle();
    }
};

QList<ImageButton *> imageButtons(Run &run)
{
    QList<ImageButton *> buttons;
    // The list type is spelled out because the windows are of different classes and have only the
    // Form base in common.
    for (Form *window : std::initializer_list<Form *>{&run.welcome(), &run.animals(), &run.reasons(),
                                                       &run.profile(), &run.about()})
        for (ImageButton *button : window->findChildren<ImageButton *>())
            // The About window is the welcome window's dialog, and so its child.
            if (button->window() == window)
                buttons << button;
    return buttons;
}

} // namespace

class Pictures : public QObject
{
    Q_OBJECT
private slots:
    void everyPictureIsASmallIconWithTransparency_data();
    void everyPictureIsASmallIconWithTransparency();
    void cursorsAreDrawnOnes();
    void pictureFillsItsRectangleWhateverItsShape_data();
    void pictureFillsItsRectangleWhateverItsShape();
    void onlyAPrimaryPressAndReleaseOverItIsAClick_data();
    void onlyAPrimaryPressAndReleaseOverItIsAClick();
    void imageButtonsNeverTakeTheFocusAndSayWhatTheyDo();
    void stopSignShowsTheTrafficCone();
    void windowsBearTheirIcons();
    void menuBarTooNarrowShowsTheTurnedArrow();
};

void Pictures::everyPictureIsASmallIconWithTransparency_data()
{
    QTest::addColumn<Art>("art");
    // The file's base name is given in each row since it does not follow from the enumerator:
    // FloppyDisks is drawn in floppies.xpm.
    QTest::addColumn<QString>("drawing");
    QTest::newRow("walk") << Art::Walk << "walk";
    QTest::newRow("don't walk") << Art::DontWalk << "dontwalk";
    QTest::newRow("stop") << Art::Stop << "stop";
    QTest::newRow("left arrow") << Art::LeftArrow << "leftarrow";
    QTest::newRow("writing hand") << Art::WritingHand << "writinghand";
    QTest::newRow("question bubble") << Art::QuestionBubble << "questionbubble";
    QTest::newRow("information bubble") << Art::InfoBubble << "infobubble";
    QTest::newRow("floppy disks") << Art::FloppyDisks << "floppies";
    QTest::newRow("zig-zag") << Art::ZigZag << "zigzag";
    QTest::newRow("big cat") << Art::BigCat << "bigcat";
    QTest::newRow("green question") << Art::GreenQuestion << "greenquestion";
}

void Pictures::everyPictureIsASmallIconWithTransparency()
{
    QFETCH(Art, art);
    QFETCH(QString, drawing);
    const QImage image = catalogue::picture(art).toImage();
    QCOMPARE(image.size(), QSize(32, 32));
    // Built into pixels, it is still exactly the drawing in assets/.
    const QImage source(QStringLiteral(MINDPRINT_ASSETS "/%1.xpm").arg(drawing), "xpm");
    // Checked on its own so that a missing or unreadable drawing is reported as such and not as a
    // difference in pixels.
    QVERIFY(!source.isNull());
    // QImage counts images of different formats as unequal even when they look alike, so both
    // sides are converted first.
    QCOMPARE(image.convertToFormat(QImage::Format_ARGB32), source.convertToFormat(QImage::Format_ARGB32));
    QSet<QRgb> opaque;
    bool transparent = false;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Fully transparent pixels alone count as transparent; a half-transparent one would be
            // added to the colours.
            if (qAlpha(pixel) == 0)
                transparent = true;
            else
                opaque << pixel;
        }
    QVERIFY(transparent);
    // At least two colours, so that the drawing is not a bare silhouette, and at most sixteen. The
    // number found is printed on failure.
    QVERIFY2(opaque.size() >= 2 && opaque.size() <= 16, qPrintable(QString::number(opaque.size())));
}

void Pictures::cursorsAreDrawnOnes()
{
    for (Pointer pointer : {Pointer::Mouse, Pointer::TrafficCone}) {
        const QCursor cursor = catalogue::cursor(pointer);
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
        const QPoint hot = cursor.hotSpot();
        // This must come before the pixel is read below, since a point outside the image has no
        // pixel to give.
        QVERIFY(QRect(0, 0, 32, 32).contains(hot));
        // The hot spot lies on the drawing, not on thin air.
        QVERIFY(qAlpha(cursor.pixmap().toImage().pixel(hot)) != 0);
    }
}

void Pictures::pictureFillsItsRectangleWhateverItsShape_data()
{
    QTest::addColumn<QSize>("size");
    // One shape for each direction, so a picture that kept its square proportions would leave a
    // strip uncovered in either row.
    QTest::newRow("wider than tall") << QSize(58, 45);
    QTest::newRow("taller than wide") << QSize(48, 56);
}

void Pictures::pictureFillsItsRectangleWhateverItsShape()
{
    QFETCH(QSize, size);
    Host host;
    // The two widgets stand side by side: the plain one starts at x = 10 and is at most 58 wide,
    // so it ends before the button at 80.
    Picture plain(&host.window, "plain", quarters(), QRect(QPoint(10, 10), size));
    ImageButton button(&host.window, "button", quarters(), QRect(QPoint(80, 10), size),
                       QCursor(Qt::PointingHandCursor), "Next", "Walk: go on");
    plain.show();
    button.show();
    const int w = size.width(), h = size.height();
    // Plain: the four quarters reach the four corners.
    QCOMPARE(colorAt(plain, {0, 0}), QColor(Qt::red));
    // Points are counted from the widget's own corner, so the last column of a 58-pixel width is
    // 57.
    QCOMPARE(colorAt(plain, {w - 1, 0}), QColor(Qt::green));
    QCOMPARE(colorAt(plain, {0, h - 1}), QColor(Qt::blue));
    QCOMPARE(colorAt(plain, {w - 1, h - 1}), QColor(Qt::yellow));
    // Bordered: a black line all round, the picture right inside it.
    for (QPoint edge : {QPoint(0, 0), QPoint(w - 1, h / 3), QPoint(w / 3, h - 1), QPoint(w - 1, h - 1)})
        QCOMPARE(colorAt(button, edge), QColor(Qt::black));
    // The border is one pixel wide: the picture's first pixel is at (1, 1), and for 58 by 45 its
    // last is at (56, 43).
    QCOMPARE(colorAt(button, {1, 1}), QColor(Qt::red));
    QCOMPARE(colorAt(button, {w - 2, h - 2}), QColor(Qt::yellow));
}

void Pictures::onlyAPrimaryPressAndReleaseOverItIsAClick_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("clicks");
    // Press and release lie at different points, so a small movement within the button must still
    // count as a click.
    QTest::newRow("left, over it") << Qt::LeftButton << QPoint(5, 5) << QPoint(20, 20) << 1;
    // The button is 40 pixels wide, so x = 60 lies outside it.
    QTest::newRow("left, released outside") << Qt::LeftButton << QPoint(5, 5) << QPoint(60, 5) << 0;
    QTest::newRow("right") << Qt::RightButton << QPoint(5, 5) << QPoint(5, 5) << 0;
    QTest::newRow("middle") << Qt::MiddleButton << QPoint(5, 5) << QPoint(5, 5) << 0;
}

void Pictures::onlyAPrimaryPressAndReleaseOverItIsAClick()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(int, clicks);
    Host host;
    ImageButton image(&host.window, "button", quarters(), QRect(10, 10, 40, 40),
                      QCursor(Qt::PointingHandCursor), "Next", "Walk: go on");
    image.show();
    // The spy has to exist before the press, as it records only signals sent after it was made.
    QSignalSpy clicked(&image, &Picture::clicked);
    QTest::mousePress(&image, button, {}, press);
    // The release goes to the same widget even when its point lies outside, as Qt does for a
    // widget that took the press.
    QTest::mouseRelease(&image, button, {}, release);
    QCOMPARE(clicked.count(), clicks);
}

void Pictures::imageButtonsNeverTakeTheFocusAndSayWhatTheyDo()
{
    Run run;
    const QList<ImageButton *> buttons = imageButtons(run);
    // A fixed count, so that the loop cannot pass by finding no buttons. Adding or removing an
    // image button in one of the five windows means changing it.
    QCOMPARE(buttons.size(), 9);
    for (ImageButton *button : buttons) {
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(button->objectName()));
        QVERIFY2(!button->accessibleDescription().isEmpty(), qPrintable(button->objectName()));
    }

    // A click leaves the focus where the user was typing.
    Host host;
    // Both widgets belong to the host window, which deletes them.
    auto *box = new QLineEdit(&host.window);
    auto *image = new ImageButton(&host.window, "button", quarters(), QRect(10, 50, 40, 40),
                                  QCursor(Qt::PointingHandCursor), "Next", "Walk: go on");
    box->show();
    image->show();
    // A widget has the focus only while its window is active, so the window is activated and
    // events are handled before the box takes the focus.
    host.window.activateWindow();
    Run::settle();
    box->setFocus();
    Run::click(image);
    QVERIFY(box->hasFocus());
}

void Pictures::stopSignShowsTheTrafficCone()
{
    Run run;
    const QImage cone = catalogue::cursor(Pointer::TrafficCone).pixmap().toImage();
    const QImage mouse = catalogue::cursor(Pointer::Mouse).pixmap().toImage();
    // If the two drawings were alike, the comparisons in the loop would prove nothing.
    QVERIFY(cone != mouse);
    // The welcome window's signs get theirs once the window is drawn.
    QTRY_VERIFY(run.welcome().imgnext1->cursor().pixmap().toImage() == mouse);
    for (ImageButton *button : imageButtons(run)) {
        const QImage shown = button->cursor().pixmap().toImage();
        // Together these two lines say that the stop sign shows the cone and not the mouse, and
        // that each other button shows the mouse and not the cone.
        QCOMPARE(shown == cone, button == run.profile().imgstop);
        QCOMPARE(shown == mouse, button != run.profile().imgstop);
    }
    // The replaceable picture keeps the ordinary pointer.
    QCOMPARE(run.welcome().imgpsych->cursor().shape(), Qt::ArrowCursor);
}

void Pictures::windowsBearTheirIcons()
{
    // Left over from an earlier run, it would stand in for the welcome window's.
    QApplication::setWindowIcon(QIcon());
    Run run;
    // Asks the icon for its 32-pixel form, the size of the catalogue's drawings, and brings both
    // to one format so that equality depends on the pixels.
    const auto same = [](const QIcon &icon, Art art) {
        return icon.pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32)
                == catalogue::picture(art).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    // The welcome window gets its icon once it is drawn: the one the window
    // manager is given, and the one message boxes and dialogs take.
    QTRY_VERIFY(same(run.welcome().windowHandle()->icon(), Art::ZigZag));
    QVERIFY(same(run.welcome().windowIcon(), Art::ZigZag));
    QVERIFY(same(QApplication::windowIcon(), Art::ZigZag));
    QVERIFY(same(run.animals().windowIcon(), Art::BigCat));
    QVERIFY(same(run.reasons().windowIcon(), Art::GreenQuestion));
    QVERIFY(same(run.profile().windowIcon(), Art::ZigZag));
    QVERIFY(same(run.about().windowIcon(), Art::InfoBubble));
    // Small uses get the drawing made for 16 pixels, not a shrunk one.
    const QImage small = run.animals().windowIcon().pixmap(16).toImage();
    // An icon does not enlarge its pictures and may return a smaller one than asked for, so the
    // size is checked as well.
    QCOMPARE(small.size(), QSize(16, 16));
    // Rules out the 32-pixel drawing scaled down; the next check then names the drawing it must
    // be.
    QVERIFY(small != catalogue::picture(Art::BigCat).scaled(16, 16).toImage());
    QCOMPARE(small.convertToFormat(QImage::Format_ARGB32),
             QImage(QStringLiteral(MINDPRINT_ASSETS "/bigcat16.xpm"), "xpm").convertToFormat(QImage::Format_ARGB32));
}

void Pictures::menuBarTooNarrowShowsTheTurnedArrow()
{
    Run run;
    frmwelcome &welcome = run.welcome();
    // The tool button is the menu bar's own, made by Qt for entries that do not fit, so it is
    // found by type among the bar's children.
    QToolButton *overflow = welcome.menuBar->findChild<QToolButton *>();
    QVERIFY(overflow);
    // At the normal width it must be hidden, or its appearance after the resize would mean
    // nothing.
    QVERIFY(!overflow->isVisible());
    // Too narrow for "Menu": the button that lists the hidden entries appears.
    welcome.resize(24, welcome.height());
    // The bar lays itself out again in events after the resize, so the check is repeated until the
    // button appears.
    QTRY_VERIFY(overflow->isVisible());
    const auto argb = [](const QImage &image) {
        return image.convertToFormat(QImage::Format_ARGB32);
    };
    const QImage shown = argb(overflow->icon().pixmap(32).toImage());
    // The catalogue's left arrow is mirrored from side to side and not upside down: in a 32-pixel
    // row, the pixel at x = 0 moves to x = 31.
    QCOMPARE(shown, argb(catalogue::picture(Art::LeftArrow).toImage().mirrored(true, false)));
}

QTEST_MAIN(Pictures)
#include "tst_pictures.moc"
