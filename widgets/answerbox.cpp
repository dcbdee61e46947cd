// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/answerbox.h"

#include <QWidget>

namespace answerbox {

void paint(QWidget *box)
{
    // Starts from the box's present palette, so its other colours stay.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QColor(192, 192, 192));
    palette.setColor(QPalette::Text, Qt::black);
    box->setPalette(palette);
}

QObject *editingControl(const QWidget *box, const char *className)
{
    // Looks at direct children only; the first of that class or a subclass wins, and null means
    // none was found.
    for (QObject *child : box->children())
        if (child->inherits(className))
            return child;
    return nullptr;
}

} // namespace answerbox
