// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>

class QWidget;

// Keeps the controls of an area at their design places, measured from the
// edge where the area's reading starts: from its right edge where it is laid
// out right to left, so that the window is the mirror of its design. A
// control that grows keeps that edge, and the controls keep their distance
// from it as the area is resized. Left to right, Qt places them so already.
class DesignPlaces : public QObject
{
    Q_OBJECT
public:
    // Takes the present places of the area's controls, an area that no
    // layout places them in, as their design places, left to right.
    static void keep(QWidget *area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit DesignPlaces(QWidget *area);
    void place(QWidget *control) const;

    QWidget *const m_area;
    // Each control's distance from the area's left edge in the design.
    QHash<QWidget *, int> m_designLeft;
};
