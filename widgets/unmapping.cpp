// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/unmapping.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

void hideFromTheScreen(QWidget &window)
{
    window.hide();
    // QWidget follows the window's platform surface, so that showing it
    // again makes a new one.
    if (QGuiApplication::platformName() == QLatin1String("wayland") && window.windowHandle())
        window.windowHandle()->destroy();
}
