// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "windows/form.h"

#include <functional>
#include <optional>

class ImageButton;
class Picture;
class QAction;
class QColorDialog;
class QFileDialog;
class QLabel;
class QMenu;
class QMenuBar;
class QTimer;

// The window Mindprint opens with: the greeting, the way in, the menu, and
// the flashing background, the replaceable picture and the colour choice.
class frmwelcome : public Form
{
    Q_OBJECT
public:
    explicit frmwelcome(Frame &frame);

    // The flashing colours, by index 0 to 15.
    static QColor paletteColor(int index);

    QWidget *designArea() override { return background; }
    void Form_Load() override;
    void Form_Click();
    void Form_MouseDown(Qt::MouseButton button);
    void Timer3_Timer();
    void imgnext1_Click();
    void imgcancel1_Click();
    void imgpsych_Click();
    void mnuBegin_Click();
    void mnuflashcolor_Click();
    void mnuQuit_Click();
    void mnuAbout_Click();

    QMenuBar *menuBar;
    QMenu *mnuMenu;
    QAction *mnuBegin;
    QAction *mnuflashcolor;
    QAction *mnuQuit;
    QAction *mnuAbout;
    QWidget *background;
    QLabel *lblgreeting;
    Picture *imgpsych;
    ImageButton *imgnext1;
    ImageButton *imgcancel1;
    QTimer *Timer3;
    // Made on first use, then kept with their last folder and colour.
    QFileDialog *cbdbox = nullptr;
    QColorDialog *cdbcolor = nullptr;

    // Where each tick takes its number in [0, 1) from.
    std::function<double()> nextRandom;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void pressBackground(Qt::MouseButton button);
    std::optional<QColor> chooseColor();
    void stopFlashing();
    void putOnIconAndCursors();
    void prepareGreeting();

    QColor m_confirmedColor = Qt::black;
    QTimer *m_afterFirstPaint;
    bool m_leftPressed = false;
};
