// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QKeySequence>
#include <QWidget>

#include <functional>
#include <memory>

class Frame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// What every Mindprint window shares: its handlers for load and activation,
// its background colour (painted by the window, so that labels and pictures
// show it through), and its close control.
class Form : public QWidget
{
    Q_OBJECT
public:
    static constexpr QColor baseColor{64, 0, 0};

    // A window with an owner is its dialog: it stays above it, and the
    // desktop hands the keyboard back to it rather than to the owner.
    // keys says, for assistive technology, what the window's keys do.
    Form(Frame &frame, const QString &name, const QString &caption, const QString &keys,
         QWidget *owner = nullptr);

    virtual void Form_Load() {}
    virtual void Form_Activate() {}

    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor &color);

signals:
    void hidden();
    // The window has been drawn for the first time.
    void drawn();

protected:
    // Tells assistive technology news, such as a sign that has appeared: a
    // screen reader reads it out at once, and again with the control that
    // has the focus (Where Am I, or when Tab comes back to it).
    void announce(const QString &news);

    // Keys that act while this window is active, whichever of its controls
    // has the focus.
    void onKeys(const QList<QKeySequence> &keys, const std::function<void()> &action);

    // Sizes are the client area, in twips, below the title bar.
    void setFixedClientSize(int width, int height);
    void setDesignPosition(int left, int top);

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    Frame &frame;

private:
    QColor m_backColor = baseColor;
    std::unique_ptr<QWidget> m_news;
    bool m_drawn = false;
};

// A title as assistive technology reads it: a trailing "..." would be read
// "dot dot dot".
QString spoken(const QString &text);

// Twips to pixels, at 15 twips to the pixel.
constexpr int twips(int value)
{
    return value >= 0 ? (value + 7) / 15 : -((-value + 7) / 15);
}
QRect twips(int left, int top, int width, int height);
inline QSize twips(int width, int height)
{
    return {twips(width), twips(height)};
}

// Qt's line edits, text boxes and selectable labels each make a text control
// that lays its first, empty, text out in the application's font at once,
// before it takes its widget's. While one of these lives, that font is the
// widget's, and no face that Mindprint never shows is set up. Only what a
// plain QFont() is changes: no widget is told of it.
class ApplicationFontLent
{
public:
    explicit ApplicationFontLent(const QWidget *to);
    ~ApplicationFontLent();
    ApplicationFontLent(const ApplicationFontLent &) = delete;
    ApplicationFontLent &operator=(const ApplicationFontLent &) = delete;

private:
    const QFont m_application;
};

// Garamond where there is one, else EB Garamond, else any serif face.
QFont garamond(qreal points, bool bold = false, bool italic = false);

// A text that a window will show, in its face, in a control of that size and
// with its flags; without text, the letters a user may type or name there,
// at every quarter of a pixel where they may start anywhere in a sentence.
struct TextToPrepare {
    QFont font;
    QSize size;
    int flags;
    QString text;
    bool atEveryQuarter = false;
};
// Lays the text out and draws it where nobody sees it, so that a window
// built later finds the face loaded and the letters drawn.
void prepareText(const TextToPrepare &text);

// Labels show their text as plain text, white on whatever the window shows.
QLabel *makeLabel(QWidget *parent, const QString &name, const QRect &geometry, const QFont &font,
                  Qt::Alignment alignment, bool wordWrap, const QColor &color = Qt::white);
// Makes the label name the box for assistive technology, and shows text on
// it exactly as given: on a label with a buddy a single '&' would otherwise
// vanish and mark an access letter.
void labelBox(QLabel *label, QWidget *box);
void setLabelText(QLabel *label, const QString &text);
// Makes a one-line label as high as one line of its text is laid out, and
// never lower than its design height: letters that Garamond lacks come from
// a fallback face, whose line is taller.
void fitOneLine(QLabel *label, int designHeight);
// Keeps a word-wrapped label's width and makes it as high as its text, as
// QLabel::heightForWidth() would, for a label whose text can be selected:
// that one lays its text out as a document, and asked for its height, lays
// it out again twice, with the first paint still to lay it out afresh.
void fitWrapped(QLabel *label);
// What the user typed, as it goes into one of Mindprint's sentences: each
// line is set apart with Unicode's first-strong isolates, so that text in a
// right-to-left script keeps its own punctuation and leaves the sentence's
// where it belongs. The marks are invisible; the user's text is unchanged.
QString isolated(const QString &answer);
QLineEdit *makeLineEdit(QWidget *parent, const QString &name, const QRect &geometry);
QPlainTextEdit *makeTextBox(QWidget *parent, const QString &name, const QRect &geometry);
// Selects the whole text of a box, so that typing replaces it. A line edit
// without the focus keeps it to itself: a screen reader would read out the
// selection of every box, focused or not.
void selectWhole(QLineEdit *box);
void selectWhole(QPlainTextEdit *box);
