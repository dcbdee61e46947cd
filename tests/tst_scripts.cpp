// SPDX-License-Identifier: GPL-3.0-or-later
// Answers in scripts other than Latin: Arabic, written right to left, and
// Greek, which Garamond's bold lacks. Both are drawn from a fallback face.

#include "testkit.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QTextBlock>
#include <QTextLayout>

namespace {

const QString cat = QStringLiteral(u"قطة");           // Arabic
const QString because = QStringLiteral(u"لأنها سريعة"); // Arabic
const QString greekCat = QStringLiteral(u"γάτα");

// Typed as a keyboard for that script types it: one character at a time.
void reachReasons(Run &run, const QString &a1, const QString &a2, const QString &a3)
{
    Run::click(run.welcome().imgnext1);
    type(run.animals().txtan1, a1);
    type(run.animals().txtan2, a2);
    type(run.animals().txtan3, a3);
    Run::click(run.animals().imgnext2);
}

void reachProfile(Run &run, const QString &r1, const QString &r2, const QString &r3)
{
    type(run.reasons().txtanrea1, r1);
    type(run.reasons().txtanrea2, r2);
    type(run.reasons().txtanrea3, r3);
    Run::click(run.reasons().imgnext3);
}

// A label's text laid out as the label draws it: plain, in the window's
// left-to-right direction, wrapped within its width where the label wraps.
struct Drawn {
    explicit Drawn(const QLabel *label) : layout(label->text(), label->font())
    {
        QTextOption option;
        option.setTextDirection(label->layoutDirection());
        option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
        layout.setTextOption(option);
        // A label draws its line feeds as line breaks within one paragraph.
        QString text = label->text();
        layout.setText(text.replace(QLatin1Char('\n'), QChar::LineSeparator));
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(label->width());
        layout.endLayout();
    }

    // Where the characters from..from+length stand, from left to right.
    QRectF where(qsizetype from, qsizetype length) const
    {
        QRectF place;
        for (const QGlyphRun &run : layout.glyphRuns(int(from), int(length)))
            place |= run.boundingRect();
        return place;
    }

    QRectF where(const QLabel *label, const QString &piece, qsizetype after = 0) const
    {
        const qsizetype at = label->text().indexOf(piece, after);
        return at < 0 ? QRectF() : where(at, piece.size());
    }

    QTextLayout layout;
};

// The rows of a label that its white letters reach, drawn on black.
std::pair<int, int> inkRows(QLabel &label)
{
    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    label.render(&image, {}, {}, QWidget::DrawChildren);
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) > 32) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
    return {top, bottom};
}

// The columns of one band of rows that show anything but the box's grey.
std::pair<int, int> inkColumns(const QImage &image, int top, int bottom)
{
    int left = image.width(), right = -1;
    const QRgb ground = QColor(192, 192, 192).rgb();
    for (int y = std::max(top, 0); y <= std::min(bottom, image.height() - 1); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < qGray(ground) - 60) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

} // namespace

class Scripts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { QCOMPARE(dialogs::unexpected(), 0); }

    void anArabicAnimalKeepsItsMarkInTheQuestion();
    void theProfileKeepsEveryAnswersPunctuation();
    void aRightToLeftParagraphStandsAgainstTheRightEdge();
    void aQuestionShowsItsWholeLine_data();
    void aQuestionShowsItsWholeLine();
};

void Scripts::initTestCase()
{
    // The faults are seen only where Qt falls back to a face with a taller line.
    const QFont question = garamond(12, true);
    QTextLayout latin(QStringLiteral("Why is the cat"), question);
    QTextLayout greek(QStringLiteral("Why is the ") + greekCat, question);
    for (QTextLayout *layout : {&latin, &greek}) {
        layout->beginLayout();
        layout->createLine();
        layout->endLayout();
    }
    QVERIFY2(greek.lineAt(0).height() > latin.lineAt(0).height(),
             "no fallback face for Greek and Arabic: install fonts-dejavu-core");
}

