// SPDX-License-Identifier: GPL-3.0-or-later
// Mindprint in German, French, Spanish, Arabic and Hebrew: every window,
// message and Qt dialog of the walk speaks the language, the texts fit where
// the English does, the menu keeps its keys, and English stays exactly the
// design's.

#include "app/languages.h"
#include "testkit.h"
#include "widgets/accessiblewindow.h"
#include "widgets/labels.h"
#include "widgets/typography.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QGlyphRun>
#include <QLibraryInfo>
#include <QRawFont>
#include <QTextLayout>
#include <QTranslator>
#include <QVersionNumber>

namespace {

// What the user types during the walk; these stay as typed in any language.
const QStringList animals{"cheetah", "dolphin", "owl"};
const QStringList reasons{"Fast and graceful.", "Clever and playful.", "Sees in the dark."};

// Every text a user can see or hear on a window, by where it stands: captions,
// labels, buttons, menus, tooltips, accessible names and descriptions. The
// boxes' contents and the folder's files are the user's, not Mindprint's.
using Texts = QMap<QString, QString>;

void collect(QWidget *widget, const QString &where, Texts &texts)
{
    const auto put = [&](const char *what, const QString &text) {
        if (!text.isEmpty())
            texts.insert(where + QLatin1Char(':') + QLatin1String(what), readable(text));
    };
    if (widget->isWindow()) {
        put("title", widget->windowTitle());
        put("keys", AccessibleWindow::keys(widget));
    }
    put("name", widget->accessibleName());
    put("description", widget->accessibleDescription());
    put("tooltip", widget->toolTip());
    if (auto *label = qobject_cast<QLabel *>(widget))
        put("text", label->text());
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        put("text", button->text());
    if (auto *group = qobject_cast<QGroupBox *>(widget))
        put("text", group->title());
    // The file dialog's folder list names folders.
    if (auto *combo = qobject_cast<QComboBox *>(widget);
        combo && !combo->isEditable() && combo->objectName() != QLatin1String("lookInCombo"))
        for (int i = 0; i < combo->count(); ++i)
            put(qPrintable(QStringLiteral("item%1").arg(i)), combo->itemText(i));
    if (auto *menu = qobject_cast<QMenu *>(widget))
        put("title", menu->title());
    if (qobject_cast<QMenu *>(widget) || qobject_cast<QMenuBar *>(widget)) {
        int i = 0;
        for (QAction *action : widget->actions())
            put(qPrintable(QStringLiteral("action%1").arg(i++)), action->text());
    }
    if (qobject_cast<QAbstractItemView *>(widget))
        return;
    int i = 0;
    for (QObject *child : widget->children())
        if (child->isWidgetType()) {
            const QString name = child->objectName().isEmpty()
                    ? QString::fromLatin1(child->metaObject()->className()) + QString::number(i)
                    : child->objectName();
            collect(static_cast<QWidget *>(child), where + QLatin1Char('/') + name, texts);
            ++i;
        }
}

dialogs::Answer collecting(Texts &texts, const QString &where, int result = QDialog::Accepted,
                           std::function<void(QDialog &)> act = {})
{
    return [&texts, where, result, act](QDialog &dialog) {
        collect(&dialog, where, texts);
        if (act)
            act(dialog);
        return result;
    };
}

// Takes the whole quiz, About, the colour choice with white refused once,
// and a picture file of the wrong kind, collecting each window's texts once
// all of it is shown.
Texts walk()
{
    Texts texts;
    Run run;
    frmwelcome &welcome = run.welcome();
    welcome.Timer3->stop();
    collect(&welcome, "frmwelcome", texts);
    collect(welcome.mnuMenu, "mnuMenu", texts);

    const auto white = [](QDialog &dialog) {
        static_cast<QColorDialog &>(dialog).setCurrentColor(Qt::white);
    };
    dialogs::answerNext(collecting(texts, "easteregg"));
    dialogs::answerNext(collecting(texts, "cdbcolor", QDialog::Accepted, white));
    dialogs::answerNext(collecting(texts, "nowhite"));
    dialogs::answerNext(collecting(texts, "cdbcolor-again", QDialog::Rejected));
    // The colour choice, and the file dialog, open once the gesture has returned.
    QTest::mouseClick(welcome.background, Qt::RightButton, {}, QPoint(5, 140));
    Run::settle();
    dialogs::answerNext(collecting(texts, "cbdbox", QDialog::Accepted, [](QDialog &dialog) {
        static_cast<QFileDialog &>(dialog).selectFile(QStringLiteral("notes.txt"));
    }));
    dialogs::answerNext(collecting(texts, "invalid"));
    Run::click(welcome.imgpsych);
    Run::settle();
    dialogs::answerNext(collecting(texts, "cbdbox-again", QDialog::Accepted, [](QDialog &dialog) {
        static_cast<QFileDialog &>(dialog).selectFile(QStringLiteral("missing.bmp"));
    }));
    dialogs::answerNext(collecting(texts, "unreadable"));
    Run::click(welcome.imgpsych);
    Run::settle();

    openAbout(run, [&](frmabout &about) {
        collect(&about, "frmabout", texts);
        Run::click(about.imgdoneabout);
    });

    run.reachReasons(animals[0], animals[1], animals[2]);
    collect(&run.animals(), "frmAn", texts);
    run.reachProfile(reasons[0], reasons[1], reasons[2]);
    collect(&run.reasons(), "frmanrea", texts);
    collect(&run.profile(), "frmProfile", texts);
    return texts;
}

// What is left of a text once the user's words are taken out of it.
QString withoutUsersWords(QString text)
{
    for (const QString &words : animals + reasons)
        text.replace(words, QStringLiteral("…"));
    return text;
}

// Texts that read the same in the language as in English.
QStringList sameInLanguage(const QString &language)
{
    QStringList same{"Mindprint", "OK", "&HTML:"};
    if (language == QLatin1String("fr"))
        same << "&Menu" << "Menu";
    return same;
}

// Qt's own texts that a Qt release's catalogue leaves untranslated, by Qt
// release and language. Qt 6.11 gave two labels of the file dialog an access
// key, and its French, Spanish, Arabic and Hebrew catalogues have only the
// texts without it.
struct QtGap {
    int major, minor;
    const char *language, *context, *text;
};
constexpr QtGap qtGaps[]{
    {6, 11, "fr", "QFileDialog", "&Look in:"},
    {6, 11, "fr", "QFileDialog", "Files of &type:"},
    {6, 11, "es", "QFileDialog", "&Look in:"},
    {6, 11, "es", "QFileDialog", "Files of &type:"},
    {6, 11, "ar", "QFileDialog", "&Look in:"},
    {6, 11, "ar", "QFileDialog", "Files of &type:"},
    {6, 11, "he", "QFileDialog", "&Look in:"},
    {6, 11, "he", "QFileDialog", "Files of &type:"},
};

QList<QtGap> qtGapsIn(const QString &language)
{
    const QVersionNumber qt = QLibraryInfo::version();
    QList<QtGap> gaps;
    for (const QtGap &gap : qtGaps)
        if (gap.major == qt.majorVersion() && gap.minor == qt.minorVersion()
            && language == QLatin1String(gap.language))
            gaps << gap;
    return gaps;
}

// The letter after the single '&' of a menu caption.
QChar accessLetter(const QString &caption)
{
    const QString single = QString(caption).replace(QLatin1String("&&"), QString());
    const int at = single.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < single.size() ? single.at(at + 1).toUpper() : QChar();
}

// Whether a label shows all of its text, as it is laid out on the label.
bool showsWhole(const QLabel &label)
{
    const QRect room = label.contentsRect();
    if (label.wordWrap())
        return label.heightForWidth(label.width()) <= label.height();
    const QFontMetrics metrics(label.font());
    const QStringList lines = label.text().split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString &line : lines)
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest <= room.width() && metrics.height() * int(lines.size()) <= room.height() + 1;
}

