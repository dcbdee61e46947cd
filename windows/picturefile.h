// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

// Reads a picture the user picked for the welcome window. Returns a null
// image for anything that cannot be shown as a small picture: a file that is
// missing, not a regular file, empty, damaged, cut short, or declaring a size
// far beyond what the picture needs. Of an icon with several sizes, the
// largest is taken.
QImage readPictureFile(const QString &path);

// The same for a file's bytes, whatever they are.
QImage readPictureBytes(QByteArray bytes);
