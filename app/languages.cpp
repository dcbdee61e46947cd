// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/languages.h"

#include "widgets/typography.h"

#include <QCoreApplication>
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
// on the desktop does.
bool installFirst(QTranslator &translator, const QList<QLocale> &wanted, const QString &name,
                  const QString &folder)
{
    for (const QLocale &language : wanted)
        if (translator.load(language, name, QStringLiteral("_"), folder))
            return QCoreApplication::installTranslator(&translator);
    return false;
}

} // namespace

void install(const QLocale &locale)
{
    static QTranslator qt, own;
    QCoreApplication::removeTranslator(&qt);
    QCoreApplication::removeTranslator(&own);
    setTextsTranslated(false);
    const QList<QLocale> wanted = beforeEnglish(locale);
    if (wanted.isEmpty())
        return;
    installFirst(qt, wanted, QStringLiteral("qtbase"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    setTextsTranslated(
            installFirst(own, wanted, QStringLiteral("mindprint"), QStringLiteral(":/i18n")));
}

} // namespace languages
