// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

class QWidget;

// How news, such as a sign that has appeared, reaches a screen reader, which
// reads it out at once, and again with the control that has the focus (Where
// Am I), whose description it becomes. From Qt 6.8 a screen reader hears that
// new description as the news itself, so it is told no other way; only
// without a control with the focus is it an announcement. Before Qt 6.8 the
// change of description carries no text and is not heard: the news is a
// notification shown in a window of its own that never reaches the screen.
class News
{
public:
    News();
    ~News();
    News(const News &) = delete;
    News &operator=(const News &) = delete;

    // Told in the window, on behalf of its control with the focus.
    void tell(QWidget *window, const QString &news);

private:
    std::unique_ptr<QWidget> m_notification;
};