// Takes the quiz, with the walk's answers, as far as the profile.
void toProfile(Run &run)
{
    run.welcome().Timer3->stop();
    run.reachReasons(animals[0], animals[1], animals[2]);
    run.reachProfile(reasons[0], reasons[1], reasons[2]);
}

QList<QLabel *> labelsOf(Run &run)
{
    QList<QLabel *> labels;
    for (Form *window : std::initializer_list<Form *>{&run.welcome(), &run.animals(), &run.reasons(),
                                                      &run.profile()})
        labels += window->findChildren<QLabel *>();
    return labels;
}

enum class WithEnglish { No, Yes };
enum class WithRightToLeft { No, Yes };

// One row per language of Mindprint's, named "C" for English.
void languageRows(WithEnglish english, WithRightToLeft rightToLeft = WithRightToLeft::Yes)
{
    QTest::addColumn<QString>("language");
    if (english == WithEnglish::Yes)
        QTest::newRow("English") << "C";
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
    QTest::newRow("Spanish") << "es";
    if (rightToLeft == WithRightToLeft::No)
        return;
    QTest::newRow("Arabic") << "ar";
    QTest::newRow("Hebrew") << "he";
}

} // namespace

class Languages : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        languages::install(QLocale::c());
        QCOMPARE(dialogs::unexpected(), 0);
        QCOMPARE(dialogs::pending(), 0);
    }

    void nothingShownIsLeftInEnglish_data();
    void nothingShownIsLeftInEnglish();
    void englishIsTheDesignsText_data();
    void englishIsTheDesignsText();
    void menuKeepsItsKeys_data();
    void menuKeepsItsKeys();
    void accessLettersChooseTheirEntries_data();
    void accessLettersChooseTheirEntries();
    void textsFitWhereTheEnglishDoes_data();
    void textsFitWhereTheEnglishDoes();
    void lettersAreAllGaramond_data();
    void lettersAreAllGaramond();
    void onlyQtsLanguageLeavesMindprintEnglish_data();
    void onlyQtsLanguageLeavesMindprintEnglish();
};

