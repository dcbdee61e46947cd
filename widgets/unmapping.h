// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// How a window leaves the screen, the one place where Qt 6.11 and Qt 6.8
// differ in it. On Wayland, Qt 6.8 destroys a hidden window's surface; Qt
// 6.11 keeps the surface and takes away only its role. weston hands the
// keyboard on to the window below when a surface is destroyed, but to no
// window at all when only the role goes: so on Wayland a hidden window
// gives up its surface, with every Qt, and gets a new one when shown again.
void hideFromTheScreen(QWidget &window);
