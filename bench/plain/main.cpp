// SPDX-License-Identifier: GPL-3.0-or-later
// Mindprint written plainly in Qt, as the floor its welcome window and its
// steps are measured against. The welcome window has Mindprint's content: a
// menu bar with one menu, the greeting in bold Garamond 20.25 pt, three XPM
// pictures, a window icon and a flashing background. The later windows hold
// the same controls with the same texts and titles, in the desktop's default
// font, each built when first shown; the keys are Mindprint's.

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

// Runs a short quiz as a chain of top-level windows: a greeting, three animals to type, a reason
// for each, and a text put together from the answers. The answers stay in the boxes they were
// typed in; on the way forward ask() and tell() read them there and fill in the next window. The
// later windows are built on first need and kept in file-level pointers until main() ends, so
// going back finds the answers in place. In both input windows the walk picture doubles as state:
// next() does nothing until it is visible.
const QColor darkRed(64, 0, 0);

// Twips to pixels.
QRect tw(int left, int top, int width, int height)
{
    // Fifteen twips make a pixel, and integer division drops the rest towards zero: tw(225, -15,
    // 6825, 990) is 15, -1, 455 by 66 pixels.
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// Child labels inherit this palette, which is what turns their text white. Line edits and text
// boxes draw with other colour roles and keep their usual look.
void paintDarkRed(QWidget *window)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, darkRed);
    palette.setColor(QPalette::WindowText, Qt::white);
    window->setPalette(palette);
}

// The parent owns the label. Call this before the parent is shown: a child added to a visible
// widget stays hidden until it is shown itself.
QLabel *picture(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setPixmap(QPixmap(QStringLiteral(":/%1.xpm").arg(QLatin1String(name))));
    // Stretches the pixmap to the given rectangle, whatever the size of the XPM.
    label->setScaledContents(true);
    label->setGeometry(geometry);
    return label;
}

QLabel *label(QWidget *parent, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(geometry);
    return label;
}

// Needs the final size, so constructors call it last. A window of 423 by 176 on a 1920 by 1080
// screen at the origin goes to 959 - 211 = 748, 539 - 87 = 452.
void centre(QWidget *window)
{
    window->move(window->screen()->geometry().center() - window->rect().center());
}

// Width and height are in twips, as for tw(). bench_measure's steps mode recognises the windows by
// title, compared character for character, so a title changed here must be changed there too.
void fixedWindow(QWidget *window, const QString &title, const char *icon, int width, int height)
{
    window->setWindowTitle(title);
    window->setWindowIcon(QPixmap(QStringLiteral(":/%1.xpm").arg(QLatin1String(icon))));
    window->setFixedSize(width / 15, height / 15);
    paintDarkRed(window);
}

class Welcome : public QWidget
{
public:
    Welcome()
    {
        setWindowTitle(QStringLiteral("Mindprint"));
        setWindowIcon(QPixmap(QStringLiteral(":/zigzag.xpm")));
        paintDarkRed(this);
        auto *menuBar = new QMenuBar(this);
        QMenu *menu = menuBar->addMenu(QStringLiteral("&Menu"));
        QAction *begin = menu->addAction(QStringLiteral("&Begin"));
        begin->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
        // The local action hides the method of the same name, hence this->begin().
        connect(begin, &QAction::triggered, this, [this] { this->begin(); });
        QAction *flashing = menu->addAction(QStringLiteral("&Flashing color thing"));
        flashing->setCheckable(true);
        flashing->setChecked(true);
        QAction *quit = menu->addAction(QStringLiteral("&Quit"));
        quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
        connect(quit, &QAction::triggered, qApp, &QApplication::quit);
        QAction *about = menu->addAction(QStringLiteral("&About..."));
        // Queued, so that the menu has finished handling its key or click before about() starts
        // the dialog's nested event loop.
        connect(about, &QAction::triggered, this, [this] { this->about(); }, Qt::QueuedConnection);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        // The layout keeps the menu bar above its content, so positions inside area count from
        // below the bar. That is also why the bar's height is added to the 150 pixels in resize().
        layout->setMenuBar(menuBar);
        auto *area = new QWidget(this);
        layout->addWidget(area);

        QLabel *greeting = label(area,
                                 QStringLiteral("Welcome to your mindprint!  Are you ready to begin?"),
                                 tw(225, -15, 6825, 990));
        QFont font(QStringLiteral("EB Garamond"));
        font.setPointSizeF(20.25);
        font.setBold(true);
        greeting->setFont(font);
        greeting->setWordWrap(true);
        greeting->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        picture(area, "writinghand", tw(225, 1275, 525, 570));
        picture(area, "walk", tw(2310, 1350, 870, 675));
        picture(area, "dontwalk", tw(3945, 1365, 870, 675));

        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] {
            QPalette palette = this->palette();
            // fromRgb() ignores the top byte, so any 32-bit number gives an opaque colour:
            // 0x80102030 becomes red 16, green 32, blue 48. Changing a copy of the current palette
            // keeps the white text.
            palette.setColor(QPalette::Window,
                             QColor::fromRgb(QRandomGenerator::global()->generate()));
            setPalette(palette);
        });
        timer->start(1000);
        resize(473, 150 + menuBar->sizeHint().height());
        centre(this);
    }

