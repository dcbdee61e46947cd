// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/languages.h"

#include "widgets/typography.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace languages {
namespace {

// The user's languages up to the first English one: English is what
// Mindprint and Qt are written in, so a user who puts it first reads every
// text untranslated, and nothing need be looked for.
QList<QLocale> beforeEnglish(const QLocale &locale)
{
    QList<QLocale> wanted;
    for (const QString &language : locale.uiLanguages()) {
        const QLocale one(language);
        if (one.language() == QLocale::English || language == QLatin1String("C")
            || language == QLatin1String("POSIX"))
            break;
        if (one.language() != QLocale::C)
            wanted << one;
    }
    return wanted;
}

// Each catalogue takes the first of those languages it has, as every program
// on the desktop does; says which it took, English if none.
QLocale::Language installFirst(QTranslator &translator, const QList<QLocale> &wanted,
                               const QString &name, const QString &folder)
{
    for (const QLocale &language : wanted)
        if (translator.load(language, name, QStringLiteral("_"), folder)
            && QCoreApplication::installTranslator(&translator))
            return language.language();
    return QLocale::English;
}

// Whether the catalogue's language reads from right to left.
bool rightToLeft(const QTranslator &translator)
{
    //: Write RTL for a language read from right to left, LTR for one read from
    //: left to right: every window of Mindprint then mirrors its design or not.
    const char *direction = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");
    return translator.translate("QGuiApplication", direction) == QLatin1String("RTL");
}

} // namespace

void install(const QLocale &locale)
{
    static QTranslator qt, own;
    QCoreApplication::removeTranslator(&qt);
    QCoreApplication::removeTranslator(&own);
    QLocale::Language shown = QLocale::English;
    if (const QList<QLocale> wanted = beforeEnglish(locale); !wanted.isEmpty()) {
        installFirst(qt, wanted, QStringLiteral("qtbase"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        shown = installFirst(own, wanted, QStringLiteral("mindprint"), QStringLiteral(":/i18n"));
    }
    setTextsLanguage(shown);
    // The windows read the way Mindprint's own texts do: where only Qt speaks
    // the language, they stay English, left to right. Set, not detected, so
    // that Qt's catalogue cannot turn them; only where there are windows.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(shown != QLocale::English && rightToLeft(own)
                                                    ? Qt::RightToLeft
                                                    : Qt::LeftToRight);
}

} // namespace languages
