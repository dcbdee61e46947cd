// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frmAn.h"

#include "app/frame.h"
#include "widgets/animalbox.h"
#include "widgets/catalogue.h"
#include "widgets/labels.h"
#include "widgets/picture.h"
#include "widgets/typography.h"
#include "windows/frmanrea.h"

#include <QLabel>

namespace {
// Builds and runs the window that asks for three animals in sequence. At first only the first box
// and the cancel sign show; a change in one box reveals the next, and a change in the third
// reveals the walk sign once no box is empty. Enter in a box or a click on that sign leads on to
// frmanrea, which reads the boxes back through the frame. The heading comes from one function, so
// that the text prepared beforehand and the text shown are the same.
QString heading()
{
    return frmAn::tr("PLEASE ENTER YOUR 3 FAVOURITE ANIMALS:");
}
const Qt::Alignment headingAlignment = Qt::AlignHCenter | Qt::AlignTop;
constexpr qreal windowPoints = 9.75;
constexpr qreal boxPoints = 14.25;
} // namespace

frmAn::frmAn(Frame &frame)
    : Form(frame, QStringLiteral("frmAn"), tr("Favourite Animals"),
           tr("Tab moves to the next box; Enter walks on once all three are filled in; "
              "Ctrl+Q ends Mindprint."))
{
    setWindowIcon(catalogue::icon(Art::BigCat));
    setFont(garamond(windowPoints));

    lblan = makeLabel(this, QStringLiteral("lblan"), twips(105, 120, 6015, 285),
                      garamond(12, true), headingAlignment, false);
    lblan->setText(heading());
    // 285 is the label's own height from the rectangle above, and textsToPrepare() repeats it:
    // change all three together.
    fitOneLine(lblan, twips(285));

    const QFont boxFont = garamond(boxPoints);
    txtan1 = new AnimalBox(this, QStringLiteral("txtan1"), twips(1500, 735, 3000, 495));
    txtan2 = new AnimalBox(this, QStringLiteral("txtan2"), twips(1500, 1335, 3000, 495));
    txtan3 = new AnimalBox(this, QStringLiteral("txtan3"), twips(1500, 1950, 3000, 495));
    txtan1->setAccessibleName(tr("Favourite animal"));
    txtan2->setAccessibleName(tr("Second favourite animal"));
    txtan3->setAccessibleName(tr("Third favourite animal"));
    for (AnimalBox *box : {txtan1, txtan2, txtan3})
        box->setFont(boxFont);
    txtan2->hide();
    txtan3->hide();
    // Tab passes over boxes that are still hidden, so the whole chain can be set now.
    setTabOrder(txtan1, txtan2);
    setTabOrder(txtan2, txtan3);
    labelBox(lblan, txtan1);

    const QCursor mouse = catalogue::cursor(Pointer::Mouse);
    imgnext2 = new ImageButton(this, QStringLiteral("imgnext2"), catalogue::picture(Art::Walk),
                               twips(5070, 795, 840, 720), mouse, tr("Next"), tr("Walk on (Enter)"));
    imgnext2->hide();
    imgcancel2 = new ImageButton(this, QStringLiteral("imgcancel2"),
                                 catalogue::picture(Art::DontWalk), twips(5070, 1650, 840, 720),
                                 mouse, tr("Cancel"), tr("Quit (Ctrl+Q)"));

    // textChanged also fires when code sets the text, so filling a box from code reveals the next
    // one too.
    connect(txtan1, &QLineEdit::textChanged, this, &frmAn::txtan1_Change);
    connect(txtan2, &QLineEdit::textChanged, this, &frmAn::txtan2_Change);
    connect(txtan3, &QLineEdit::textChanged, this, &frmAn::txtan3_Change);
    connect(imgnext2, &Picture::clicked, this, &frmAn::imgnext2_Click);
    connect(imgcancel2, &Picture::clicked, this, &frmAn::imgcancel2_Click);
    // Enter goes on from inside a box only: a line edit has no use for it.
    for (AnimalBox *box : {txtan1, txtan2, txtan3})
        connect(box, &QLineEdit::returnPressed, imgnext2, &Picture::press);
    onKeys({Qt::CTRL | Qt::Key_Q}, [this] { imgcancel2->press(); });

    // In twips: the signs end at 5070 + 840 = 5910 across and 1650 + 720 = 2370 down, inside this
    // area.
    setFixedClientSize(6345, 2640);
    setDesignPosition(1935, 2235);
}

// The fonts, sizes and alignments repeat those in the constructor and have to be changed along
// with them.
QList<TextToPrepare> frmAn::textsToPrepare()
{
    // The window's own face, which its boxes take while they are made.
    return {{garamond(windowPoints), {1, 1}, 0, QStringLiteral(" ")},
            {garamond(12, true), twips(6015, 285), int(headingAlignment), heading()},
            {garamond(boxPoints), twips(3000, 495), Qt::AlignCenter, {}}};
}

void frmAn::Form_Load()
{
    frame.centerOnScreen(*this);
}

void frmAn::Form_Activate()
{
    txtan1->setFocus();
}

void frmAn::txtan1_Change()
{
    txtan2->show();
}

void frmAn::txtan2_Change()
{
    txtan3->show();
}

void frmAn::txtan3_Change()
{
    // isHidden() asks about the sign itself, whatever the state of its window, and limits the
    // announcement to the change that reveals it.
    if (!txtan1->text().isEmpty() && !txtan2->text().isEmpty() && !txtan3->text().isEmpty()
        && imgnext2->isHidden()) {
        imgnext2->show();
        announce(tr("Next push button, Enter walks on"));
    }
}

void frmAn::imgnext2_Click()
{
    frame.goTo(frame.form<frmanrea>(), *this);
}

void frmAn::imgcancel2_Click()
{
    frame.endApplication();
}
