// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/form.h"

#include "app/frame.h"
#include "widgets/labels.h"
#include "widgets/typography.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWindow>

#include <xcb/xcb.h>

namespace {
// Assistive technology sees each of Mindprint's windows as a dialog: a
// screen reader reads a dialog's texts and description when it appears,
// where of a frame it says only the title. A window's news is a
// notification, which a screen reader reads out as it shows.
const char *const newsName = "news";

QAccessibleInterface *accessibleLineEdit(QWidget *box);

QAccessibleInterface *accessibleFor(const QString &className, QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("Form"))
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    if (className == QLatin1String("QWidget") && object->objectName() == QLatin1String(newsName))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (className == QLatin1String("LineEdit"))
        return accessibleLineEdit(widget);
    return nullptr;
}
} // namespace

Form::Form(Frame &frame, const QString &name, const QString &caption, const QString &keys,
           QWidget *owner)
    : QWidget(owner, owner ? Qt::Dialog : Qt::Window), frame(frame)
{
    static const bool accessible = (QAccessible::installFactory(accessibleFor), true);
    Q_UNUSED(accessible);
    setObjectName(name);
    // Laid out by its design, left to right in every language: Qt's own
    // translation for a right-to-left language would mirror it otherwise.
    setLayoutDirection(Qt::LeftToRight);
    setWindowTitle(caption);
    setAccessibleName(spoken(caption));
    setAccessibleDescription(keys);
}

void Form::announce(const QString &news)
{
    if (QWidget *focus = focusWidget())
        focus->setAccessibleDescription(news);
    if (!QAccessible::isActive())
        return;
    // A window of its own that never reaches the screen: a screen reader
    // reads a notification with the windows round it, and this one has none
    // to repeat.
    if (!m_news) {
        m_news = std::make_unique<QWidget>(nullptr, Qt::Tool);
        m_news->setObjectName(QLatin1String(newsName));
        m_news->setAttribute(Qt::WA_DontShowOnScreen);
        m_news->setAttribute(Qt::WA_QuitOnClose, false);
    }
    m_news->setAccessibleName(news);
    m_news->hide();
    m_news->show();
}

void Form::setBackColor(const QColor &color)
{
    if (color == m_backColor)
        return;
    m_backColor = color;
    update();
}

void Form::onKeys(const QList<QKeySequence> &keys, const std::function<void()> &action)
{
    auto *shortcut = new QShortcut(this);
    shortcut->setKeys(keys);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, action);
}

