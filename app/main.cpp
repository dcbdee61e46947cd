// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frame.h"
#include "settings.h"
#include "widgets/catalogue.h"

#include <QApplication>

int main(int argc, char *argv[])
{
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
