#include "app/frame.h"
#include "settings.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mindprint"));
    QApplication::setApplicationVersion(QString::fromLatin1(settings::version));
    // Mindprint decides itself when it ends; hiding windows never ends it.
    QApplication::setQuitOnLastWindowClosed(false);

    Frame frame;
    QObject::connect(&frame, &Frame::ended, &app, [] { QCoreApplication::exit(0); });
    frame.start();
    return app.exec();
}
