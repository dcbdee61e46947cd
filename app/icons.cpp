// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: writes the application icon into a hicolor icon theme folder,
// at every size the desktop asks for. The pixel art is enlarged by whole
// steps without smoothing, so that it stays sharp.

#include <QDir>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s small.xpm large.xpm icon-name theme-folder\n", argv[0]);
        return 2;
    }
    const QImage small(QString::fromLocal8Bit(argv[1]));
    const QImage large(QString::fromLocal8Bit(argv[2]));
    const QString name = QString::fromLocal8Bit(argv[3]);
    const QDir theme(QString::fromLocal8Bit(argv[4]));
    if (small.size() != QSize(16, 16) || large.size() != QSize(32, 32)) {
        std::fprintf(stderr, "icons: the drawings must be 16 and 32 pixels square\n");
        return 1;
    }
    const struct {
        int size;
        const QImage &drawing;
    } sizes[] = {{16, small}, {32, large}, {48, small}, {64, large}, {128, large}, {256, large}};
    for (const auto &[size, drawing] : sizes) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString file = theme.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (!theme.mkpath(folder)
            || !drawing.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(file)) {
            std::fprintf(stderr, "icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
