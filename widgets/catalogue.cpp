#include "widgets/catalogue.h"

#include <QFile>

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

} // namespace

namespace catalogue {

QPixmap picture(Art art)
{
    return QPixmap(QStringLiteral(":/%1.xpm").arg(resourceName(art)));
}

QIcon icon(Art art)
{
    QIcon icon;
    const QString small = QStringLiteral(":/%116.xpm").arg(resourceName(art));
    if (QFile::exists(small))
        icon.addFile(small, QSize(16, 16));
    icon.addPixmap(picture(art));
    return icon;
}

QCursor cursor(Pointer pointer)
{
    switch (pointer) {
    case Pointer::Mouse:
        return QCursor(QPixmap(QStringLiteral(":/mousecursor.xpm")), 1, 1);
    case Pointer::TrafficCone:
        return QCursor(QPixmap(QStringLiteral(":/trafficcone.xpm")), 15, 1);
    }
    Q_UNREACHABLE();
}

} // namespace catalogue
