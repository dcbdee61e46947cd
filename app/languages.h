// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

namespace languages {

// Puts Mindprint's texts, and those of Qt's own dialogs, into the first of
// the locale's languages that each has a translation for, unless English
// comes first. Replaces whatever an earlier call installed, tells the faces
// which language Mindprint's own texts are in, and turns the application
// right to left where that language is read so.
void install(const QLocale &locale = QLocale::system());

} // namespace languages
