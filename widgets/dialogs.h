// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>

#include <functional>

class QDialog;

// Every message box and dialog of Mindprint is run through here, so that a
// test can answer it instead of a person.
namespace dialogs {

// Runs the dialog modally and returns its result, QDialog::Accepted or not.
int exec(QDialog &dialog);

// A message box with a single OK button; returns once it is closed.
void message(QWidget *parent, const QString &text, QMessageBox::Icon icon, const QString &title);

// For tests: after intercept(), no dialog is shown; each call of exec()
// hands the dialog to the next queued answer instead, and a dialog that
// finds no answer is refused and counted as unexpected.
using Answer = std::function<int(QDialog &)>;
void intercept();
void answerNext(Answer answer);
int pending();
int unexpected();
void reset();

} // namespace dialogs
