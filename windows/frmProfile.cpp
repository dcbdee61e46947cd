// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frmProfile.h"

#include "app/frame.h"
#include "widgets/catalogue.h"
#include "widgets/picture.h"
#include "windows/frmAn.h"
#include "windows/frmanrea.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
QString title()
{
    return QStringLiteral("In-depth analysis of your personality has revealed the following...");
}
const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
} // namespace

frmProfile::frmProfile(Frame &frame)
    : Form(frame, QStringLiteral("frmProfile"), QStringLiteral("Your mindprint..."))
{
    setWindowIcon(catalogue::icon(Art::ZigZag));
    setFont(garamond(14.25));

    lbltitle = makeLabel(this, QStringLiteral("lbltitle"), twips(1590, 135, 6135, 750),
                         garamond(15.75, true, true), centred, true, QColor(255, 255, 0));
    lbltitle->setText(title());
    lblprofile = makeLabel(this, QStringLiteral("lblprofile"), twips(630, 1365, 8310, 270),
                           garamond(12, true), centred, true);

    imgstop = new ImageButton(this, QStringLiteral("imgstop"), catalogue::picture(Art::Stop),
                              twips(4335, 6180, 720, 840),
                              catalogue::cursor(Pointer::TrafficCone), QStringLiteral("Stop"),
                              QStringLiteral("End Mindprint (Enter or Esc)"));
    connect(imgstop, &Picture::clicked, this, &frmProfile::imgstop_Click);
    onKeys({Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::CTRL | Qt::Key_Q},
           [this] { imgstop->press(); });

    setFixedClientSize(9630, 7215);
    setDesignPosition(1395, 1875);
}

QList<TextToPrepare> frmProfile::textsToPrepare()
{
    // The profile's sentences move with the animals' names in them: their
    // letters are prepared, not their places.
    return {{garamond(15.75, true, true), twips(6135, 750), int(centred) | Qt::TextWordWrap, title()},
            {garamond(12, true), twips(8310, 1000), int(centred), {}}};
}

void frmProfile::Form_Activate()
{
    const frmAn &animals = frame.form<frmAn>();
    const frmanrea &reasons = frame.form<frmanrea>();
    const QString lf = QStringLiteral("\n");
    const QString profile = QStringLiteral("Your favourite animal, ") + animals.txtan1->text()
            + QStringLiteral(", is how you see yourself:  ") + lf
            + reasons.txtanrea1->toPlainText() + lf + lf + lf
            + QStringLiteral("Your second favourite animal, ") + animals.txtan2->text()
            + QStringLiteral(", is how you wish others to see you:  ") + lf
            + reasons.txtanrea2->toPlainText() + lf + lf + lf
            + QStringLiteral("Your third favourite animal, ") + animals.txtan3->text()
            + QStringLiteral(", is how you really are:  ") + lf + reasons.txtanrea3->toPlainText();
    lblprofile->setText(profile);
    // Keep the width and grow downwards; whatever runs past the window is cut.
    lblprofile->resize(lblprofile->width(), lblprofile->heightForWidth(lblprofile->width()));
}

void frmProfile::imgstop_Click()
{
    frame.endApplication();
}
