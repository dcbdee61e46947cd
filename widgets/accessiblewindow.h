// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

// A window as assistive technology sees it: a dialog, whose texts a screen
// reader reads when it appears (where of a frame it says only the title),
// ending with a line that says what the window's keys do. The keys are one
// of its texts, not its description: a screen reader that reads a dialog's
// description reads it in place of the texts, and may say it twice.
class AccessibleWindow : public QAccessibleWidget
{
public:
    explicit AccessibleWindow(QWidget *window);
    ~AccessibleWindow() override;

    // What the window's keys do, as its last line reads.
    static void setKeys(QWidget *window, const QString &keys);
    static QString keys(const QWidget *window);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    QAccessibleInterface *keysLine() const;

    mutable QAccessible::Id m_keysLine = 0;
};
