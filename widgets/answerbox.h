// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QObject;
class QWidget;

// What the animal box and the reason box share.
namespace answerbox {

// The look of a box the user writes in: grey, with black text.
void paint(QWidget *box);

// Qt's boxes keep their text, and tell assistive technology of its selection,
// in an editing control of their own, of that class.
QObject *editingControl(const QWidget *box, const char *className);

} // namespace answerbox
