// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/typography.h"
#include "windows/form.h"

class ImageButton;
class QLabel;

// The end of the walk-through: the profile read back from the answers.
class frmProfile : public Form
{
    Q_OBJECT
public:
    explicit frmProfile(Frame &frame);

    // What the window will show, to be prepared before it is built.
    static QList<TextToPrepare> textsToPrepare();

    void Form_Activate() override;
    void imgstop_Click();

    QLabel *lbltitle;
    QLabel *lblprofile;
    ImageButton *imgstop;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
