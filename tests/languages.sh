#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Mindprint speaks the language the environment asks for, from its first
# words (--help, a refused argument) on: German, French, Spanish, Arabic and
# Hebrew are built into the program; English, C and languages it lacks give the English text.
set -u
program=$1
failures=0

# The rows set the locale as they need it, "C" or one not installed too, where
# Qt may warn of the locale through its messages. Those are Qt's words, not
# Mindprint's: each is framed, shown apart, and left out of what is compared.
qt_begin="{qt-message}" qt_end="{/qt-message}"
# mindprint_only: Mindprint's own lines of the output on standard input.
mindprint_only() {
    awk -v begin="$qt_begin" -v end="$qt_end" '
        index($0, begin) == 1 { qt = 1 }
        !qt { print }
        qt && index($0, end) { qt = 0 }'
}

# says NAME WANTED VARIABLE=VALUE... -- ARGUMENT...: the second line of what
# Mindprint prints (the help's description, or the usage after an error).
says() {
    name=$1 wanted=$2
    shift 2
    settings=""
    while [ "$1" != "--" ]; do settings="$settings $1"; shift; done
    shift
    # shellcheck disable=SC2086
    printed=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG -u DISPLAY -u WAYLAND_DISPLAY \
        QT_MESSAGE_PATTERN="$qt_begin%{message}$qt_end" \
        $settings timeout 60 "$program" "$@" 2>&1)
    printf '%s\n' "$printed" | grep -qF "$qt_begin" \
        && echo "NOTE $name: Qt says: $(printf '%s\n' "$printed" | grep -F "$qt_begin" | head -n 1 | sed "s/^$qt_begin//")"
    got=$(printf '%s\n' "$printed" | mindprint_only | sed -n "${line:-2}p")
    if [ "$got" = "$wanted" ]; then
        echo "PASS $name"
    else
        echo "FAIL $name: $got"
        failures=$((failures + 1))
    fi
}

english="A light-hearted quiz about your three favourite animals."
says "German" "Ein augenzwinkerndes Quiz über deine drei Lieblingstiere." LANGUAGE=de -- --help
says "French" "Un quiz plein d'humour sur vos trois animaux préférés." LANGUAGE=fr -- --help
says "Spanish" "Un test desenfadado sobre tus tres animales favoritos." LANGUAGE=es -- --help
says "Arabic" "اختبار مرح عن حيواناتك المفضّلة الثلاثة." LANGUAGE=ar -- --help
says "Hebrew" "חידון קליל על שלוש החיות האהובות עליכם." LANG=he_IL.UTF-8 -- --help
says "German from LANG" "Ein augenzwinkerndes Quiz über deine drei Lieblingstiere." LANG=de_DE.UTF-8 -- --help
says "Austrian German" "Ein augenzwinkerndes Quiz über deine drei Lieblingstiere." LANGUAGE=de_AT -- --help
says "the first language Mindprint has" "Un test desenfadado sobre tus tres animales favoritos." \
    LANGUAGE=nl:es:de -- --help
says "English before German" "$english" LANGUAGE=en_GB:de LANG=de_DE.UTF-8 -- --help
says "LANG=C" "$english" LANG=C -- --help
says "nothing set" "$english" -- --help
says "a language Mindprint lacks" "$english" LANGUAGE=nl -- --help
line=1 says "an error in German" "mindprint: Unerwartetes Argument „cat“." LANGUAGE=de -- cat
line=1 says "Qt's own error in French" 'mindprint: Option inconnue "colour".' LANGUAGE=fr -- --colour

[ "$failures" -eq 0 ]
