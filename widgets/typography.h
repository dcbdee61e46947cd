// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QLocale>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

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
    explicit ApplicationFontLent(QWidget *to);
    ~ApplicationFontLent();
    ApplicationFontLent(const ApplicationFontLent &) = delete;
    ApplicationFontLent &operator=(const ApplicationFontLent &) = delete;

    // The widget it is lent to. A box lends its parent's font to the Qt
    // base it is built on, as `QLineEdit(ApplicationFontLent(parent).to())`:
    // the font is the parent's until the base is built, when the temporary
    // ends.
    QWidget *to() const { return m_to; }

private:
    const QFont m_application;
    QWidget *const m_to;
};

// Garamond where there is one, else EB Garamond, else any serif face; for
// the letters of a script it lacks, the book face chosen for that script.
QFont garamond(qreal points, bool bold = false, bool italic = false);
// Told in which language Mindprint's own texts are shown (English when they
// are not translated): translated bold faces then carry the letters with
// accents, and Arabic and Hebrew come in a face made for them (see garamond()).
void setTextsLanguage(QLocale::Language language);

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