void Scripts::anArabicAnimalKeepsItsMarkInTheQuestion()
{
    Run run;
    const QString animal = cat + QLatin1Char('!');
    reachReasons(run, animal, QStringLiteral("dog"), QStringLiteral("owl"));
    frmanrea &rea = run.reasons();
    QCOMPARE(run.animals().txtan1->text(), animal);
    QCOMPARE(readable(rea.lblanrea1->text()),
             QStringLiteral("Why is the ") + animal + QStringLiteral(" your most favourite animal?"));

    // Read from the right, the name ends with its "!", at its left; the
    // English goes on to the right of both, its "?" last.
    const Drawn drawn(rea.lblanrea1);
    const QRectF name = drawn.where(rea.lblanrea1, cat);
    const QRectF mark = drawn.where(rea.lblanrea1, QStringLiteral("!"));
    const QRectF your = drawn.where(rea.lblanrea1, QStringLiteral(" your"));
    const QRectF question = drawn.where(rea.lblanrea1, QStringLiteral("?"));
    QVERIFY(name.isValid() && mark.isValid() && your.isValid());
    QVERIFY2(mark.right() <= name.left() + 1, "the ! stands on the name's far side");
    QVERIFY(your.left() >= name.right() - 1);
    QCOMPARE(question.right(), drawn.where(0, rea.lblanrea1->text().size()).right());
}

void Scripts::theProfileKeepsEveryAnswersPunctuation()
{
    Run run;
    reachReasons(run, cat + QLatin1Char('!'), greekCat, QStringLiteral("owl"));
    const QString reason1 = because + QLatin1Char('.');
    // A reason in two scripts: each line goes its own way.
    const QString reason2 = because + QStringLiteral(".\nand so fast.");
    reachProfile(run, reason1, reason2, QStringLiteral("wise"));
    frmProfile &profile = run.profile();
    QCOMPARE(run.shown(), QStringList{"frmProfile"});
    QCOMPARE(run.reasons().txtanrea1->toPlainText(), reason1);
    QCOMPARE(run.reasons().txtanrea2->toPlainText(), reason2);
    QCOMPARE(readable(profile.lblprofile->text()),
             QStringLiteral("Your favourite animal, ") + cat
                     + QStringLiteral("!, is how you see yourself:  \n") + reason1
                     + QStringLiteral("\n\n\nYour second favourite animal, ") + greekCat
                     + QStringLiteral(", is how you wish others to see you:  \n") + reason2
                     + QStringLiteral("\n\n\nYour third favourite animal, owl, is how you really "
                                      "are:  \nwise"));

    QLabel *label = profile.lblprofile;
    // As high as its text, whose Greek and Arabic come from taller faces.
    QCOMPARE(label->height(), label->heightForWidth(label->width()));
    const Drawn drawn(label);
    const QString text = label->text();
    // The name's "!" at its left, the sentence's comma after both.
    const QRectF name = drawn.where(label, cat);
    const QRectF mark = drawn.where(label, QStringLiteral("!"));
    const QRectF comma = drawn.where(label, QStringLiteral(", is how you see"));
    QVERIFY2(mark.right() <= name.left() + 1, "the ! stands on the name's far side");
    QVERIFY(comma.left() >= name.right() - 1);
    // Each Arabic reason ends with its full stop at its left end.
    for (const qsizetype line : {text.indexOf(because), text.indexOf(because, text.indexOf(because) + 1)}) {
        QVERIFY(line > 0);
        const QRectF words = drawn.where(line, because.size());
        const QRectF stop = drawn.where(text.indexOf(QLatin1Char('.'), line), 1);
        QVERIFY2(stop.right() <= words.left() + 1, "the full stop stands at the reason's start");
    }
    // The English line below it keeps its full stop at its right end.
    const qsizetype english = text.indexOf(QStringLiteral("and so fast"));
    QVERIFY(drawn.where(text.indexOf(QLatin1Char('.'), english), 1).left()
            >= drawn.where(english, 11).right() - 1);
}