void Languages::nothingShownIsLeftInEnglish_data()
{
    languageRows(WithEnglish::No);
}

void Languages::nothingShownIsLeftInEnglish()
{
    QFETCH(QString, language);
    languages::install(QLocale::c());
    const Texts english = walk();
    languages::install(QLocale(language));
    const Texts translated = walk();

    QCOMPARE(translated.keys(), english.keys());
    QStringList same = sameInLanguage(language);
    // Only where Qt's own catalogue, as Qt installs it, lacks the text: a
    // catalogue that has it must show it.
    const QList<QtGap> gaps = qtGapsIn(language);
    if (!gaps.isEmpty()) {
        QTranslator qt;
        QVERIFY(qt.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        // It is the catalogue of Qt's file dialog: its other texts are there.
        QVERIFY(!qt.translate("QFileDialog", "File &name:").isEmpty());
        for (const QtGap &gap : gaps) {
            QVERIFY2(qt.translate(gap.context, gap.text).isEmpty(),
                     qPrintable(QStringLiteral("Qt translates it: ") + QLatin1String(gap.text)));
            same << QString::fromLatin1(gap.text);
        }
    }
    QStringList leftInEnglish;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        // Line by line, so that one translated sentence cannot hide another
        // left in English beside it.
        const QStringList was = withoutUsersWords(it.value()).split(QLatin1Char('\n'));
        const QStringList is = withoutUsersWords(translated.value(it.key())).split(QLatin1Char('\n'));
        if (is.size() != was.size()) {
            leftInEnglish << it.key() + QStringLiteral(" has other lines: ") + translated.value(it.key());
            continue;
        }
        for (int i = 0; i < was.size(); ++i) {
            const QString line = was.at(i).trimmed();
            // A line of its own that starts with a slash is the chosen file's path.
            if (line.isEmpty() || line == QStringLiteral("…") || line.startsWith(QLatin1Char('/'))
                || same.contains(line))
                continue;
            if (is.at(i).trimmed() == line)
                leftInEnglish << it.key() + QStringLiteral(": ") + line;
        }
    }
    QVERIFY2(leftInEnglish.isEmpty(), qPrintable(leftInEnglish.join(QLatin1Char('\n'))));

    // The user's words stand in the questions and the profile as typed.
    for (int i = 0; i < 3; ++i) {
        const QString question = translated.value(QStringLiteral("frmanrea/lblanrea%1:text").arg(i + 1));
        QVERIFY2(question.contains(animals[i]), qPrintable(question));
        const QString profile = translated.value(QStringLiteral("frmProfile/lblprofile:text"));
        QVERIFY2(profile.contains(animals[i]) && profile.contains(reasons[i]), qPrintable(profile));
    }
}

