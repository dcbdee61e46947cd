// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/animalbox.h"

#include "widgets/answerbox.h"
#include "widgets/typography.h"

#include <QAccessibleWidget>
#include <QFocusEvent>

namespace {
// A line edit as assistive technology sees it: Qt's own tells a screen
// reader that the text's attributes end at each letter, and a screen
// reader that reads the box run by run then drops its last letter.
class AccessibleAnimalBox : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface
{
public:
    explicit AccessibleAnimalBox(AnimalBox *box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !box()->isReadOnly();
        state.readOnly = box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? box()->text() : QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString &text) override
    {
        if (kind == QAccessible::Value)
            box()->setText(text);
        else
            QAccessibleWidget::setText(kind, text);
    }

    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index == 0 && box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = box()->selectionEnd();
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            box()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            box()->setSelection(start, end - start);
    }

    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }

    QString text(int start, int end) const override
    {
        return box()->text().mid(start, end - start);
    }
    int characterCount() const override { return int(box()->text().size()); }

    QRect characterRect(int offset) const override
    {
        const QString text = box()->text();
        if (offset < 0 || offset >= text.size())
            return {};
        // Letters lie where Qt draws the caret, moved by the text between.
        const QFontMetrics metrics(box()->font());
        const int caret = box()->cursorPosition();
        const int x = box()->caretRect().center().x()
                + metrics.horizontalAdvance(text.left(offset))
                - metrics.horizontalAdvance(text.left(caret));
        const QRect letter(x, box()->caretRect().top(),
                           metrics.horizontalAdvance(text.mid(offset, 1)),
                           box()->caretRect().height());
        return QRect(box()->mapToGlobal(letter.topLeft()), letter.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint at = box()->mapFromGlobal(point);
        return box()->rect().contains(at) ? box()->cursorPositionAt(at) : -1;
    }
    void scrollToSubstring(int, int end) override { box()->setCursorPosition(end); }

    // Assistive technology edits as the user does, so the box hears of it.
    void insertText(int offset, const QString &text) override
    {
        box()->setCursorPosition(offset);
        box()->insert(text);
    }
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void replaceText(int start, int end, const QString &text) override
    {
        box()->setSelection(start, end - start);
        box()->insert(text);
    }

    // The text has no attributes of its own: one run, the whole text.
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    AnimalBox *box() const { return static_cast<AnimalBox *>(widget()); }
};

QAccessibleInterface *accessibleFor(const QString &className, QObject *object)
{
    if (className == QLatin1String("AnimalBox") && object->isWidgetType())
        return new AccessibleAnimalBox(static_cast<AnimalBox *>(object));
    return nullptr;
}
} // namespace

AnimalBox::AnimalBox(QWidget *parent, const QString &name, const QRect &geometry)
    : QLineEdit(ApplicationFontLent(parent).to())
{
    static const bool accessible = (QAccessible::installFactory(accessibleFor), true);
    Q_UNUSED(accessible);
    setObjectName(name);
    setGeometry(geometry);
    answerbox::paint(this);
    setAlignment(Qt::AlignCenter);
}

void AnimalBox::selectWhole()
{
    select(0, int(text().size()));
}

void AnimalBox::select(int start, int length)
{
    const QSignalBlocker quiet(hasFocus() ? nullptr
                                          : answerbox::editingControl(this, "QWidgetLineControl"));
    setSelection(start, length);
    update();
}

bool AnimalBox::event(QEvent *event)
{
    // Qt's line edit answers an activation only by dropping the selection.
    if (event->type() == QEvent::WindowActivate)
        return QWidget::event(event);
    return QLineEdit::event(event);
}

void AnimalBox::focusInEvent(QFocusEvent *event)
{
    // Reached by Tab, Qt's line edit selects its text before Qt tells
    // assistive technology of the new focus; a screen reader then follows
    // the selection into the box and does not name it. The selection
    // follows the news of the focus instead.
    if (event->reason() != Qt::TabFocusReason && event->reason() != Qt::BacktabFocusReason) {
        QLineEdit::focusInEvent(event);
        return;
    }
    QFocusEvent plain(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&plain);
    if (!hasSelectedText())
        QMetaObject::invokeMethod(this, [this] {
            if (hasFocus() && !hasSelectedText())
                selectAll();
        }, Qt::QueuedConnection);
}

void AnimalBox::focusOutEvent(QFocusEvent *event)
{
    const int cursor = cursorPosition();
    const int anchor = !hasSelectedText()   ? cursor
            : cursor == selectionStart()    ? selectionEnd()
                                            : selectionStart();
    QLineEdit::focusOutEvent(event);
    if (anchor != cursor && !hasSelectedText())
        select(anchor, cursor - anchor);
}