void Scripts::aRightToLeftParagraphStandsAgainstTheRightEdge()
{
    Run run;
    reachReasons(run, QStringLiteral("cat"), QStringLiteral("dog"), QStringLiteral("owl"));
    QPlainTextEdit *box = run.reasons().txtanrea1;
    const QString typed = because + QStringLiteral(".\nand fast");
    type(box, typed);
    QCOMPARE(box->toPlainText(), typed);

    const QImage drawn = box->viewport()->grab().toImage();
    const auto band = [&](int block) {
        QTextCursor cursor(box->document()->findBlockByNumber(block));
        const QRect line = box->cursorRect(cursor);
        return inkColumns(drawn, line.top() + 2, line.bottom() - 2);
    };
    const auto [arabicLeft, arabicRight] = band(0);
    const auto [englishLeft, englishRight] = band(1);
    const int width = box->viewport()->width();
    QVERIFY2(arabicRight > width - 12 && arabicLeft > width / 2,
             qPrintable(QStringLiteral("Arabic drawn at %1..%2 of %3")
                                .arg(arabicLeft).arg(arabicRight).arg(width)));
    QVERIFY2(englishLeft < 12 && englishRight < width / 2,
             qPrintable(QStringLiteral("English drawn at %1..%2 of %3")
                                .arg(englishLeft).arg(englishRight).arg(width)));

    // A click right of the Arabic line puts the cursor at its start: the
    // box's clicks go where its letters are drawn.
    const QRect first = box->cursorRect(QTextCursor(box->document()->firstBlock()));
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(width - 3, first.center().y()));
    QCOMPARE(box->textCursor().position(), 0);
}

void Scripts::aQuestionShowsItsWholeLine_data()
{
    QTest::addColumn<QString>("animal");
    QTest::newRow("Latin") << QStringLiteral("jaguar");
    QTest::newRow("Greek in bold") << greekCat;
    QTest::newRow("Arabic") << QStringLiteral(u"يربوع");
    QTest::newRow("too long for the line") << QStringLiteral(u"γάτα ").repeated(30);
}

void Scripts::aQuestionShowsItsWholeLine()
{
    QFETCH(QString, animal);
    Run run;
    reachReasons(run, QStringLiteral("cat"), animal, QStringLiteral("owl"));
    frmanrea &rea = run.reasons();
    type(rea.txtanrea1, QStringLiteral("sleek"));
    QLabel *question = rea.lblanrea2;
    QVERIFY(readable(question->text()).contains(animal));

    // Drawn as on a label of the same width with room to spare.
    QLabel roomy(question->parentWidget());
    roomy.setGeometry(question->x(), question->y(), question->width(), 100);
    roomy.setFont(question->font());
    roomy.setPalette(question->palette());
    roomy.setAlignment(question->alignment());
    roomy.setTextFormat(Qt::PlainText);
    roomy.setText(question->text());
    const auto shown = inkRows(*question);
    const auto whole = inkRows(roomy);
    QVERIFY(whole.first >= 0);
    QCOMPARE(shown, whole);
    QVERIFY(question->height() < 2 * twips(270));

    // Where it stands, its width, its one line and the boxes stay as designed.
    QCOMPARE(question->pos(), twips(345, 2040, 6100, 270).topLeft());
    QCOMPARE(question->width(), twips(6100));
    QVERIFY(!question->wordWrap());
    QCOMPARE(rea.txtanrea1->geometry(), twips(300, 960, 6200, 1000));
    QCOMPARE(rea.txtanrea2->geometry(), twips(300, 2580, 6200, 1000));
    QCOMPARE(rea.txtanrea3->geometry(), twips(315, 4230, 6200, 1000));
    if (animal == QLatin1String("jaguar"))
        QCOMPARE(question->height(), twips(270));
}

QTEST_MAIN(Scripts)
#include "tst_scripts.moc"
