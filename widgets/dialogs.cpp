// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/dialogs.h"

#include <QDialog>

#include <deque>

namespace dialogs {
namespace {
struct Script {
    bool active = false;
    std::deque<Answer> answers;
    int unexpected = 0;
};
Script &script()
{
    static Script instance;
    return instance;
}
} // namespace

int exec(QDialog &dialog)
{
    // Shown again, a dialog opens where it was. Placed anew over its owner,
    // it would go by the frame Qt knows of at that moment, which the window
    // manager may report late or not at all: it would jump by a title bar.
    static const char *const shown = "shownBefore";
    Script &s = script();
    if (!s.active) {
        if (dialog.property(shown).toBool())
            dialog.setGeometry(dialog.geometry());
        dialog.setProperty(shown, true);
        return dialog.exec();
    }
    if (s.answers.empty()) {
        ++s.unexpected;
        return QDialog::Rejected;
    }
    Answer answer = std::move(s.answers.front());
    s.answers.pop_front();
    return answer(dialog);
}

void message(QWidget *parent, const QString &text, QMessageBox::Icon icon, const QString &title)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    exec(box);
}

void intercept()
{
    script().active = true;
}

void answerNext(Answer answer)
{
    script().active = true;
    script().answers.push_back(std::move(answer));
}

int pending()
{
    return int(script().answers.size());
}

int unexpected()
{
    return script().unexpected;
}

void reset()
{
    script() = Script{};
}

} // namespace dialogs
