// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/picture.h"

#include <QAccessibleWidget>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Screen readers see an image button as a button they can press, and a
// plain picture as a graphic, which they can press too when it takes clicks.
class PictureAccessible : public QAccessibleWidget
{
public:
    PictureAccessible(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (picture()->pressable())
            names << pressAction();
        return names;
    }

    void doAction(const QString &name) override
    {
        if (name == pressAction() && picture()->pressable())
            picture()->press();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    Picture *picture() const { return static_cast<Picture *>(widget()); }
};

QAccessibleInterface *accessibleFor(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("ImageButton"))
        return new PictureAccessible(widget, QAccessible::Button);
    if (className == QLatin1String("Picture"))
        return new PictureAccessible(widget, QAccessible::Graphic);
    return nullptr;
}

} // namespace

Picture::Picture(QWidget *parent, const QString &name, const QPixmap &pixmap, const QRect &geometry)
    : QWidget(parent), m_pixmap(pixmap)
{
    static const bool accessible = (QAccessible::installFactory(accessibleFor), true);
    Q_UNUSED(accessible);
    setObjectName(name);
    setGeometry(geometry);
    setFocusPolicy(Qt::NoFocus);
}

void Picture::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    update();
}

void Picture::press()
{
    if (isVisible())
        emit clicked();
}

bool Picture::pressable() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&Picture::clicked));
}

void Picture::setVisible(bool visible)
{
    const bool appearing = visible && isHidden() && parentWidget()->isVisible();
    QWidget::setVisible(visible);
    if (!appearing || !QAccessible::isActive())
        return;
    // A screen reader keeps what it first learnt of a control: hidden. Qt
    // tells it that the picture is now showing, but not that it is visible,
    // so a picture that appears is handed over as a new one.
    QAccessibleEvent gone(this, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&gone);
    QAccessible::deleteAccessibleInterface(
            QAccessible::uniqueId(QAccessible::queryAccessibleInterface(this)));
    QAccessibleEvent created(this, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&created);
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
                         const QString &accessibleName, const QString &hint)
    : Picture(parent, name, pixmap, geometry)
{
    setCursor(cursor);
    setAccessibleName(accessibleName);
    setToolTip(hint);
    setAccessibleDescription(hint);
}

void ImageButton::paintEvent(QPaintEvent *event)
{
    Picture::paintEvent(event);
    // Filled rather than stroked, so that at any scale the line reaches the edge.
    QPainter painter(this);
    const int w = width(), h = height();
    for (const QRect &edge : {QRect(0, 0, w, 1), QRect(0, h - 1, w, 1), QRect(0, 0, 1, h),
                              QRect(w - 1, 0, 1, h)})
        painter.fillRect(edge, Qt::black);
}
