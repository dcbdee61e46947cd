// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frmProfile.h"

#include "app/frame.h"
#include "widgets/animalbox.h"
#include "widgets/catalogue.h"
#include "widgets/labels.h"
#include "widgets/picture.h"
#include "widgets/reasonbox.h"
#include "widgets/typography.h"
#include "windows/frmAn.h"
#include "windows/frmanrea.h"

#include <QLabel>

namespace {
QString title()
{
    return frmProfile::tr("In-depth analysis of your personality has revealed the following...");
}
const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
} // namespace

frmProfile::frmProfile(Frame &frame)
    : Form(frame, QStringLiteral("frmProfile"), tr("Your mindprint..."),
           tr("Enter or Esc ends Mindprint; Ctrl+A and Ctrl+C copy the profile."))
{
    setWindowIcon(catalogue::icon(Art::ZigZag));
    setFont(garamond(14.25));

    lbltitle = makeLabel(this, QStringLiteral("lbltitle"), twips(1590, 135, 6135, 750),
                         garamond(15.75, true, true), centred, true, QColor(255, 255, 0));
    lbltitle->setText(title());
    lbltitle->setAccessibleName(spoken(lbltitle->text()));
    lblprofile = makeLabel(this, QStringLiteral("lblprofile"), twips(630, 1365, 8310, 270),
                           garamond(12, true), centred, true);
    // A profile worth keeping can be selected and copied; a screen reader's
    // caret then reads it line by line.
    lblprofile->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    imgstop = new ImageButton(this, QStringLiteral("imgstop"), catalogue::picture(Art::Stop),
                              twips(4335, 6180, 720, 840),
                              catalogue::cursor(Pointer::TrafficCone), tr("Stop"),
                              tr("End Mindprint (Enter or Esc)"));
    connect(imgstop, &Picture::clicked, this, &frmProfile::imgstop_Click);
    // Enter and Esc are the window's own (keyPressEvent), so that a screen
    // reader hears them.
    onKeys({Qt::CTRL | Qt::Key_Q}, [this] { imgstop->press(); });

    setFixedClientSize(9630, 7215);
    setDesignPosition(1395, 1875);
}

QList<TextToPrepare> frmProfile::textsToPrepare()
{
    // The profile's sentences move with the animals' names and the reasons
    // in them: their letters are prepared wherever they may fall, not their
    // places.
    return {{garamond(15.75, true, true), twips(6135, 750), int(centred) | Qt::TextWordWrap, title()},
            {garamond(12, true), twips(8310, 1000), int(centred), {}, true}};
}

void frmProfile::Form_Activate()
{
    const frmAn &animals = frame.form<frmAn>();
    const frmanrea &reasons = frame.form<frmanrea>();
    const QString lf = QStringLiteral("\n");
    //: %1 is the favourite animal, exactly as the user typed it: any word, of
    //: any gender, or nothing at all. Put no article before it. The user's
    //: reason follows on the next line.
    const QString first = tr("Your favourite animal, %1, is how you see yourself:  ")
                                  .arg(isolated(animals.txtan1->text()));
    //: %1 is the second favourite animal, exactly as the user typed it: any
    //: word, of any gender, or nothing at all. Put no article before it. The
    //: user's reason follows on the next line.
    const QString second = tr("Your second favourite animal, %1, is how you wish others to see you:  ")
                                   .arg(isolated(animals.txtan2->text()));
    //: %1 is the third favourite animal, exactly as the user typed it: any word,
    //: of any gender, or nothing at all. Put no article before it. The user's
    //: reason follows on the next line.
    const QString third = tr("Your third favourite animal, %1, is how you really are:  ")
                                  .arg(isolated(animals.txtan3->text()));
    const QString profile = first + lf + isolated(reasons.txtanrea1->toPlainText()) + lf + lf + lf
            + second + lf + isolated(reasons.txtanrea2->toPlainText()) + lf + lf + lf + third + lf
            + isolated(reasons.txtanrea3->toPlainText());
    {
        // Its text control is made with its first text.
        const ApplicationFontLent lent(lblprofile);
        lblprofile->setText(profile);
    }
    // Keep the width and grow downwards; whatever runs past the window is cut.
    fitWrapped(lblprofile);
    // The keys that select and copy it, and a screen reader's caret, start there.
    lblprofile->setFocus();
}

void frmProfile::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
        || event->key() == Qt::Key_Escape)
        imgstop->press();
    else
        Form::keyPressEvent(event);
}

void frmProfile::imgstop_Click()
{
    frame.endApplication();
}
