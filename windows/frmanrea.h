// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/typography.h"
#include "windows/form.h"

class AnimalBox;
class ImageButton;
class ReasonBox;
class QLabel;

// Asks why each animal is a favourite, naming the animals as they stand.
class frmanrea : public Form
{
    Q_OBJECT
public:
    explicit frmanrea(Frame &frame);

    // What the window will show, to be prepared before it is built.
    static QList<TextToPrepare> textsToPrepare();

    void Form_Load() override;
    void Form_Activate() override;
    void txtanrea1_Change();
    void txtanrea2_Change();
    void txtanrea3_Change();
    void imgnext3_Click();
    void imgback1_Click();
    void imgcancel3_Click();

    QLabel *lblanrea1;
    ReasonBox *txtanrea1;
    QLabel *lblanrea2;
    ReasonBox *txtanrea2;
    QLabel *lblanrea3;
    ReasonBox *txtanrea3;
    ImageButton *imgback1;
    ImageButton *imgnext3;
    ImageButton *imgcancel3;

    // Set once the user has gone back to the animals; from then on every
    // activation refreshes all questions and selects the answers.
    bool fBack = false;

private:
    void ask(QLabel *question, const QString &sentence, const AnimalBox *animal);
    void askFirst();
    void askSecond();
    void askThird();
};
