// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/reasonbox.h"

#include "widgets/answerbox.h"
#include "widgets/typography.h"

#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {
// Qt's plain-text layout puts every paragraph against the left edge; desktop
// text fields put one written right to left against the right edge. Every
// drawing, click and cursor of the box asks for a paragraph's place first.
class ParagraphLayout : public QPlainTextDocumentLayout
{
public:
    ParagraphLayout(QTextDocument *document, const QWidget *box)
        : QPlainTextDocumentLayout(document), m_box(box)
    {
    }

    QRectF blockBoundingRect(const QTextBlock &block) const override
    {
        const QRectF place = QPlainTextDocumentLayout::blockBoundingRect(block);
        QTextLayout *layout = block.layout();
        QTextOption option = layout->textOption();
        // An empty paragraph waits for its first letter where the window reads from.
        const Qt::LayoutDirection direction =
                block.length() <= 1 ? m_box->layoutDirection() : block.textDirection();
        const Qt::Alignment side = direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
        if (option.alignment() != side) {
            option.setAlignment(side);
            layout->setTextOption(option);
        }
        return place;
    }

private:
    const QWidget *const m_box;
};
} // namespace

ReasonBox::ReasonBox(QWidget *parent, const QString &name, const QRect &geometry)
    : QPlainTextEdit(ApplicationFontLent(parent).to())
{
    auto *document = new QTextDocument(this);
    // Its face first: the layout lays the empty document out at once.
    document->setDefaultFont(font());
    document->setDocumentLayout(new ParagraphLayout(document, this));
    setDocument(document);
    setObjectName(name);
    setGeometry(geometry);
    answerbox::paint(this);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
    // Its frame's line is one device pixel wide at every scale; the rest of
    // the frame's width shows the box's grey, not the window behind it.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void ReasonBox::selectWhole()
{
    // Qt's text edit tells assistive technology of each selection from its
    // editing control, on behalf of the control's parent. Set apart from the
    // box, a box without the focus selects quietly; it is redrawn after.
    QObject *control =
            hasFocus() ? nullptr : answerbox::editingControl(this, "QWidgetTextControl");
    if (!control) {
        selectAll();
        return;
    }
    control->setParent(nullptr);
    {
        const QSignalBlocker quiet(control);
        selectAll();
    }
    control->setParent(this);
    viewport()->update();
}