protected:
    // Takes Return and the keypad's Enter alike. Other keys go to the base class, which lets them
    // pass on as usual.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            begin();
        else
            QWidget::keyPressEvent(event);
    }

private:
    // Defined further down, because the body needs the complete Animals class.
    void begin();
    void about();
};

class Animals : public QWidget
{
public:
    Animals()
    {
        fixedWindow(this, QStringLiteral("Favourite Animals"), "bigcat", 6345, 2640);
        label(this, QStringLiteral("PLEASE ENTER YOUR 3 FAVOURITE ANIMALS:"), tw(105, 120, 6015, 285))
                ->setAlignment(Qt::AlignHCenter);
        for (int i = 0; i < 3; ++i) {
            boxes[i] = new QLineEdit(this);
            // The tops come to 49, 89 and 129 pixels, the last from 1945 / 15 rounded down.
            boxes[i]->setGeometry(tw(1500, 735 + 605 * i, 3000, 495));
            boxes[i]->setAlignment(Qt::AlignCenter);
            connect(boxes[i], &QLineEdit::returnPressed, this, [this] { next(); });
        }
        // Tab skips hidden boxes, so each box can be reached only after something was typed in the
        // one before it. Once shown, a box stays.
        boxes[1]->hide();
        boxes[2]->hide();
        connect(boxes[0], &QLineEdit::textChanged, boxes[1], &QWidget::show);
        connect(boxes[1], &QLineEdit::textChanged, boxes[2], &QWidget::show);
        // The lambda reads walk when the signal fires, not when it is connected, so it does not
        // matter that walk is assigned only below.
        connect(boxes[2], &QLineEdit::textChanged, this, [this] {
            if (filled())
                walk->show();
        });
        walk = picture(this, "walk", tw(5070, 795, 840, 720));
        // An explicit hide() keeps the picture hidden when the window itself is shown.
        walk->hide();
        picture(this, "dontwalk", tw(5070, 1650, 840, 720));
        centre(this);
    }

    // Only an empty box counts as unfilled; a single space is enough.
    bool filled() const
    {
        return !boxes[0]->text().isEmpty() && !boxes[1]->text().isEmpty()
                && !boxes[2]->text().isEmpty();
    }

    // Public because begin() and back() set the focus here, and ask() and tell() read the texts.
    QLineEdit *boxes[3];

private:
    void next();
    QLabel *walk;
};

class Reasons : public QWidget
{
public:
    Reasons()
    {
        fixedWindow(this, QStringLiteral("Why Are These Your Favourite Animals?"), "greenquestion",
                    6810, 6510);
        for (int i = 0; i < 3; ++i) {
            questions[i] = label(this, QString(), tw(345, 375 + 1670 * i, 6100, 270));
            boxes[i] = new QPlainTextEdit(this);
            boxes[i]->setGeometry(tw(300, 960 + 1620 * i, 6200, 1000));
            boxes[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            // Otherwise Tab would be typed into the answer instead of moving to the next box, and
            // the keys sent by bench_measure rely on it moving.
            boxes[i]->setTabChangesFocus(true);
        }
        boxes[1]->hide();
        boxes[2]->hide();
        connect(boxes[0], &QPlainTextEdit::textChanged, boxes[1], &QWidget::show);
        connect(boxes[1], &QPlainTextEdit::textChanged, boxes[2], &QWidget::show);
        // The picture stays once shown. After going back and forward again, Ctrl+Return therefore
        // works at once, without retyping a reason.
        connect(boxes[2], &QPlainTextEdit::textChanged, this, [this] { walk->show(); });
        picture(this, "leftarrow", tw(1740, 5535, 840, 720));
        walk = picture(this, "walk", tw(2900, 5535, 840, 720));
        walk->hide();
        picture(this, "dontwalk", tw(4065, 5535, 840, 720));
        // A shortcut works whichever box has the focus, while plain Return still starts a new line
        // in the answer.
        auto *next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), this);
        connect(next, &QShortcut::activated, this, [this] { this->next(); });
        auto *back = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this);
        connect(back, &QShortcut::activated, this, [this] { this->back(); });
        centre(this);
    }

    // Asks about the animals as they stand, and selects the answers.
    void ask(const Animals &animals)
    {
        static const char *const ranks[] = {"most", "second", "third"};
        for (int i = 0; i < 3; ++i) {
            // With "cat" in the first box this reads: Why is the cat your most favourite animal?
            questions[i]->setText(QStringLiteral("Why is the ") + animals.boxes[i]->text()
                                  + QStringLiteral(" your ") + QLatin1String(ranks[i])
                                  + QStringLiteral(" favourite animal?"));
            boxes[i]->show();
            // Typing then replaces the old answer. Selecting alone does not emit textChanged.
            boxes[i]->selectAll();
        }
        boxes[0]->setFocus();
    }

    QPlainTextEdit *boxes[3];

