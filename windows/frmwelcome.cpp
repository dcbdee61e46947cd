// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frmwelcome.h"

#include "app/frame.h"
#include "widgets/catalogue.h"
#include "widgets/dialogs.h"
#include "widgets/labels.h"
#include "widgets/picture.h"
#include "widgets/typography.h"
#include "windows/frmAn.h"
#include "windows/frmProfile.h"
#include "windows/frmabout.h"
#include "windows/frmanrea.h"
#include "windows/picturefile.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QCompleter>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <array>
#include <cmath>

frmwelcome::frmwelcome(Frame &frame)
    : Form(frame, QStringLiteral("frmwelcome"), QStringLiteral("Mindprint"),
           tr("Enter begins; Ctrl+Q ends Mindprint; Alt+M opens the menu; "
              "Ctrl+O changes the picture; Shift+F10 chooses a background colour."))
{
    nextRandom = [] { return QRandomGenerator::global()->generateDouble(); };
    catalogue::useOwnOverflowArrow();
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    menuBar->setAccessibleName(tr("Menu bar"));
    //: Each entry of the menu, and the menu itself, has its own access letter
    //: (after the &): keep them all different.
    mnuMenu = menuBar->addMenu(tr("&Menu"));
    mnuMenu->setObjectName(QStringLiteral("mnuMenu"));
    mnuMenu->setAccessibleName(tr("Menu"));
    // The menu speaks in Mindprint's face, at the desktop's menu size: the
    // window then has one face to load before it first appears, not two.
    QFont menuFont = menuBar->font();
    menuFont.setFamilies(garamond(menuFont.pointSizeF()).families());
    menuFont.setStyleHint(QFont::Serif);
    menuBar->setFont(menuFont);
    mnuMenu->setFont(menuFont);
    const auto addEntry = [this](const char *name, const QString &caption) {
        QAction *action = mnuMenu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    mnuBegin = addEntry("mnuBegin", tr("&Begin"));
    mnuBegin->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    mnuflashcolor = addEntry("mnuflashcolor",
                             //: Switches the background that changes colour every second.
                             tr("&Flashing color thing"));
    mnuflashcolor->setCheckable(true);
    mnuQuit = addEntry("mnuQuit", tr("&Quit"));
    mnuQuit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    mnuAbout = addEntry("mnuAbout", tr("&About..."));
    connect(mnuBegin, &QAction::triggered, this, &frmwelcome::mnuBegin_Click);
    connect(mnuflashcolor, &QAction::triggered, this, &frmwelcome::mnuflashcolor_Click);
    connect(mnuQuit, &QAction::triggered, this, &frmwelcome::mnuQuit_Click);
    // Whatever opens a modal window returns first and opens it right after:
    // assistive technology waits for the return of its call.
    connect(mnuAbout, &QAction::triggered, this, &frmwelcome::mnuAbout_Click,
            Qt::QueuedConnection);

    // The controls keep their places when the window is resized; the bare
    // background grows with it and takes the background gestures.
    background = new QWidget(this);
    background->setObjectName(QStringLiteral("background"));
    background->setAccessibleName(tr("Background"));
    background->installEventFilter(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(background);

    lblgreeting = makeLabel(background, QStringLiteral("lblgreeting"), twips(225, -15, 6825, 990),
                            garamond(20.25, true), Qt::AlignHCenter | Qt::AlignTop, true);
    lblgreeting->setText(tr("Welcome to your mindprint!  Are you ready to begin?"));

    imgpsych = new Picture(background, QStringLiteral("imgpsych"),
                           catalogue::picture(Art::WritingHand), twips(225, 1275, 525, 570));
    imgpsych->setAccessibleName(tr("Change picture"));
    imgpsych->setToolTip(tr("Change this picture (Ctrl+O)"));
    imgpsych->setAccessibleDescription(imgpsych->toolTip());
    // The signs get their cursor, and the window its icon, once it is drawn.
    imgnext1 = new ImageButton(background, QStringLiteral("imgnext1"), catalogue::picture(Art::Walk),
                               twips(2310, 1350, 870, 675), QCursor(), tr("Next"), tr("Begin (Enter)"));
    imgcancel1 = new ImageButton(background, QStringLiteral("imgcancel1"),
                                 catalogue::picture(Art::DontWalk), twips(3945, 1365, 870, 675),
                                 QCursor(), tr("Cancel"), tr("Quit (Ctrl+Q)"));
    connect(imgpsych, &Picture::clicked, this, &frmwelcome::imgpsych_Click, Qt::QueuedConnection);
    connect(imgnext1, &Picture::clicked, this, &frmwelcome::imgnext1_Click);
    connect(imgcancel1, &Picture::clicked, this, &frmwelcome::imgcancel1_Click);
    // Ctrl+Q is Quit's, in the menu; Enter is the window's own (keyPressEvent).
    onKeys({Qt::CTRL | Qt::Key_O}, [this] { imgpsych->press(); });
    onKeys({Qt::Key_Menu, Qt::SHIFT | Qt::Key_F10}, [this] { pressBackground(Qt::RightButton); });

    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setInterval(1000);
    connect(Timer3, &QTimer::timeout, this, &frmwelcome::Timer3_Timer);

    m_afterFirstPaint = new QTimer(this);
    m_afterFirstPaint->setSingleShot(true);
    connect(m_afterFirstPaint, &QTimer::timeout, this, &frmwelcome::putOnIconAndCursors);

    resize(twips(7095), twips(2250) + menuBar->sizeHint().height());
    setDesignPosition(1710, 4215);
}

QColor frmwelcome::paletteColor(int index)
{
    static constexpr std::array<QRgb, 16> colors{
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };
    return QColor(colors.at(index));
}

void frmwelcome::Form_Load()
{
    frame.centerOnScreen(*this);
    mnuflashcolor->setChecked(true);
    Timer3->start();
    // At the latest, should the window not be drawn soon (another workspace).
    m_afterFirstPaint->start(500);
}

void frmwelcome::paintEvent(QPaintEvent *event)
{
    Form::paintEvent(event);
    if (m_afterFirstPaint->isActive())
        m_afterFirstPaint->start(0);
}

void frmwelcome::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    // The window manager takes a few milliseconds to frame a new window
    // before it may be drawn; that wait is used once the window is on its way.
    QMetaObject::invokeMethod(this, &frmwelcome::prepareGreeting, Qt::QueuedConnection);
}

void frmwelcome::prepareGreeting()
{
    // Breaking the greeting into lines, as its label will, loads its face and
    // the measures of its letters: the first paint need not wait for them.
    if (!windowHandle()->isExposed())
        lblgreeting->fontMetrics().boundingRect(lblgreeting->contentsRect(),
                                                int(lblgreeting->alignment()) | Qt::TextWordWrap,
                                                lblgreeting->text());
}

void frmwelcome::putOnIconAndCursors()
{
    // Decoding these before the first paint would only delay it. The icon is
    // Mindprint's own too, which its message boxes and dialogs show.
    const QIcon icon = catalogue::icon(Art::ZigZag);
    setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
    const QCursor mouse = catalogue::cursor(Pointer::Mouse);
    imgnext1->setCursor(mouse);
    imgcancel1->setCursor(mouse);
}

bool frmwelcome::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != background)
        return Form::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        m_leftPressed = mouse->button() == Qt::LeftButton;
        pressBackground(mouse->button());
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const bool click = m_leftPressed && mouse->button() == Qt::LeftButton
                && background->rect().contains(mouse->position().toPoint());
        m_leftPressed = false;
        if (click)
            Form_Click();
        return true;
    }
    return false;
}

