// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/typography.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

QRect twips(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

ApplicationFontLent::ApplicationFontLent(QWidget *to)
    : m_application(QGuiApplication::font()), m_to(to)
{
    QGuiApplication::setFont(to->font());
}

ApplicationFontLent::~ApplicationFontLent()
{
    QGuiApplication::setFont(m_application);
}

namespace {
QLocale::Language textsLanguage = QLocale::English;

// A book face for each script that Garamond lacks and Mindprint's texts are
// written in: a Naskh for Arabic, a classic Hebrew serif, each drawn to sit
// beside a Garamond of the same point size.
QString faceForScriptOf(QLocale::Language language)
{
    switch (language) {
    case QLocale::Arabic:
        return QStringLiteral("Amiri");
    case QLocale::Hebrew:
        return QStringLiteral("Frank Ruehl CLM");
    default:
        return {};
    }
}
} // namespace

void setTextsLanguage(QLocale::Language language)
{
    textsLanguage = language;
}

QFont garamond(qreal points, bool bold, bool italic)
{
    // Asking only for a face that is there spares a fallback search per font.
    // The list of installed families is at hand once the fonts are known,
    // whereas each question to hasFamily() costs a font configuration lookup.
    static const QStringList installed = QFontDatabase::families();
    static const QStringList families = [] {
        QStringList present;
        for (const QString &family : {QStringLiteral("Garamond"), QStringLiteral("EB Garamond")})
            if (installed.contains(family, Qt::CaseInsensitive))
                present << family;
        return present.isEmpty() ? QStringList{QStringLiteral("serif")} : present;
    }();
    // Debian's EB Garamond bold has no accented letters; its small-size
    // regular face has them all, and Qt thickens them for a bold font, where
    // another family would stand out in the middle of a word. Asked for only
    // where Mindprint's texts are translated: the extra family costs Qt a
    // search before the first paint, which English does without.
    static const QStringList withAccents = [] {
        const QString small = QStringLiteral("EB Garamond 08");
        return installed.contains(small, Qt::CaseInsensitive) ? families + QStringList{small}
                                                              : families;
    }();
    QFont font;
    if (const QString face = faceForScriptOf(textsLanguage); !face.isEmpty())
        font.setFamilies(families + QStringList{face});
    else
        font.setFamilies(bold && textsLanguage != QLocale::English ? withAccents : families);
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void prepareText(const TextToPrepare &text)
{
    // Drawn where the control will draw it, so that each letter falls on the
    // same fraction of a pixel. Letters typed or named fall anywhere, and Qt
    // keeps a letter for each quarter of a pixel it starts on: they are drawn
    // once, or at every quarter where the memory is worth it.
    const QString letters = text.text.isEmpty()
            ? QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                             "0123456789 .,:;'?!-()äöüßéèêàçñ")
            : text.text;
    const QFontMetrics metrics(text.font);
    const QSize size = text.text.isEmpty()
            ? QSize(metrics.horizontalAdvance(letters) + 1, metrics.height())
            : text.size;
    // Opaque, as a window's backing store is, for the same cache of drawn
    // letters.
    QImage scratch(size, QImage::Format_RGB32);
    QPainter painter(&scratch);
    painter.setFont(text.font);
    if (text.atEveryQuarter) {
        for (qreal quarter : {0.0, 0.25, 0.5, 0.75})
            painter.drawText(QPointF(quarter, metrics.ascent()), letters);
        return;
    }
    painter.drawText(scratch.rect(), text.text.isEmpty() ? 0 : text.flags, letters);
}
