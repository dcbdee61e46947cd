// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frmanrea.h"

#include "app/frame.h"
#include "widgets/animalbox.h"
#include "widgets/catalogue.h"
#include "widgets/labels.h"
#include "widgets/picture.h"
#include "widgets/reasonbox.h"
#include "widgets/typography.h"
#include "windows/frmAn.h"
#include "windows/frmProfile.h"

#include <QLabel>

namespace {
constexpr qreal windowPoints = 9.75;
const Qt::Alignment questionAlignment = Qt::AlignLeft | Qt::AlignTop;

// The question about the animal of that rank, 0 for the favourite.
QString question(int rank)
{
    switch (rank) {
    case 0:
        //: %1 is the favourite animal, exactly as the user typed it: any word,
        //: of any gender, or nothing at all. Put no article before it.
        return frmanrea::tr("Why is the %1 your most favourite animal?");
    case 1:
        //: %1 is the second favourite animal, exactly as the user typed it: any
        //: word, of any gender, or nothing at all. Put no article before it.
        return frmanrea::tr("Why is the %1 your second favourite animal?");
    default:
        //: %1 is the third favourite animal, exactly as the user typed it: any
        //: word, of any gender, or nothing at all. Put no article before it.
        return frmanrea::tr("Why is the %1 your third favourite animal?");
    }
}
} // namespace

frmanrea::frmanrea(Frame &frame)
    : Form(frame, QStringLiteral("frmanrea"), tr("Why Are These Your Favourite Animals?"),
           tr("Tab moves to the next box and Enter starts a new line; Ctrl+Enter walks on "
              "once all three are filled in; Alt+Left goes back to the animals; "
              "Ctrl+Q ends Mindprint."))
{
    setWindowIcon(catalogue::icon(Art::GreenQuestion));
    setFont(garamond(windowPoints));

    const QFont questionFont = garamond(12, true);
    const Qt::Alignment left = questionAlignment;
    lblanrea1 = makeLabel(this, QStringLiteral("lblanrea1"), twips(345, 375, 6100, 270),
                          questionFont, left, false);
    txtanrea1 = new ReasonBox(this, QStringLiteral("txtanrea1"), twips(300, 960, 6200, 1000));
    lblanrea2 = makeLabel(this, QStringLiteral("lblanrea2"), twips(345, 2040, 6100, 270),
                          questionFont, left, false);
    txtanrea2 = new ReasonBox(this, QStringLiteral("txtanrea2"), twips(300, 2580, 6200, 1000));
    lblanrea3 = makeLabel(this, QStringLiteral("lblanrea3"), twips(345, 3720, 6100, 270),
                          questionFont, left, false);
    txtanrea3 = new ReasonBox(this, QStringLiteral("txtanrea3"), twips(315, 4230, 6200, 1000));
    txtanrea1->setAccessibleName(tr("Why the favourite animal"));
    txtanrea2->setAccessibleName(tr("Why the second favourite animal"));
    txtanrea3->setAccessibleName(tr("Why the third favourite animal"));
    // Shown outright, as the others are hidden: otherwise the first show()
    // of it, on the way forward again, counts as its appearing and Qt draws
    // it whole once more, frame and scroll bar included.
    txtanrea1->show();
    txtanrea2->hide();
    txtanrea3->hide();
    setTabOrder(txtanrea1, txtanrea2);
    setTabOrder(txtanrea2, txtanrea3);
    labelBox(lblanrea1, txtanrea1);
    labelBox(lblanrea2, txtanrea2);
    labelBox(lblanrea3, txtanrea3);
    txtanrea1->setFocus();

    const QCursor mouse = catalogue::cursor(Pointer::Mouse);
    imgback1 = new ImageButton(this, QStringLiteral("imgback1"), catalogue::picture(Art::LeftArrow, layoutDirection()),
                               twips(1740, 5535, 840, 720), mouse, tr("Back"), tr("Back to the animals (Alt+Left)"));
    imgnext3 = new ImageButton(this, QStringLiteral("imgnext3"), catalogue::picture(Art::Walk),
                               twips(2900, 5535, 840, 720), mouse, tr("Next"), tr("Walk on (Ctrl+Enter)"));
    imgnext3->hide();
    imgcancel3 = new ImageButton(this, QStringLiteral("imgcancel3"),
                                 catalogue::picture(Art::DontWalk), twips(4065, 5535, 840, 720),
                                 mouse, tr("Cancel"), tr("Quit (Ctrl+Q)"));

    connect(txtanrea1, &QPlainTextEdit::textChanged, this, &frmanrea::txtanrea1_Change);
    connect(txtanrea2, &QPlainTextEdit::textChanged, this, &frmanrea::txtanrea2_Change);
    connect(txtanrea3, &QPlainTextEdit::textChanged, this, &frmanrea::txtanrea3_Change);
    connect(imgnext3, &Picture::clicked, this, &frmanrea::imgnext3_Click);
    connect(imgback1, &Picture::clicked, this, &frmanrea::imgback1_Click);
    connect(imgcancel3, &Picture::clicked, this, &frmanrea::imgcancel3_Click);
    // Enter alone is a new line in the boxes.
    onKeys({Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter}, [this] { imgnext3->press(); });
    onKeys({Qt::ALT | Qt::Key_Left}, [this] { imgback1->press(); });
    onKeys({Qt::CTRL | Qt::Key_Q}, [this] { imgcancel3->press(); });

    setFixedClientSize(6810, 6510);
    setDesignPosition(1980, 2115);
}

