// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/picturefile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

namespace {

// Far more than a 35 x 38 picture needs, and small enough to decode at once.
constexpr qint64 maxFileBytes = 8 * 1024 * 1024;
constexpr int maxSide = 1024;

quint32 le32(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 le16(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// Qt's BMP reader leaves missing rows blank rather than failing, so an
// uncompressed bitmap must hold all the rows its header promises.
bool bitmapComplete(const QByteArray &bytes, qsizetype start, bool fileHeader)
{
    const qsizetype info = start + (fileHeader ? 14 : 0);
    if (bytes.size() < info + 16)
        return false;
    const quint32 infoSize = le32(bytes, info);
    qint64 width, height, bitCount, compression = 0;
    if (infoSize == 12) {
        width = le16(bytes, info + 4);
        height = le16(bytes, info + 6);
        bitCount = le16(bytes, info + 10);
    } else {
        if (bytes.size() < info + 20)
            return false;
        width = qint32(le32(bytes, info + 4));
        height = qAbs(qint64(qint32(le32(bytes, info + 8))));
        bitCount = le16(bytes, info + 14);
        compression = le32(bytes, info + 16);
    }
    // Sizes no small picture has would only overflow the sums below.
    if (width <= 0 || width > 65535 || height > 65535 || bitCount == 0 || bitCount > 64)
        return false;
    if (compression != 0 && compression != 3)
        return true; // run-length data has no fixed size to check
    if (!fileHeader)
        height /= 2; // an icon's bitmap counts its mask's rows too
    const qint64 stride = ((width * bitCount + 31) / 32) * 4;
    const qint64 dataStart = fileHeader ? start + le32(bytes, start + 10) : info + infoSize;
    return dataStart + stride * height <= bytes.size();
}

bool iconEntryComplete(const QByteArray &bytes, int entry)
{
    const qsizetype at = 6 + 16 * qsizetype(entry);
    if (bytes.size() < at + 16)
        return false;
    const qint64 size = le32(bytes, at + 8);
    const qint64 offset = le32(bytes, at + 12);
    if (offset + size > bytes.size())
        return false;
    if (bytes.mid(offset, 4) == QByteArray("\x89PNG", 4))
        return true;
    return bitmapComplete(bytes, offset, false);
}

} // namespace

QImage readPictureFile(const QString &path)
{
    const QFileInfo info(path);
    // Devices and pipes would block the window; folders are not pictures.
    if (!info.isFile() || info.size() == 0 || info.size() > maxFileBytes)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readPictureBytes(file.read(maxFileBytes + 1));
}

QImage readPictureBytes(QByteArray bytes)
{
    if (bytes.isEmpty() || bytes.size() > maxFileBytes)
        return {};

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (format.isEmpty())
        return {};

    // Of several sizes, take the largest that fits the limit.
    int best = -1;
    QSize bestSize;
    const int count = qMin(reader.imageCount(), 256);
    for (int i = 0; i < qMax(count, 1); ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        const QSize size = reader.size();
        if (!size.isValid() || size.width() > maxSide || size.height() > maxSide)
            continue;
        if (format == "ico" && !iconEntryComplete(bytes, i))
            continue;
        if (best < 0 || size.width() * size.height() > bestSize.width() * bestSize.height()) {
            best = i;
            bestSize = size;
        }
    }
    if (best < 0)
        return {};
    if (format == "bmp" && !bitmapComplete(bytes, 0, true))
        return {};

    // The reader cannot always go back, so start afresh at the chosen entry.
    buffer.seek(0);
    QImageReader chosen(&buffer, format);
    if (best > 0 && !chosen.jumpToImage(best))
        return {};
    // A reader may decode more than the size it gave: Qt's GIF reader gives
    // that of the first frame, and then decodes the whole screen of the header.
    QImage picture = chosen.read();
    if (picture.width() > maxSide || picture.height() > maxSide)
        return {};
    return picture;
}
