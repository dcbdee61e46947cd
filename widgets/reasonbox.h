// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

// The box a reason is written into: grey, several lines, wrapped at its
// width, with a paragraph written right to left against its right edge.
// Tab leaves it for the next control.
class ReasonBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    // Made in its parent's face: the application's own is never set up.
    ReasonBox(QWidget *parent, const QString &name, const QRect &geometry);

    // Selects the whole text, so that typing replaces it. A box without the
    // focus keeps it to itself: a screen reader would read out the selection
    // of every box, focused or not.
    void selectWhole();
};
