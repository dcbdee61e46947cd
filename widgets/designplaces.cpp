// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/designplaces.h"

#include <QEvent>
#include <QWidget>

// Mirrors a right-to-left area by noting each direct child's left distance once, then moving the
// child whenever it or the area is resized. Controls must stand at their design places beforehand;
// ones added later are not followed. The object belongs to the area and goes with it.
void DesignPlaces::keep(QWidget *area)
{
    if (area->layoutDirection() == Qt::RightToLeft)
        new DesignPlaces(area);
}

DesignPlaces::DesignPlaces(QWidget *area) : QObject(area), m_area(area)
{
    for (QWidget *control : area->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow())
            continue;
        m_designLeft.insert(control, control->x());
        control->installEventFilter(this);
        // Without this, the next resize of the area would move a control already deleted.
        connect(control, &QObject::destroyed, this, [this, control] { m_designLeft.remove(control); });
        place(control);
    }
    area->installEventFilter(this);
}

void DesignPlaces::place(QWidget *control) const
{
    // In an area 400 wide, a control 100 wide designed at 20 goes to 280, leaving 20 on its right.
    const int left = m_area->width() - m_designLeft.value(control) - control->width();
    if (control->x() != left)
        control->move(left, control->y());
}

bool DesignPlaces::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == m_area) {
            for (auto it = m_designLeft.cbegin(); it != m_designLeft.cend(); ++it)
                place(it.key());
        } else if (auto *control = qobject_cast<QWidget *>(watched); m_designLeft.contains(control)) {
            place(control);
        }
    }
    return QObject::eventFilter(watched, event);
}