void Languages::englishIsTheDesignsText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("C") << "C";
    QTest::newRow("British English") << "en_GB";
    QTest::newRow("American English") << "en_US";
    QTest::newRow("Dutch, which Mindprint lacks") << "nl_NL";
    QTest::newRow("Klingon, which nobody has") << "tlh";
}

void Languages::englishIsTheDesignsText()
{
    QFETCH(QString, locale);
    languages::install(QLocale(locale));
    const Texts texts = walk();
    const QList<std::pair<const char *, QString>> design{
        {"frmwelcome:title", "Mindprint"},
        {"frmwelcome/background/lblgreeting:text",
         "Welcome to your mindprint!  Are you ready to begin?"},
        {"mnuMenu:title", "&Menu"},
        {"mnuMenu:action0", "&Begin"},
        {"mnuMenu:action1", "&Flashing color thing"},
        {"mnuMenu:action2", "&Quit"},
        {"mnuMenu:action3", "&About..."},
        {"frmAn:title", "Favourite Animals"},
        {"frmAn/lblan:text", "PLEASE ENTER YOUR 3 FAVOURITE ANIMALS:"},
        {"frmanrea:title", "Why Are These Your Favourite Animals?"},
        {"frmanrea/lblanrea1:text", "Why is the cheetah your most favourite animal?"},
        {"frmanrea/lblanrea2:text", "Why is the dolphin your second favourite animal?"},
        {"frmanrea/lblanrea3:text", "Why is the owl your third favourite animal?"},
        {"frmProfile:title", "Your mindprint..."},
        {"frmProfile/lbltitle:text",
         "In-depth analysis of your personality has revealed the following..."},
        {"frmProfile/lblprofile:text",
         "Your favourite animal, cheetah, is how you see yourself:  \nFast and graceful.\n\n\n"
         "Your second favourite animal, dolphin, is how you wish others to see you:  \n"
         "Clever and playful.\n\n\n"
         "Your third favourite animal, owl, is how you really are:  \nSees in the dark."},
        {"frmabout:title", "About Mindprint..."},
        {"frmabout/lblabout:text", frmabout::note({})},
        {"cbdbox:title", "SO, you don't like the left hand icon.  Here, change it."},
        {"cbdbox/fileTypeCombo:item0", "Pictures (*.bmp;*.ico)"},
        {"easteregg:title", "Easter Egg 1"},
        {"nowhite:title", "No White"},
        {"nowhite/qt_msgbox_label:text",
         "I'm being kind here, but you've got to cooperate.  NO WHITE!"},
        {"invalid:title", "Mindprint"},
        {"invalid/qt_msgbox_label:text",
         "The selected file is invalid.  I might have known you right-handers can't do "
         "anything left."},
    };
    for (const auto &[where, text] : design)
        QCOMPARE(texts.value(QLatin1String(where)), text);
    const QString unreadable = texts.value("unreadable/qt_msgbox_label:text");
    QVERIFY2(unreadable.startsWith("Mindprint could not read this file as a picture:\n/")
                     && unreadable.endsWith("/missing.bmp"),
             qPrintable(unreadable));
    QCOMPARE(texts.value("easteregg/qt_msgbox_label:text"),
             "Easter Egg!  You get to pick your background color.  Anything but white.");
    QCOMPARE(frmabout::note("talvo@example.org"),
             frmabout::note({}) + "\n\nComments?  E-mail me:  talvo@example.org");
}

