// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frmabout.h"

#include "app/frame.h"
#include "settings.h"
#include "widgets/catalogue.h"
#include "widgets/labels.h"
#include "widgets/picture.h"
#include "widgets/typography.h"
#include "windows/frmwelcome.h"

#include <QCloseEvent>
#include <QLabel>

// Builds a small dialog owned by the welcome window, with three pictures, a note and a back arrow.
// One static function composes the note, both for preparing the text beforehand and for filling
// the label when the window loads. The arrow, Esc, Enter and the title bar's close control lead to
// the same handler, which unloads this window; Ctrl+Q ends the whole application instead.
frmabout::frmabout(Frame &frame)
    : Form(frame, QStringLiteral("frmabout"), tr("About Mindprint..."),
           tr("Esc or Enter closes it."), &frame.form<frmwelcome>())
{
    setWindowIcon(catalogue::icon(Art::InfoBubble));
    setFont(garamond(14.25, true));

    // The pictures overlap, and a later sibling is drawn above an earlier one: this one spans 195
    // to 600 across and the next starts at 420, so the order of creation decides what is seen.
    imgicon = new Picture(this, QStringLiteral("imgicon"), catalogue::picture(Art::QuestionBubble),
                          twips(195, 465, 405, 435));
    imgicon2 = new Picture(this, QStringLiteral("imgicon2"), catalogue::picture(Art::InfoBubble),
                           twips(420, 675, 360, 420));
    imgicon3 = new Picture(this, QStringLiteral("imgicon3"), catalogue::picture(Art::FloppyDisks),
                           twips(150, 765, 375, 405));
    imgicon->setAccessibleName(tr("Question bubble"));
    imgicon2->setAccessibleName(tr("Information bubble"));
    imgicon3->setAccessibleName(tr("Floppy disks"));

    lblabout = makeLabel(this, QStringLiteral("lblabout"), twips(930, 120, 3495, 2220),
                         garamond(9, true), Qt::AlignLeft | Qt::AlignTop, true);

    imgdoneabout = new ImageButton(this, QStringLiteral("imgdoneabout"),
                                   catalogue::picture(Art::LeftArrow, layoutDirection()), twips(2055, 2445, 495, 435),
                                   catalogue::cursor(Pointer::Mouse), tr("Back"),
                                   tr("Close (Esc or Enter)"));
    connect(imgdoneabout, &Picture::clicked, this, &frmabout::imgdoneabout_Click);
    // Esc and Enter are the window's own (keyPressEvent), so that a screen
    // reader hears them and the window it returns to.
    onKeys({Qt::CTRL | Qt::Key_Q}, [this] { this->frame.endApplication(); });

    setFixedClientSize(4530, 2940);
    setDesignPosition(2595, 2820);
}

QString frmabout::note(const QString &contactEmail)
{
    const QString lf = QStringLiteral("\n");
    //: A joke: the author's mock-serious claim, taken back at the end. Talvo is
    //: the author, Ostrel the tool the program was written with: keep both names.
    QString text = tr("Hi.  I'm Talvo.  This is my first Ostrel application.  "
                      "The analysis is scientifically based on a vast accumulation of "
                      "knowledge garnered whilst pursuing my B.A. in Psychology.  (NOT.)")
            + lf + lf + tr("Enjoy!");
    // An empty or null address ends the note at its second paragraph, with no blank lines after
    // it.
    if (!contactEmail.isEmpty())
        //: %1 is the author's e-mail address.
        text += lf + lf + tr("Comments?  E-mail me:  %1").arg(contactEmail);
    return text;
}

QList<TextToPrepare> frmabout::textsToPrepare()
{
    // Font, size, alignment and wrapping repeat those of lblabout in the constructor.
    return {{garamond(9, true), twips(3495, 2220), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
             note(QString::fromUtf8(settings::contactEmail))}};
}

void frmabout::Form_Load()
{
    lblabout->setText(note(QString::fromUtf8(settings::contactEmail)));
}

void frmabout::imgdoneabout_Click()
{
    // Keep this the last step here and in the callers: the window is given up, not just hidden, so
    // its members should not be used afterwards.
    frame.unload<frmabout>();
}

void frmabout::keyPressEvent(QKeyEvent *event)
{
    // Key_Return is the main Enter key and Key_Enter the keypad's, so both are tested.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return
        || event->key() == Qt::Key_Enter)
        imgdoneabout->press();
    else
        Form::keyPressEvent(event);
}

// Replaces Form::closeEvent, which would end the application. Ignoring the event keeps Qt from
// hiding the window itself and leaves its removal to the frame.
void frmabout::closeEvent(QCloseEvent *event)
{
    // Its close control does what its left arrow does.
    event->ignore();
    imgdoneabout_Click();
}