QList<TextToPrepare> frmanrea::textsToPrepare()
{
    const QFont questionFont = garamond(12, true);
    const QSize label = twips(6100, 270);
    const int flags = int(questionAlignment);
    // The questions, with the marks that set each name apart (letters that
    // the face lacks send Qt through its fallback faces), the animals' names
    // in them, and the reasons in the boxes.
    const QString name = isolated(QString());
    return {{questionFont, label, flags, question(0).arg(name)},
            {questionFont, label, flags, question(1).arg(name)},
            {questionFont, label, flags, question(2).arg(name)},
            {questionFont, label, flags, {}, true},
            {garamond(windowPoints), twips(6200, 1000), Qt::AlignLeft | Qt::AlignTop, {}}};
}

void frmanrea::ask(QLabel *question, const QString &sentence, const AnimalBox *animal)
{
    const QString asked = question->text();
    setLabelText(question, sentence.arg(isolated(animal->text())));
    // Asked again about the same animal, the question already fits.
    if (question->text() != asked)
        fitOneLine(question, twips(270));
}

void frmanrea::askFirst()
{
    ask(lblanrea1, question(0), frame.form<frmAn>().txtan1);
}

void frmanrea::askSecond()
{
    ask(lblanrea2, question(1), frame.form<frmAn>().txtan2);
}

void frmanrea::askThird()
{
    ask(lblanrea3, question(2), frame.form<frmAn>().txtan3);
}

void frmanrea::Form_Load()
{
    askFirst();
}

void frmanrea::Form_Activate()
{
    askFirst();
    if (!fBack)
        return;
    askSecond();
    askThird();
    txtanrea1->show();
    txtanrea1->setFocus();
    txtanrea1->selectWhole();
    txtanrea2->show();
    txtanrea2->selectWhole();
    txtanrea3->show();
    txtanrea3->selectWhole();
}

void frmanrea::txtanrea1_Change()
{
    askSecond();
    txtanrea2->show();
}

void frmanrea::txtanrea2_Change()
{
    askThird();
    txtanrea3->show();
}

void frmanrea::txtanrea3_Change()
{
    if (!txtanrea1->toPlainText().isEmpty() && !txtanrea2->toPlainText().isEmpty()
        && !txtanrea3->toPlainText().isEmpty() && imgnext3->isHidden()) {
        imgnext3->show();
        announce(tr("Next push button, Ctrl+Enter walks on"));
    }
}

void frmanrea::imgnext3_Click()
{
    frame.goTo(frame.form<frmProfile>(), *this);
}

void frmanrea::imgback1_Click()
{
    fBack = true;
    frmAn &animals = frame.form<frmAn>();
    frame.show(animals);
    frame.centerOnScreen(animals);
    animals.txtan1->setFocus();
    animals.txtan1->selectWhole();
    animals.txtan2->selectWhole();
    animals.txtan3->selectWhole();
}

void frmanrea::imgcancel3_Click()
{
    frame.endApplication();
}
