// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/typography.h"
#include "windows/form.h"

class ImageButton;
class Picture;
class QLabel;

// A short note from the author. Built afresh at every opening.
class frmabout : public Form
{
    Q_OBJECT
public:
    explicit frmabout(Frame &frame);

    // The note, with the contact line only when an address is set.
    static QString note(const QString &contactEmail);
    // What the window will show, to be prepared before it is built.
    static QList<TextToPrepare> textsToPrepare();

    void Form_Load() override;
    void imgdoneabout_Click();

    Picture *imgicon;
    Picture *imgicon2;
    Picture *imgicon3;
    QLabel *lblabout;
    ImageButton *imgdoneabout;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
