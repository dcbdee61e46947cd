// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

// The one place that knows Mindprint's artwork.
enum class Art {
    Walk,
    DontWalk,
    Stop,
    LeftArrow,
    WritingHand,
    QuestionBubble,
    InfoBubble,
    FloppyDisks,
    ZigZag,
    BigCat,
    GreenQuestion,
};

enum class Pointer {
    Mouse,
    TrafficCone,
};

namespace catalogue {
QPixmap picture(Art art);
// The picture as a window read that way shows it: the left arrow, which
// stands for going back, points back the way the window reads; every other
// picture stays as drawn.
QPixmap picture(Art art, Qt::LayoutDirection direction);
QIcon icon(Art art);
QCursor cursor(Pointer pointer);
// Makes the application's style draw Mindprint's own arrow on a menu bar's
// overflow button; once, before the first menu bar is made.
void useOwnOverflowArrow();
}