void Languages::menuKeepsItsKeys_data()
{
    languageRows(WithEnglish::Yes);
}

void Languages::menuKeepsItsKeys()
{
    QFETCH(QString, language);
    languages::install(QLocale(language));
    Run run;
    frmwelcome &welcome = run.welcome();
    QVERIFY(!accessLetter(welcome.mnuMenu->title()).isNull());
    QList<QChar> letters;
    for (QAction *entry : welcome.mnuMenu->actions()) {
        const QChar letter = accessLetter(entry->text());
        QVERIFY2(!letter.isNull(), qPrintable(entry->text()));
        QVERIFY2(!letters.contains(letter), qPrintable(entry->text()));
        letters << letter;
    }
    QCOMPARE(letters.size(), 4);
    // The signs' tooltips name Quit's key as the menu does.
    const QString quitKey = readable(welcome.mnuQuit->shortcut().toString(QKeySequence::NativeText));
    for (const QString &tip : {welcome.imgcancel1->toolTip(), run.animals().imgcancel2->toolTip(),
                               run.reasons().imgcancel3->toolTip()})
        QVERIFY2(tip.contains(quitKey), qPrintable(tip + " / " + quitKey));
    QCOMPARE(welcome.mnuBegin->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
    QCOMPARE(welcome.mnuQuit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));

    // The keys work as in English: Ctrl+B begins.
    QApplication::setActiveWindow(&welcome);
    QTest::keyClick(&welcome, Qt::Key_B, Qt::ControlModifier);
    Run::settle();
    QCOMPARE(run.shown(), QStringList{"frmAn"});
}

void Languages::accessLettersChooseTheirEntries_data()
{
    languageRows(WithEnglish::Yes);
}

void Languages::accessLettersChooseTheirEntries()
{
    // Alt+M opens the menu and each entry's letter, as the menu shows it,
    // chooses that entry: Begin, Flashing, Quit and About, in this order.
    QFETCH(QString, language);
    languages::install(QLocale(language));
    for (int entry = 0; entry < 4; ++entry) {
        Run run;
        frmwelcome &welcome = run.welcome();
        QAction *chosen = welcome.mnuMenu->actions().at(entry);
        QSignalSpy triggered(chosen, &QAction::triggered);
        const auto open = [&] {
            QApplication::setActiveWindow(&welcome);
            const QChar menuLetter = accessLetter(welcome.mnuMenu->title());
            // As a keyboard of the language types it, letters of any script too.
            const Qt::Key menuKey = QKeySequence(QString(menuLetter))[0].key();
            QTest::sendKeyEvent(QTest::Press, &welcome, menuKey, QString(menuLetter).toLower(),
                                Qt::AltModifier);
            QTest::sendKeyEvent(QTest::Release, &welcome, menuKey, QString(menuLetter).toLower(),
                                Qt::AltModifier);
            QVERIFY(QTest::qWaitFor([&] { return welcome.mnuMenu->isVisible(); }, 10000));
            const QString letter = accessLetter(chosen->text()).toLower();
            const Qt::Key key = QKeySequence(letter.toUpper())[0].key();
            QTest::sendKeyEvent(QTest::Press, welcome.mnuMenu, key, letter, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, welcome.mnuMenu, key, letter, Qt::NoModifier);
        };
        if (chosen == welcome.mnuAbout) {
            QVERIFY(openAbout(run, [](frmabout &about) { Run::click(about.imgdoneabout); }, open));
        } else {
            open();
            Run::settle();
        }
        QVERIFY2(triggered.size() == 1, qPrintable(chosen->text()));
    }
}