void frmwelcome::keyPressEvent(QKeyEvent *event)
{
    // Reached only when the menu bar has not taken the key to open its menu.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        imgnext1->press();
    else
        Form::keyPressEvent(event);
}

void frmwelcome::pressBackground(Qt::MouseButton button)
{
    // The colour choice is modal: the press returns before it opens.
    QMetaObject::invokeMethod(this, [this, button] { Form_MouseDown(button); },
                              Qt::QueuedConnection);
}

void frmwelcome::stopFlashing()
{
    Timer3->stop();
    setBackColor(baseColor);
    mnuflashcolor->setChecked(false);
}

void frmwelcome::Form_Click()
{
    stopFlashing();
}

void frmwelcome::Timer3_Timer()
{
    // Rounding halves to even makes 0 and 14 half as likely as the others,
    // and white (15) impossible.
    const long index = std::lrint(nextRandom() * 14);
    setBackColor(paletteColor(int(index)));
}

void frmwelcome::mnuflashcolor_Click()
{
    // The action has already flipped its own mark; what counts is the mark
    // the user saw when choosing the entry.
    const bool wasChecked = !mnuflashcolor->isChecked();
    if (wasChecked) {
        stopFlashing();
    } else {
        Timer3->start();
        mnuflashcolor->setChecked(true);
    }
}

