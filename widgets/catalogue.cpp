// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/catalogue.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QResource>
#include <QWidget>
#include <QtEndian>

#include <cstring>

namespace {

QString resourceName(Art art)
{
    switch (art) {
    case Art::Walk: return QStringLiteral("walk");
    case Art::DontWalk: return QStringLiteral("dontwalk");
    case Art::Stop: return QStringLiteral("stop");
    case Art::LeftArrow: return QStringLiteral("leftarrow");
    case Art::WritingHand: return QStringLiteral("writinghand");
    case Art::QuestionBubble: return QStringLiteral("questionbubble");
    case Art::InfoBubble: return QStringLiteral("infobubble");
    case Art::FloppyDisks: return QStringLiteral("floppies");
    case Art::ZigZag: return QStringLiteral("zigzag");
    case Art::BigCat: return QStringLiteral("bigcat");
    case Art::GreenQuestion: return QStringLiteral("greenquestion");
    }
    Q_UNREACHABLE();
}

// Every drawing is built into its pixels (premultiplied RGBA after its width
// and height), so that showing one copies it instead of parsing XPM.
// Copied once, then kept in Qt's cache.
QPixmap load(const QString &name)
{
    QPixmap pixmap;
    if (QPixmapCache::find(name, &pixmap))
        return pixmap;
    const QResource flat(QStringLiteral(":/%1.rgba").arg(name));
    const auto *data = flat.data();
    if (!data || flat.compressionAlgorithm() != QResource::NoCompression || flat.size() < 8)
        return pixmap;
    const int width = int(qFromBigEndian<quint32>(data));
    const int height = int(qFromBigEndian<quint32>(data + 4));
    if (flat.size() != 8 + qint64(width) * height * 4)
        return pixmap;
    QImage image(width, height, QImage::Format_RGBA8888_Premultiplied);
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), data + 8 + qsizetype(y) * width * 4, size_t(width) * 4);
    pixmap = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(name, pixmap);
    return pixmap;
}

// The application's style, except for the arrow on a menu bar's overflow
// button: the style's own is a PNG, and reading it would load every image
// plugin at start-up. The left arrow, turned to where the hidden entries are.
class OwnArrowStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        if (which != SP_ToolBarHorizontalExtensionButton)
            return QProxyStyle::standardIcon(which, option, widget);
        const Qt::LayoutDirection direction =
                widget ? widget->layoutDirection() : QGuiApplication::layoutDirection();
        const QPixmap arrow = load(QStringLiteral("leftarrow"));
        if (direction == Qt::RightToLeft)
            return QIcon(arrow);
        return QIcon(QPixmap::fromImage(arrow.toImage().mirrored(true, false)));
    }
};

} // namespace

namespace catalogue {

QPixmap picture(Art art)
{
    return load(resourceName(art));
}

QPixmap picture(Art art, Qt::LayoutDirection direction)
{
    if (art != Art::LeftArrow || direction != Qt::RightToLeft)
        return picture(art);
    return QPixmap::fromImage(picture(art).toImage().mirrored(true, false));
}

QIcon icon(Art art)
{
    QIcon icon;
    const QString small = resourceName(art) + QStringLiteral("16");
    if (QFile::exists(QStringLiteral(":/%1.rgba").arg(small)))
        icon.addPixmap(load(small));
    icon.addPixmap(picture(art));
    return icon;
}

QCursor cursor(Pointer pointer)
{
    // The hot spots: the mouse's nose and the cone's tip.
    switch (pointer) {
    case Pointer::Mouse:
        return QCursor(load(QStringLiteral("mousecursor")), 1, 1);
    case Pointer::TrafficCone:
        return QCursor(load(QStringLiteral("trafficcone")), 15, 1);
    }
    Q_UNREACHABLE();
}

void useOwnOverflowArrow()
{
    if (!dynamic_cast<OwnArrowStyle *>(QApplication::style()))
        QApplication::setStyle(new OwnArrowStyle(QApplication::style()));
}

} // namespace catalogue