void Languages::textsFitWhereTheEnglishDoes_data()
{
    languageRows(WithEnglish::Yes);
}

void Languages::textsFitWhereTheEnglishDoes()
{
    QFETCH(QString, language);
    languages::install(QLocale(language));
    Run run;
    toProfile(run);
    for (QLabel *label : labelsOf(run)) {
        if (label->objectName() == QLatin1String("lblprofile"))
            continue;
        QVERIFY2(showsWhole(*label), qPrintable(label->objectName() + ": " + label->text()));
    }
    // The profile grows downwards and ends above the stop sign.
    const frmProfile &profile = run.profile();
    QVERIFY2(profile.lblprofile->geometry().bottom() < profile.imgstop->geometry().top(),
             qPrintable(profile.lblprofile->text()));

    // The note, also with the contact line of a build that has an address.
    bool opened = openAbout(run, [&](frmabout &about) {
        QVERIFY2(showsWhole(*about.lblabout), qPrintable(about.lblabout->text()));
        about.lblabout->setText(frmabout::note("talvo.the.author@mindprint.example.org"));
        QVERIFY2(showsWhole(*about.lblabout), qPrintable(about.lblabout->text()));
        Run::click(about.imgdoneabout);
    });
    QVERIFY(opened);
}

void Languages::lettersAreAllGaramond_data()
{
    // Arabic and Hebrew letters come from faces of their own (tst_mirrored).
    languageRows(WithEnglish::Yes, WithRightToLeft::No);
}

void Languages::lettersAreAllGaramond()
{
    // Accented letters in bold come from Garamond too, not from whatever face
    // the desktop has for letters a font lacks.
    QFETCH(QString, language);
    languages::install(QLocale(language));
    Run run;
    toProfile(run);
    for (QLabel *label : labelsOf(run)) {
        QTextLayout layout(label->text(), label->font());
        layout.beginLayout();
        while (layout.createLine().isValid()) {
        }
        layout.endLayout();
        for (const QGlyphRun &run : layout.glyphRuns())
            QVERIFY2(run.rawFont().familyName().contains(QLatin1String("Garamond")),
                     qPrintable(label->objectName() + ": " + run.rawFont().familyName()));
    }
}

void Languages::onlyQtsLanguageLeavesMindprintEnglish_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Japanese") << "ja";
    QTest::newRow("Persian, which Qt reads right to left") << "fa";
}

void Languages::onlyQtsLanguageLeavesMindprintEnglish()
{
    // Qt speaks these, Mindprint does not: its windows stay the English
    // design, left to right, questions at the left.
    QFETCH(QString, language);
    languages::install(QLocale(language));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    Run run;
    run.reachReasons(animals[0], animals[1], animals[2]);
    const frmanrea &window = run.reasons();
    QCOMPARE(window.lblanrea1->text(), "Why is the " + isolated(animals[0]) + " your most favourite animal?");
    QCOMPARE(window.lblanrea1->geometry(), twips(345, 375, 6100, 270));
    QCOMPARE(QStyle::visualAlignment(window.lblanrea1->layoutDirection(),
                                     window.lblanrea1->alignment())
                     & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter),
             Qt::AlignLeft);
    const QMenuBar &bar = *run.welcome().menuBar;
    QVERIFY(bar.actionGeometry(run.welcome().mnuMenu->menuAction()).right() < bar.width() / 2);
}

QTEST_MAIN(Languages)
#include "tst_languages.moc"
