// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/typography.h"
#include "windows/form.h"

class AnimalBox;
class ImageButton;
class QLabel;

// Asks for the three favourite animals, revealing one box at a time. Its
// boxes are the only place the animals are kept.
class frmAn : public Form
{
    Q_OBJECT
public:
    explicit frmAn(Frame &frame);

    // What the window will show, to be prepared before it is built.
    static QList<TextToPrepare> textsToPrepare();

    void Form_Load() override;
    void Form_Activate() override;
    void txtan1_Change();
    void txtan2_Change();
    void txtan3_Change();
    void imgnext2_Click();
    void imgcancel2_Click();

    QLabel *lblan;
    AnimalBox *txtan1;
    AnimalBox *txtan2;
    AnimalBox *txtan3;
    ImageButton *imgnext2;
    ImageButton *imgcancel2;
};
