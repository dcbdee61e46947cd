#include "widgets/picture.h"

#include <QMouseEvent>
#include <QPainter>

Picture::Picture(QWidget *parent, const QString &name, const QPixmap &pixmap, const QRect &geometry)
    : QWidget(parent), m_pixmap(pixmap)
{
    setObjectName(name);
    setGeometry(geometry);
    setFocusPolicy(Qt::NoFocus);
}

void Picture::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    update();
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), m_pixmap);
}

void Picture::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    event->accept();
}

void Picture::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

ImageButton::ImageButton(QWidget *parent, const QString &name, const QPixmap &pixmap,
                         const QRect &geometry, const QCursor &cursor,
                         const QString &accessibleName, const QString &accessibleDescription)
    : Picture(parent, name, pixmap, geometry)
{
    setCursor(cursor);
    setAccessibleName(accessibleName);
    setAccessibleDescription(accessibleDescription);
}

void ImageButton::paintEvent(QPaintEvent *event)
{
    Picture::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