void Form::setFixedClientSize(int width, int height)
{
    setWindowFlags(windowType() | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(twips(width), twips(height));
}

void Form::setDesignPosition(int left, int top)
{
    move(twips(left), twips(top));
}

bool Form::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        followFrame();
        frame.windowActivated(*this);
        // A window with no control to take the focus takes it itself. Told so,
        // a screen reader reads the window even when it took its return, from
        // a window that has just closed, for a change it already knew of.
        if (!focusWidget()) {
            QAccessibleEvent focus(this, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
        followFrame();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool Form::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    // A busy X11 window manager may put its frame round a window it maps again
    // only after the window is active, and without moving it: no Qt event tells
    // of it, but the window is re-parented and its frame extents are set. Qt
    // reads them after this, so the check waits for its turn.
    if (m_centredMargins && eventType == "xcb_generic_event_t") {
        const auto type = static_cast<xcb_generic_event_t *>(message)->response_type & 0x7f;
        if (type == XCB_REPARENT_NOTIFY || type == XCB_PROPERTY_NOTIFY)
            QMetaObject::invokeMethod(this, &Form::followFrame, Qt::QueuedConnection);
    }
    return QWidget::nativeEvent(eventType, message, result);
}

QMargins Form::frameMargins() const
{
    // The platform knows the frame as soon as the window manager puts it
    // round the window; the widget learns it only when the window next moves,
    // which a window manager that leaves the window where it is never does.
    if (const QWindow *handle = windowHandle())
        return handle->frameMargins();
    const QRect outer = frameGeometry(), inner = geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void Form::moveFrameTo(QPoint at, QMargins frame)
{
    const QScopedValueRollback moving(m_moving, true);
    // Before the window exists, the window manager is asked to put the frame
    // there; after, the window is placed inside the frame the platform knows.
    if (windowHandle())
        setGeometry(QRect(at + QPoint(frame.left(), frame.top()), size()));
    else
        move(at);
}

void Form::followFrame()
{
    // The window manager's frame becomes known after the window is shown,
    // with a move of the window or only by the time it is activated; until
    // then the window keeps the place it was given.
    if (!m_centredMargins || !isVisible())
        return;
    const QMargins known = frameMargins();
    if (known.isNull())
        return;
    if (known != *m_centredMargins) {
        frame.centerOnScreen(*this);
        return;
    }
    // Framed where it was put, it is centred for good: the user's own moves,
    // onto a monitor of another scale too, where the margins read otherwise,
    // are not undone. The window is not moved, and the widget learns its
    // frame only from a move: it is told of one that changes nothing.
    m_centredMargins.reset();
    const QPoint outer = geometry().topLeft() - QPoint(known.left(), known.top());
    if (pos() != outer) {
        QMoveEvent unmoved(geometry().topLeft(), geometry().topLeft());
        QCoreApplication::sendEvent(windowHandle(), &unmoved);
    }
}

void Form::paintEvent(QPaintEvent *event)
{
    QPainter(this).fillRect(event->rect(), m_backColor);
    // Told once the drawing is on the screen, not while it is being made.
    if (!m_drawn) {
        m_drawn = true;
        QMetaObject::invokeMethod(this, &Form::drawn, Qt::QueuedConnection);
    }
}

void Form::closeEvent(QCloseEvent *event)
{
    // The title bar's close control ends Mindprint, like the don't-walk sign.
    event->ignore();
    frame.endApplication();
}

void Form::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    connect(windowHandle(), &QWindow::screenChanged, this, &Form::keepSizeOnNewMonitor,
            Qt::UniqueConnection);
}

void Form::keepSizeOnNewMonitor()
{
    // Qt sizes a window that Mindprint itself moves to another monitor.
    if (m_moving)
        return;
    // Moved by the user to a monitor of another scale, a window keeps its
    // size in device pixels and draws at the new scale: asked again, in the
    // new scale, it keeps its size as the user sees it.
    windowHandle()->resize(size());
}

void Form::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        emit hidden();
}

namespace {
template <class Box> void paintBox(Box *box, const QString &name, const QRect &geometry)
{
    box->setObjectName(name);
    box->setGeometry(geometry);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QColor(192, 192, 192));
    palette.setColor(QPalette::Text, Qt::black);
    box->setPalette(palette);
}
} // namespace

namespace {
// Qt's boxes keep their text, and tell assistive technology of its selection,
// in an editing control of their own.
QObject *editingControl(const QWidget *box, const char *className)
{
    for (QObject *child : box->children())
        if (child->inherits(className))
            return child;
    return nullptr;
}

// A line edit that keeps its selection while it does not have the focus, as
// the multi-line boxes do. Qt's drops it on most ways of losing the focus and,
// in the boxes without the focus, whenever the window is activated; a window
// manager that is late with an activation does both just after a handler has
// selected the animals for retyping.
class LineEdit : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

    // Where Qt draws the caret, for assistive technology to place each letter.
    QRect caretRect() const { return cursorRect(); }

    // Selects without telling assistive technology, unless the box has the
    // focus: Qt's line edit tells of each selection through its editing
    // control, whose signals carry nothing else that a box without the
    // focus needs.
    void select(int start, int length)
    {
        const QSignalBlocker quiet(hasFocus() ? nullptr
                                              : editingControl(this, "QWidgetLineControl"));
        setSelection(start, length);
        update();
    }

protected:
    bool event(QEvent *event) override
    {
        // Qt's line edit answers an activation only by dropping the selection.
        if (event->type() == QEvent::WindowActivate)
            return QWidget::event(event);
        return QLineEdit::event(event);
    }