private:
    void next();
    void back();
    QLabel *questions[3];
    QLabel *walk;
};

class Profile : public QWidget
{
public:
    Profile()
    {
        fixedWindow(this, QStringLiteral("Your mindprint..."), "zigzag", 9630, 7215);
        QLabel *title = label(this,
                              QStringLiteral("In-depth analysis of your personality has revealed "
                                             "the following..."),
                              tw(1590, 135, 6135, 750));
        title->setWordWrap(true);
        title->setAlignment(Qt::AlignHCenter);
        text = label(this, QString(), tw(630, 1365, 8310, 270));
        // Wrapping makes the height depend on the width, which tell() relies on.
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignHCenter);
        // Selectable, as Mindprint's profile is.
        text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        picture(this, "stop", tw(4335, 6180, 720, 840));
        centre(this);
    }

    // Each answer starts on its own line, and the three line feeds after it leave two blank lines
    // before the next paragraph.
    void tell(const Animals &animals, const Reasons &reasons)
    {
        const QString lf = QStringLiteral("\n");
        text->setText(QStringLiteral("Your favourite animal, ") + animals.boxes[0]->text()
                      + QStringLiteral(", is how you see yourself:  ") + lf
                      + reasons.boxes[0]->toPlainText() + lf + lf + lf
                      + QStringLiteral("Your second favourite animal, ") + animals.boxes[1]->text()
                      + QStringLiteral(", is how you wish others to see you:  ") + lf
                      + reasons.boxes[1]->toPlainText() + lf + lf + lf
                      + QStringLiteral("Your third favourite animal, ") + animals.boxes[2]->text()
                      + QStringLiteral(", is how you really are:  ") + lf
                      + reasons.boxes[2]->toPlainText());
        // Must follow setText(). The width stays at 554 pixels and the height grows from the
        // initial 18 to fit the wrapped text, which would otherwise be cut off.
        text->resize(text->width(), text->heightForWidth(text->width()));
    }

private:
    QLabel *text;
};

class About : public QDialog
{
public:
    explicit About(QWidget *owner) : QDialog(owner)
    {
        fixedWindow(this, QStringLiteral("About Mindprint..."), "infobubble", 4530, 2940);
        // These three overlap, and later siblings lie on top, so the order of the calls decides
        // what covers what: floppies is in front.
        picture(this, "questionbubble", tw(195, 465, 405, 435));
        picture(this, "infobubble", tw(420, 675, 360, 420));
        picture(this, "floppies", tw(150, 765, 375, 405));
        QLabel *note = label(this,
                             QStringLiteral("Hi.  I'm Talvo.  This is my first Ostrel application.  "
                                            "The analysis is scientifically based on a vast "
                                            "accumulation of knowledge garnered whilst pursuing "
                                            "my B.A. in Psychology.  (NOT.)\n\nEnjoy!"),
                             tw(930, 120, 3495, 2220));
        note->setWordWrap(true);
        note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        picture(this, "leftarrow", tw(2055, 2445, 495, 435));
        centre(this);
    }
};

Welcome *welcome;
// Each stays null until its window is first needed. Reasons is built only in Animals::next(), so
// its methods can count on animals being set.
std::unique_ptr<Animals> animals;
std::unique_ptr<Reasons> reasons;
std::unique_ptr<Profile> profile;

void Welcome::begin()
{
    if (!animals)
        animals = std::make_unique<Animals>();
    animals->show();
    animals->activateWindow();
    animals->boxes[0]->setFocus();
    hide();
}

void Welcome::about()
{
    About dialog(this);
    // Blocks here until the dialog closes, which Escape does by QDialog's default. The nested loop
    // still delivers the timer, so the background goes on flashing.
    dialog.exec();
}

void Animals::next()
{
    if (!walk->isVisible())
        return;
    if (!reasons)
        reasons = std::make_unique<Reasons>();
    // Asked anew on every pass, so animals changed after going back show up in the questions.
    reasons->ask(*this);
    reasons->show();
    // back() leaves the reasons window open, so on a second pass show() changes nothing and these
    // two calls bring it forward.
    reasons->raise();
    reasons->activateWindow();
    hide();
}

void Reasons::next()
{
    if (!walk->isVisible())
        return;
    if (!profile)
        profile = std::make_unique<Profile>();
    profile->tell(*animals, *this);
    profile->show();
    profile->activateWindow();
    hide();
}

void Reasons::back()
{
    animals->show();
    animals->raise();
    animals->activateWindow();
    // With the focus in a line edit, Return leads straight on to next() again.
    animals->boxes[0]->setFocus();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Welcome window;
    welcome = &window;
    window.show();
    const int status = app.exec();
    // Widgets must be destroyed while the QApplication exists. Left to themselves, these
    // file-level pointers would be cleared only after main() has returned and app is gone.
    profile.reset();
    reasons.reset();
    animals.reset();
    return status;
}
