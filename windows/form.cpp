// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/form.h"

#include "app/frame.h"
#include "app/languages.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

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

QString spoken(const QString &text)
{
    QString name = text;
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QChar(0x2026)))
        name.chop(1);
    return name;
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
        frame.windowActivated(*this);
        // A window with no control to take the focus takes it itself. Told so,
        // a screen reader reads the window even when it took its return, from
        // a window that has just closed, for a change it already knew of.
        if (!focusWidget()) {
            QAccessibleEvent focus(this, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
        break;
    default:
        break;
    }
    return QWidget::event(event);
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

void Form::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        emit hidden();
}

ApplicationFontLent::ApplicationFontLent(const QWidget *to)
    : m_application(QGuiApplication::font())
{
    QGuiApplication::setFont(to->font());
}

ApplicationFontLent::~ApplicationFontLent()
{
    QGuiApplication::setFont(m_application);
}

QRect twips(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

QFont garamond(qreal points, bool bold, bool italic)
{
    // Asking only for a face that is there spares a fallback search per font.
    // The list of installed families is at hand once the fonts are known,
    // whereas each question to hasFamily() costs a font configuration lookup.
    static const QStringList installed = QFontDatabase::families();
    static const QStringList families = [] {
        QStringList present;
        for (const QString &family : {QStringLiteral("Garamond"), QStringLiteral("EB Garamond")})
            if (installed.contains(family, Qt::CaseInsensitive))
                present << family;
        return present.isEmpty() ? QStringList{QStringLiteral("serif")} : present;
    }();
    // Debian's EB Garamond bold has no accented letters; its small-size
    // regular face has them all, and Qt thickens them for a bold font, where
    // another family would stand out in the middle of a word. Asked for only
    // where Mindprint's texts are translated: the extra family costs Qt a
    // search before the first paint, which English does without.
    static const QStringList withAccents = [] {
        const QString small = QStringLiteral("EB Garamond 08");
        return installed.contains(small, Qt::CaseInsensitive) ? families + QStringList{small}
                                                              : families;
    }();
    QFont font;
    font.setFamilies(bold && languages::translated() ? withAccents : families);
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void prepareText(const TextToPrepare &text)
{
    // Drawn where the control will draw it, so that each letter falls on the
    // same fraction of a pixel. Letters typed or named fall anywhere, and Qt
    // keeps a letter for each quarter of a pixel it starts on: they are drawn
    // once, or at every quarter where the memory is worth it.
    const QString letters = text.text.isEmpty()
            ? QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                             "0123456789 .,:;'?!-()äöüßéèêàçñ")
            : text.text;
    const QFontMetrics metrics(text.font);
    const QSize size = text.text.isEmpty()
            ? QSize(metrics.horizontalAdvance(letters) + 1, metrics.height())
            : text.size;
    // Opaque, as a window's backing store is, for the same cache of drawn
    // letters.
    QImage scratch(size, QImage::Format_RGB32);
    QPainter painter(&scratch);
    painter.setFont(text.font);
    if (text.atEveryQuarter) {
        for (qreal quarter : {0.0, 0.25, 0.5, 0.75})
            painter.drawText(QPointF(quarter, metrics.ascent()), letters);
        return;
    }
    painter.drawText(scratch.rect(), text.text.isEmpty() ? 0 : text.flags, letters);
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QRect &geometry, const QFont &font,
                  Qt::Alignment alignment, bool wordWrap, const QColor &color)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setWordWrap(wordWrap);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    // A press on a label is the label's, not the window's background's.
    label->setAttribute(Qt::WA_NoMousePropagation);
    return label;
}

void labelBox(QLabel *label, QWidget *box)
{
    const QString text = label->text();
    label->setBuddy(box);
    setLabelText(label, text);
}

void setLabelText(QLabel *label, const QString &text)
{
    // A doubled '&' is drawn, and read out, as one; it marks no access letter.
    label->setText(label->buddy() ? QString(text).replace(QLatin1Char('&'), QLatin1String("&&"))
                                  : text);
}

void fitOneLine(QLabel *label, int designHeight)
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    QTextLayout layout(label->text(), label->font());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(label->width());
    layout.endLayout();
    label->resize(label->width(), std::max(designHeight, qCeil(line.height())));
}

void fitWrapped(QLabel *label)
{
    // Laid out as the label lays out its own document.
    QTextDocument document;
    document.setDefaultFont(label->font());
    document.setDocumentMargin(0);
    QTextOption option = document.defaultTextOption();
    option.setAlignment(label->alignment());
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    document.setTextWidth(label->width());
    document.setPlainText(label->text());
    label->resize(label->width(), qCeil(document.size().height()));
}

QString isolated(const QString &answer)
{
    const QChar firstStrongIsolate(0x2068), popDirectionalIsolate(0x2069);
    QStringList lines = answer.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = firstStrongIsolate + line + popDirectionalIsolate;
    return lines.join(QLatin1Char('\n'));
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
