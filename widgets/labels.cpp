// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/labels.h"

#include <QLabel>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>

// Builds labels, fits their height and prepares strings for them. Whether a '&' has to be doubled
// depends on the label having a buddy, so labelBox() sets the buddy first and then writes the text
// through setLabelText(). The fit functions go by the label's present text, font and width, and
// have to run again once one of these changes.
QString spoken(const QString &text)
{
    QString name = text;
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QChar(0x2026)))
        name.chop(1);
    return name;
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QRect &geometry, const QFont &font,
                  Qt::Alignment alignment, bool wordWrap, const QColor &color)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setWordWrap(wordWrap);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    // A press on a label is the label's, not the window's background's.
    label->setAttribute(Qt::WA_NoMousePropagation);
    return label;
}

void labelBox(QLabel *label, QWidget *box)
{
    // The label must still hold its text undoubled: text() returns a doubled '&' as two, and each
    // would be doubled again.
    const QString text = label->text();
    label->setBuddy(box);
    setLabelText(label, text);
}

void setLabelText(QLabel *label, const QString &text)
{
    // A doubled '&' is drawn, and read out, as one; it marks no access letter.
    label->setText(label->buddy() ? QString(text).replace(QLatin1Char('&'), QLatin1String("&&"))
                                  : text);
}

void fitOneLine(QLabel *label, int designHeight)
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    QTextLayout layout(label->text(), label->font());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(label->width());
    layout.endLayout();
    label->resize(label->width(), std::max(designHeight, qCeil(line.height())));
}

void fitWrapped(QLabel *label)
{
    // Laid out as the label lays out its own document.
    QTextDocument document;
    document.setDefaultFont(label->font());
    // A document's default margin would narrow the lines and add to the height.
    document.setDocumentMargin(0);
    QTextOption option = document.defaultTextOption();
    option.setAlignment(label->alignment());
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    document.setTextWidth(label->width());
    document.setPlainText(label->text());
    label->resize(label->width(), qCeil(document.size().height()));
}

QString isolated(const QString &answer)
{
    const QChar firstStrongIsolate(0x2068), popDirectionalIsolate(0x2069);
    QStringList lines = answer.split(QLatin1Char('\n'));
    // A line break ends the paragraph and with it an open isolate, so one pair round the whole
    // answer would not cover its later lines. An empty answer still gets one pair.
    for (QString &line : lines)
        line = firstStrongIsolate + line + popDirectionalIsolate;
    return lines.join(QLatin1Char('\n'));
}
