// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frame.h"
#include "app/languages.h"
#include "settings.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>
#include <optional>

// The options Mindprint answers itself, described in the current language.
struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QCoreApplication::translate("main", "Show this help and end.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QCoreApplication::translate("main", "Show the version and end.")};
};

static void describe(QCommandLineParser &parser, const Options &options)
{
    // Qt's own options are single-dash words, as in "-platform xcb".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
            "main", "A light-hearted quiz about your three favourite animals.\n"
                    "Qt's own options, such as -platform or -style, are passed on to Qt."));
    parser.addOption(options.help);
    parser.addOption(options.version);
    // QApplication takes these itself later on: accept them and pass them on.
    for (const char *name : {"platform", "platformpluginpath", "platformtheme", "plugin",
                             "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                             "display", "geometry", "title", "icon", "name", "visual",
                             "style", "stylesheet"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : {"reverse", "widgetcount", "testability", "nograb", "dograb", "sync"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Whether the arguments ask Mindprint to answer and end; sets the error
// text for arguments it refuses.
static bool answersAtOnce(QCommandLineParser &parser, const Options &options,
                          const QStringList &arguments, QString &error)
{
    if (!parser.parse(arguments))
        error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        //: %1 is an argument given on the command line, as it was typed.
        error = QCoreApplication::translate("main", "Unexpected argument '%1'.")
                        .arg(parser.positionalArguments().first());
    return !error.isEmpty() || parser.isSet(options.help) || parser.isSet(options.version);
}

// Answers --help, --version and mistakes on the command line before any window
// system is needed, so that they work with no display at all. Returns the exit
// status when Mindprint should end at once, nothing when it should start.
static std::optional<int> answerCommandLine(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QString error;
    {
        QCommandLineParser parser;
        const Options options;
        describe(parser, options);
        if (!answersAtOnce(parser, options, arguments, error))
            return std::nullopt;
    }

    // Enough of Qt to name the program in the usage line and to speak the
    // user's language; no display needed. The answer is worded afresh in it.
    QCoreApplication core(argc, argv);
    languages::install();
    QCommandLineParser parser;
    const Options options;
    describe(parser, options);
    error.clear();
    answersAtOnce(parser, options, arguments, error);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "mindprint: %s\n%s", qPrintable(error), qPrintable(parser.helpText()));
        return 2;
    }
    if (parser.isSet(options.help))
        std::fputs(qPrintable(parser.helpText()), stdout);
    else
        std::printf("Mindprint %s\n", settings::version);
    return 0;
}

int main(int argc, char *argv[])
{
    if (const std::optional<int> status = answerCommandLine(argc, argv))
        return *status;

    // On a desktop that offers both, X11 lets Mindprint place its windows in
    // the middle of the screen, which Wayland does not. Qt falls back to
    // Wayland when no X server answers; a platform the user chose stands.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");

    QApplication app(argc, argv);
    languages::install();
    QApplication::setApplicationName(QStringLiteral("Mindprint"));
    QApplication::setApplicationVersion(QString::fromLatin1(settings::version));
    // Wayland's application id; launchers and task bars match it to the entry.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(settings::desktopId));
    // Mindprint decides itself when it ends; hiding windows never ends it.
    QApplication::setQuitOnLastWindowClosed(false);

    int status = 0;
    {
        Frame frame;
        QObject::connect(&frame, &Frame::ended, &app, [] { QCoreApplication::exit(0); });
        frame.start();
        status = app.exec();
    }
    // Qt 6.4's Wayland plugin can hang for ever as it stops its two event
    // threads: when the first is told to stop just after it was handed a read,
    // it leaves that read unfinished, and the second then waits on it. A busy
    // machine makes it likely. The windows are gone and nothing is left to
    // save, so Mindprint ends here, before that teardown.
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