void frmwelcome::imgnext1_Click()
{
    frame.goTo(frame.form<frmAn>(), *this);
}

void frmwelcome::mnuBegin_Click()
{
    imgnext1_Click();
}

void frmwelcome::imgcancel1_Click()
{
    frame.endApplication();
}

void frmwelcome::mnuQuit_Click()
{
    frame.endApplication();
}

void frmwelcome::mnuAbout_Click()
{
    frmabout &about = frame.form<frmabout>();
    frame.centerOnScreen(about);
    frame.show(about, Frame::Modality::Modal);
}

void frmwelcome::imgpsych_Click()
{
    if (!cbdbox) {
        cbdbox = new QFileDialog(this);
        cbdbox->setObjectName(QStringLiteral("cbdbox"));
        // Qt's own dialog shows the title and the filter's label exactly.
        cbdbox->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
        cbdbox->setAcceptMode(QFileDialog::AcceptOpen);
        // Enter can close the dialog with its list of completions still open,
        // left floating over the welcome window and taking its keys.
        connect(cbdbox, &QDialog::finished, this, [this] {
            for (QCompleter *completer : cbdbox->findChildren<QCompleter *>())
                completer->popup()->hide();
        });
    }
    //: The title of the file dialog opened by a click on the little picture at
    //: the left of the welcome window (a writing hand).
    cbdbox->setWindowTitle(tr("SO, you don't like the left hand icon.  Here, change it."));
    // The label is what stands before the last parentheses, which hold the
    // patterns the dialog lists.
    cbdbox->setNameFilter(tr("Pictures (*.bmp;*.ico)") + QStringLiteral(" (*.bmp *.ico)"));
    if (dialogs::exec(*cbdbox) != QDialog::Accepted)
        return;

    const QString path = cbdbox->selectedFiles().value(0);
    if (!path.endsWith(QLatin1String(".bmp")) && !path.endsWith(QLatin1String(".ico"))) {
        dialogs::message(this,
                         //: A pun: the picture stands at the left, and right-handers
                         //: are said to be clumsy with their left hand.
                         tr("The selected file is invalid.  I might have known you "
                            "right-handers can't do anything left."),
                         QMessageBox::Warning, QStringLiteral("Mindprint"));
        return;
    }
    const QImage picture = readPictureFile(path);
    if (picture.isNull()) {
        dialogs::message(this,
                         //: %1 is the full path of the file the user chose.
                         tr("Mindprint could not read this file as a picture:\n%1").arg(isolated(path)),
                         QMessageBox::Warning, QStringLiteral("Mindprint"));
        return;
    }
    imgpsych->setPixmap(QPixmap::fromImage(picture));
}

std::optional<QColor> frmwelcome::chooseColor()
{
    if (!cdbcolor) {
        cdbcolor = new QColorDialog(this);
        cdbcolor->setObjectName(QStringLiteral("cdbcolor"));
        cdbcolor->setOption(QColorDialog::DontUseNativeDialog);
    }
    cdbcolor->setCurrentColor(m_confirmedColor);
    if (dialogs::exec(*cdbcolor) != QDialog::Accepted)
        return std::nullopt;
    m_confirmedColor = cdbcolor->currentColor().toRgb();
    return m_confirmedColor;
}

void frmwelcome::Form_MouseDown(Qt::MouseButton button)
{
    if (button != Qt::RightButton)
        return;
    Timer3->stop();
    dialogs::message(this,
                     tr("Easter Egg!  You get to pick your background color.  "
                        "Anything but white."),
                     QMessageBox::NoIcon, tr("Easter Egg 1"));
    std::optional<QColor> color = chooseColor();
    while (color && color->rgb() == QColor(Qt::white).rgb()) {
        dialogs::message(this,
                         tr("I'm being kind here, but you've got to cooperate.  "
                            "NO WHITE!"),
                         QMessageBox::Critical, tr("No White"));
        color = chooseColor();
    }
    // A cancelled choice applies nothing.
    if (!color)
        return;
    setBackColor(*color);
    frame.form<frmAn>().setBackColor(*color);
    frame.form<frmanrea>().setBackColor(*color);
    frame.form<frmProfile>().setBackColor(*color);
    frame.form<frmabout>().setBackColor(*color);
}
