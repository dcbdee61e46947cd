// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/accessiblewindow.h"

#include <QPointer>
#include <QWidget>
#include <QVariant>
#include <QWindow>

namespace {
// Names the dynamic property in which the text lives on the window itself, so setKeys() and keys()
// need no AccessibleWindow to exist.
const char *const keysProperty = "accessibleKeys";

// The line of keys, which only assistive technology sees: a text at the foot
// of the window, so that it is read after the window's other texts.
class KeysLine : public QAccessibleInterface
{
public:
    explicit KeysLine(QWidget *window) : m_window(window) {}

    // The QPointer turns null once the window is destroyed, so a line that outlives its window
    // reports itself invalid.
    bool isValid() const override { return m_window; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_window ? m_window->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return m_window ? QAccessible::queryAccessibleInterface(m_window) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        // Read afresh from the window at each call, so a later setKeys() shows without making a
        // new line.
        return kind == QAccessible::Name && m_window ? AccessibleWindow::keys(m_window) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!m_window)
            return {};
        const QRect inside = m_window->rect();
        // A strip one pixel high along the bottom row: in a window 400 by 300, it starts at (0,
        // 299) and is 400 wide.
        return {m_window->mapToGlobal(QPoint(0, inside.bottom())), QSize(inside.width(), 1)};
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !m_window || !m_window->isVisible();
        return state;
    }

private:
    QPointer<QWidget> m_window;
};
} // namespace

AccessibleWindow::AccessibleWindow(QWidget *window) : QAccessibleWidget(window, QAccessible::Dialog) {}

AccessibleWindow::~AccessibleWindow()
{
    // Zero means no line was ever made. Otherwise Qt's registry holds it, and it is deleted there
    // by its id.
    if (m_keysLine)
        QAccessible::deleteAccessibleInterface(m_keysLine);
}

void AccessibleWindow::setKeys(QWidget *window, const QString &keys)
{
    window->setProperty(keysProperty, keys);
}

QString AccessibleWindow::keys(const QWidget *window)
{
    return window->property(keysProperty).toString();
}

QAccessibleInterface *AccessibleWindow::keysLine() const
{
    // A window without the property yields an empty string too, and so has no line.
    if (keys(widget()).isEmpty())
        return nullptr;
    // Registered once and then found by its id, so each call gives the same pointer, which
    // indexOfChild() compares.
    if (!m_keysLine)
        m_keysLine = QAccessible::registerAccessibleInterface(new KeysLine(widget()));
    return QAccessible::accessibleInterface(m_keysLine);
}

int AccessibleWindow::childCount() const
{
    return QAccessibleWidget::childCount() + (keysLine() ? 1 : 0);
}

QAccessibleInterface *AccessibleWindow::child(int index) const
{
    const int own = QAccessibleWidget::childCount();
    // The line comes after the window's own children: with three of those, indexes 0 to 2 are
    // theirs and 3 is the line, or null without keys.
    return index == own ? keysLine() : QAccessibleWidget::child(index);
}

int AccessibleWindow::indexOfChild(const QAccessibleInterface *child) const
{
    // Without the null check, a null child would match the null keysLine() of a window without
    // keys.
    if (child && child == keysLine())
        return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(child);
}
