// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

// The box an animal is typed into: grey, with its text centred. It keeps its
// selection while it does not have the focus, as the multi-line boxes do.
// Qt's line edit drops it on most ways of losing the focus and, in the boxes
// without the focus, whenever the window is activated; a window manager
// that is late with an activation does both just after a handler has
// selected the animals for retyping. Assistive technology reads it to its
// last letter and types into it as the user does.
class AnimalBox : public QLineEdit
{
    Q_OBJECT
public:
    // Made in its parent's face: the application's own is never set up.
    AnimalBox(QWidget *parent, const QString &name, const QRect &geometry);

    // Selects the whole text, so that typing replaces it. A box without the
    // focus keeps it to itself: a screen reader would read out the selection
    // of every box, focused or not.
    void selectWhole();

    // Where Qt draws the caret, for assistive technology to place each letter.
    QRect caretRect() const { return cursorRect(); }

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Selects without telling assistive technology, unless the box has the
    // focus: Qt's line edit tells of each selection through its editing
    // control, whose signals carry nothing else that a box without the
    // focus needs.
    void select(int start, int length);
};
