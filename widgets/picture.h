// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QWidget>

// A picture stretched over its whole rectangle. It answers a press and
// release of the primary button over it with clicked(), and keeps every
// press to itself so that none reaches the window behind it.
class Picture : public QWidget
{
    Q_OBJECT
public:
    Picture(QWidget *parent, const QString &name, const QPixmap &pixmap, const QRect &geometry);

    QPixmap pixmap() const { return m_pixmap; }
    void setPixmap(const QPixmap &pixmap);

    // What a key or assistive technology does in place of a click: the same
    // clicked(), and nothing while the picture is hidden.
    void press();
    // Whether anything answers a click, so that pressing it means something.
    bool pressable() const;

    void setVisible(bool visible) override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap m_pixmap;
    bool m_pressed = false;
};

// The clickable picture that stands in for a push button: a single-line
// border, a cursor of its own, no focus and no pressed look. Its hint says
// what it does and names its key, as a tooltip and to assistive technology.
class ImageButton : public Picture
{
    Q_OBJECT
public:
    ImageButton(QWidget *parent, const QString &name, const QPixmap &pixmap, const QRect &geometry,
                const QCursor &cursor, const QString &accessibleName, const QString &hint);

protected:
    void paintEvent(QPaintEvent *event) override;
};
