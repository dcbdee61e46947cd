// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/typography.h"
#include "windows/form.h"

#include <QMargins>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <tuple>

class frmwelcome;
class frmAn;
class frmanrea;
class frmProfile;
class frmabout;
class QScreen;
class QWindow;

// Owns Mindprint's five windows and the moves between them. Each window is
// loaded on first use through form<W>() and then kept, shown or hidden, to
// the end of the run; only the About window is ever unloaded.
class Frame : public QObject
{
    Q_OBJECT
public:
    enum class Modality { Modeless, Modal };

    Frame();
    ~Frame() override;

    // Loads and shows the welcome window.
    void start();

    template <class W> W &form();
    template <class W> bool isLoaded() const;
    template <class W> void unload();

    void show(Form &window, Modality modality = Modality::Modeless);
    void hide(Form &window);
    void goTo(Form &next, Form &current);
    void centerOnScreen(Form &window);
    void endApplication();

    // Called by a window when the platform reports it active.
    void windowActivated(Form &window);

    // Whether a screen reader may be listening: keypad Enter is then its own.
    std::function<bool()> screenReaderActive;

signals:
    // Every window is closed; the process should stop now.
    void ended();
    // The texts of the windows that one just drawn leads to are laid out
    // and drawn once, unseen; once for each window drawn.
    void prepared();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applicationStateChanged(Qt::ApplicationState state);
    void focusWindowChanged(QWindow *focus);
    void workOnMonitorOf(const QWidget *window);
    void prepare(const QList<TextToPrepare> &texts);
    void prepareNext();
    template <class F> void forEachLoaded(F &&f);

    std::tuple<std::unique_ptr<frmwelcome>, std::unique_ptr<frmAn>, std::unique_ptr<frmanrea>,
               std::unique_ptr<frmProfile>, std::unique_ptr<frmabout>>
        m_windows;
    QPointer<Form> m_active;
    // The monitor the user works on: the one Mindprint was started on, then
    // that of the window the user was in when another window opened.
    QPointer<QScreen> m_monitor;
    // The frames the window manager last put round a window that cannot be
    // resized and round one that can.
    QMargins m_fixedFrame;
    QMargins m_sizableFrame;
    // One list of texts for each window drawn.
    QList<QList<TextToPrepare>> m_toPrepare;
    bool m_awayFromApplication = false;
    bool m_ended = false;
};
