// SPDX-License-Identifier: GPL-3.0-or-later
// The floor Mindprint's welcome window is measured against: what Qt Widgets
// costs for one window of the same size with a bold label and a background
// that changes colour every second, and nothing else.

#include <QApplication>
#include <QLabel>
#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(473, 150);

    QLabel label(QStringLiteral("A bare window, a bold label, and a flashing background."),
                 &window);
    QFont font = label.font();
    font.setBold(true);
    font.setPointSizeF(20.25);
    label.setFont(font);
    label.setWordWrap(true);
    label.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label.setGeometry(15, 0, 455, 66);

    QTimer timer;
    timer.setInterval(1000);
    QObject::connect(&timer, &QTimer::timeout, &window, [&window] {
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(QRandomGenerator::global()->generate()));
        window.setPalette(palette);
    });
    timer.start();

    window.show();
    return app.exec();
}
