// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

class QWidget;

// How news, such as a sign that has appeared, reaches a screen reader, which
// reads it out at once. From Qt 6.8 it is an announcement; before, it is a
// notification shown in a window of its own that never reaches the screen.
class News
{
public:
    News();
    ~News();
    News(const News &) = delete;
    News &operator=(const News &) = delete;

    // Told on behalf of a control of the window, the one with the focus.
    void tell(QWidget *from, const QString &news);

private:
    std::unique_ptr<QWidget> m_notification;
};
