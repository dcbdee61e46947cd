// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// A title as assistive technology reads it: a trailing "..." would be read
// "dot dot dot".
QString spoken(const QString &text);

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
