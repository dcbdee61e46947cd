// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: turns each drawing into the pixels Mindprint shows, so that
// start-up copies them instead of parsing XPM. The drawings stay the sources.
//   flatten OUTPUT-FOLDER DRAWING.xpm...
// Each NAME.xpm becomes NAME.rgba: width and height as 32-bit big-endian
// numbers, then the rows of premultiplied RGBA, one byte per channel, which
// reads the same on every byte order.

#include <QDir>
#include <QSaveFile>
#include <QFileInfo>
#include <QImage>
#include <QtEndian>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s output-folder drawing.xpm...\n", argv[0]);
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    if (!output.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "flatten: cannot make %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const QString source = QString::fromLocal8Bit(argv[i]);
        const QImage drawing = QImage(source, "xpm").convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        if (drawing.isNull()) {
            std::fprintf(stderr, "flatten: cannot read %s\n", argv[i]);
            return 1;
        }
        QByteArray flat(8, '\0');
        qToBigEndian<quint32>(drawing.width(), flat.data());
        qToBigEndian<quint32>(drawing.height(), flat.data() + 4);
        for (int y = 0; y < drawing.height(); ++y)
            flat.append(reinterpret_cast<const char *>(drawing.constScanLine(y)), drawing.width() * 4);
        QSaveFile file(output.filePath(QFileInfo(source).completeBaseName() + QStringLiteral(".rgba")));
        if (!file.open(QIODevice::WriteOnly) || file.write(flat) != flat.size() || !file.commit()) {
            std::fprintf(stderr, "flatten: cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
