#include "app/frame.h"
#include "settings.h"
#include "widgets/catalogue.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // On a desktop that offers both, X11 lets Mindprint place its windows in
    // the middle of the screen, which Wayland does not. Qt falls back to
    // Wayland when no X server answers; a platform the user chose stands.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mindprint"));
    QApplication::setApplicationVersion(QString::fromLatin1(settings::version));
    QApplication::setWindowIcon(catalogue::icon(Art::ZigZag));
    // Mindprint decides itself when it ends; hiding windows never ends it.
    QApplication::setQuitOnLastWindowClosed(false);

    Frame frame;
    QObject::connect(&frame, &Frame::ended, &app, [] { QCoreApplication::exit(0); });
    frame.start();
    return app.exec();
}