    void focusInEvent(QFocusEvent *event) override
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

    void focusOutEvent(QFocusEvent *event) override
    {
        const int cursor = cursorPosition();
        const int anchor = !hasSelectedText()   ? cursor
                : cursor == selectionStart()    ? selectionEnd()
                                                : selectionStart();
        QLineEdit::focusOutEvent(event);
        if (anchor != cursor && !hasSelectedText())
            select(anchor, cursor - anchor);
    }
};

// A line edit as assistive technology sees it: Qt's own tells a screen
// reader that the text's attributes end at each letter, and a screen
// reader that reads the box run by run then drops its last letter.
class AccessibleLineEdit : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface
{
public:
    explicit AccessibleLineEdit(LineEdit *box) : QAccessibleWidget(box, QAccessible::EditableText) {}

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
    LineEdit *box() const { return static_cast<LineEdit *>(widget()); }
};

QAccessibleInterface *accessibleLineEdit(QWidget *box)
{
    return new AccessibleLineEdit(static_cast<LineEdit *>(box));
}
} // namespace

QLineEdit *makeLineEdit(QWidget *parent, const QString &name, const QRect &geometry)
{
    LineEdit *box;
    {
        const ApplicationFontLent lent(parent);
        box = new LineEdit(parent);
    }
    paintBox(box, name, geometry);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

void selectWhole(QLineEdit *box)
{
    if (auto *own = dynamic_cast<LineEdit *>(box))
        own->select(0, int(box->text().size()));
    else
        box->selectAll();
}

void selectWhole(QPlainTextEdit *box)
{
    // Qt's text edit tells assistive technology of each selection from its
    // editing control, on behalf of the control's parent. Set apart from the
    // box, a box without the focus selects quietly; it is redrawn after.
    QObject *control = box->hasFocus() ? nullptr : editingControl(box, "QWidgetTextControl");
    if (!control) {
        box->selectAll();
        return;
    }
    control->setParent(nullptr);
    {
        const QSignalBlocker quiet(control);
        box->selectAll();
    }
    control->setParent(box);
    box->viewport()->update();
}

namespace {
// Qt's plain-text layout puts every paragraph against the left edge; desktop
// text fields put one written right to left against the right edge. Every
// drawing, click and cursor of the box asks for a paragraph's place first.
class ParagraphLayout : public QPlainTextDocumentLayout
{
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

    QRectF blockBoundingRect(const QTextBlock &block) const override
    {
        const QRectF place = QPlainTextDocumentLayout::blockBoundingRect(block);
        QTextLayout *layout = block.layout();
        QTextOption option = layout->textOption();
        const Qt::Alignment side =
                block.textDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
        if (option.alignment() != side) {
            option.setAlignment(side);
            layout->setTextOption(option);
        }
        return place;
    }
};
} // namespace

QPlainTextEdit *makeTextBox(QWidget *parent, const QString &name, const QRect &geometry)
{
    QPlainTextEdit *box;
    {
        const ApplicationFontLent lent(parent);
        box = new QPlainTextEdit(parent);
    }
    auto *document = new QTextDocument(box);
    // Its face first: the layout lays the empty document out at once.
    document->setDefaultFont(box->font());
    document->setDocumentLayout(new ParagraphLayout(document));
    box->setDocument(document);
    paintBox(box, name, geometry);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setTabChangesFocus(true);
    // Its frame's line is one device pixel wide at every scale; the rest of
    // the frame's width shows the box's grey, not the window behind it.
    box->setBackgroundRole(QPalette::Base);
    box->setAutoFillBackground(true);
    return box;
}

#include "form.moc"
