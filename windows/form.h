// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/news.h"

#include <QColor>
#include <QKeySequence>
#include <QWidget>

#include <functional>
#include <memory>

class Frame;

// What every Mindprint window shares: its handlers for load and activation,
// its background colour (painted by the window, so that labels and pictures
// show it through), and its close control.
class Form : public QWidget
{
    Q_OBJECT
public:
    static constexpr QColor baseColor{64, 0, 0};

    // A window with an owner is its dialog: it stays above it, and the
    // desktop hands the keyboard back to it rather than to the owner.
    // keys says, for assistive technology, what the window's keys do.
    Form(Frame &frame, const QString &name, const QString &caption, const QString &keys,
         QWidget *owner = nullptr);

    virtual void Form_Load() {}
    virtual void Form_Activate() {}

    // Where the window's controls stand at their design places.
    virtual QWidget *designArea() { return this; }

    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor &color);

signals:
    void hidden();
    // The window has been drawn for the first time.
    void drawn();

protected:
    // Tells assistive technology news, such as a sign that has appeared: a
    // screen reader reads it out at once, and again with the control that
    // has the focus (Where Am I, or when Tab comes back to it).
    void announce(const QString &news);

    // Keys that act while this window is active, whichever of its controls
    // has the focus.
    void onKeys(const QList<QKeySequence> &keys, const std::function<void()> &action);

    // Sizes are the client area, in twips, below the title bar.
    void setFixedClientSize(int width, int height);
    void setDesignPosition(int left, int top);

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    Frame &frame;

private:
    QColor m_backColor = baseColor;
    News m_news;
    bool m_drawn = false;
};
