// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace languages {
namespace {

// Each catalogue takes the first of the user's languages it has, as every
// program on the desktop does; English, the language Mindprint is written
// in, ends the search when it comes first.
bool loadFirst(QTranslator &translator, const QLocale &locale, const QString &name,
               const QString &folder)
{
    for (const QString &language : locale.uiLanguages()) {
        const QLocale wanted(language);
        if (wanted.language() == QLocale::English || language == QLatin1String("C")
            || language == QLatin1String("POSIX"))
            return false;
        if (wanted.language() != QLocale::C
            && translator.load(wanted, name, QStringLiteral("_"), folder))
            return true;
    }
    return false;
}

void replace(QTranslator &translator, const QLocale &locale, const QString &name,
             const QString &folder)
{
    QCoreApplication::removeTranslator(&translator);
    if (loadFirst(translator, locale, name, folder))
        QCoreApplication::installTranslator(&translator);
}

} // namespace

void install(const QLocale &locale)
{
    static QTranslator qt, own;
    replace(qt, locale, QStringLiteral("qtbase"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    replace(own, locale, QStringLiteral("mindprint"), QStringLiteral(":/i18n"));
}

} // namespace languages
