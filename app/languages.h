// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

namespace languages {

// Puts Mindprint's texts, and those of Qt's own dialogs, into the first of
// the locale's languages that each has a translation for, unless English
// comes first. Replaces whatever an earlier call installed.
void install(const QLocale &locale = QLocale::system());

// Whether Mindprint's own texts are shown translated.
bool translated();

} // namespace languages
