// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the Mindprint tests share: a fresh run of the window set per test,
// and the user's gestures on it.

#include "app/frame.h"
#include "widgets/animalbox.h"
#include "widgets/dialogs.h"
#include "widgets/picture.h"
#include "widgets/reasonbox.h"
#include "windows/frmAn.h"
#include "windows/frmProfile.h"
#include "windows/frmabout.h"
#include "windows/frmanrea.h"
#include "windows/frmwelcome.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// One run of Mindprint, started as the program starts it; dialogs are
// answered by the test, and ending is recorded instead of stopping the test.
struct Run {
    Frame frame;
    QSignalSpy ended{&frame, &Frame::ended};
    QSignalSpy prepared{&frame, &Frame::prepared};

    enum class Dialogs { Answered, Real };

    explicit Run(Dialogs dialogs = Dialogs::Answered)
    {
        if (dialogs == Dialogs::Answered)
            dialogs::intercept();
        frame.start();
        settle();
    }
    ~Run() { dialogs::reset(); }

    frmwelcome &welcome() { return frame.form<frmwelcome>(); }
    frmAn &animals() { return frame.form<frmAn>(); }
    frmanrea &reasons() { return frame.form<frmanrea>(); }
    frmProfile &profile() { return frame.form<frmProfile>(); }
    frmabout &about() { return frame.form<frmabout>(); }

    // The names of the windows a user can see, in the order of the walk.
    QStringList shown()
    {
        QStringList names;
        const auto add = [&](bool loaded, auto get) {
            if (loaded && get().isVisible())
                names << get().objectName();
        };
        add(frame.isLoaded<frmwelcome>(), [&]() -> Form & { return welcome(); });
        add(frame.isLoaded<frmAn>(), [&]() -> Form & { return animals(); });
        add(frame.isLoaded<frmanrea>(), [&]() -> Form & { return reasons(); });
        add(frame.isLoaded<frmProfile>(), [&]() -> Form & { return profile(); });
        add(frame.isLoaded<frmabout>(), [&]() -> Form & { return about(); });
        return names;
    }

    // Walks from the welcome window to the reasons window with these animals.
    void reachReasons(const QString &a1, const QString &a2, const QString &a3)
    {
        click(welcome().imgnext1);
        QTest::keyClicks(animals().txtan1, a1);
        QTest::keyClicks(animals().txtan2, a2);
        QTest::keyClicks(animals().txtan3, a3);
        click(animals().imgnext2);
    }

    void reachProfile(const QString &r1, const QString &r2, const QString &r3)
    {
        QTest::keyClicks(reasons().txtanrea1, r1);
        QTest::keyClicks(reasons().txtanrea2, r2);
        QTest::keyClicks(reasons().txtanrea3, r3);
        click(reasons().imgnext3);
    }

    static void click(QWidget *widget, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(widget, button, {}, widget->rect().center());
        settle();
    }

    // Lets the platform deliver what it has queued, such as activations.
    static void settle() { QCoreApplication::processEvents(); }
};

// Types text into a box as a keyboard of its script would, letter by letter.
inline void type(QWidget *box, const QString &text)
{
    for (QChar character : text) {
        if (character == QLatin1Char('\n'))
            QTest::keyClick(box, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character), {});
    }
}

// Chooses About... in the menu (or opens it some other way), which returns
// before the About window opens, and acts inside the window's modal loop
// once it is open and active. Returns whether the gesture returned first and the window
// has closed again; a window that does not close is closed after 10 s, so
// nothing can hang.
inline bool openAbout(Run &run, const std::function<void(frmabout &)> &inside,
                      const std::function<void()> &open = {})
{
    if (open)
        open();
    else
        run.welcome().mnuAbout->trigger();
    if (run.frame.isLoaded<frmabout>() && run.about().isVisible())
        return false;
    bool ran = false;
    bool forced = false;
    // Posted after the opening, so it runs inside the About window's loop.
    QTimer::singleShot(0, &run.frame, [&] {
        ran = true;
        // With no window manager to hand it over, the offscreen platform
        // leaves the owner of a dialog active in its place.
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QApplication::setActiveWindow(&run.about());
        if (QTest::qWaitForWindowActive(&run.about(), 10000))
            inside(run.about());
        // A check that failed inside ends the test: the window is not left
        // open for the fallback to find.
        if (QTest::currentTestFailed() && run.frame.isLoaded<frmabout>()) {
            forced = true;
            run.frame.unload<frmabout>();
        }
    });
    QTimer fallback;
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, [&] {
        forced = true;
        run.frame.unload<frmabout>();
    });
    fallback.start(10000);
    return QTest::qWaitFor([&] { return ran && !run.frame.isLoaded<frmabout>(); }, 20000)
            && !forced;
}

// A text as the user reads it: the marks that set each answer apart within
// a sentence, and those that hold a key's name or a pattern left to right,
// are invisible.
inline QString readable(QString text)
{
    for (const char16_t mark : {u'\u2066', u'\u2068', u'\u2069', u'\u202a', u'\u202c'})
        text.remove(QChar(mark));
    return text;
}

// Where a window's outer frame would stand if it were centred on the screen.
inline QPoint centredPosition(const QWidget &window)
{
    const QRect screen = window.screen()->geometry();
    const QSize outer = window.frameGeometry().size();
    return {screen.x() + (screen.width() - outer.width()) / 2,
            screen.y() + (screen.height() - outer.height()) / 2};
}

// The colour the user sees at a point of a widget.
inline QColor colorAt(QWidget &widget, QPoint point)
{
    QWidget *window = widget.window();
    const QPoint at = widget.mapTo(window, point) * window->devicePixelRatioF();
    return window->grab().toImage().pixelColor(at);
}

// What a dialog showed the user, as the test answered it.
struct Shown {
    QString kind; // "message", "color" or "file"
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QColor preselected;
    QStringList filters;
};
using Log = QList<Shown>;

inline Shown describe(QDialog &dialog)
{
    Shown shown;
    shown.title = dialog.windowTitle();
    if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
        shown.kind = "message";
        shown.text = box->text();
        shown.icon = box->icon();
        for (QAbstractButton *button : box->buttons())
            shown.buttons << button->text();
    } else if (auto *colors = qobject_cast<QColorDialog *>(&dialog)) {
        shown.kind = "color";
        shown.preselected = colors->currentColor();
    } else if (auto *files = qobject_cast<QFileDialog *>(&dialog)) {
        shown.kind = "file";
        shown.filters = files->nameFilters();
    }
    return shown;
}

// Answers to the next dialog: each records what it was shown, acts on the
// dialog as the user would, and closes it with the given result.
inline dialogs::Answer answer(Log &log, int result, std::function<void(QDialog &)> act = {})
{
    return [&log, result, act](QDialog &dialog) {
        log << describe(dialog);
        if (act)
            act(dialog);
        return result;
    };
}

inline dialogs::Answer pressOk(Log &log)
{
    return answer(log, QDialog::Accepted);
}

inline dialogs::Answer cancel(Log &log)
{
    return answer(log, QDialog::Rejected);
}

inline dialogs::Answer pickColor(Log &log, QColor color)
{
    return answer(log, QDialog::Accepted, [color](QDialog &dialog) {
        if (auto *colors = qobject_cast<QColorDialog *>(&dialog))
            colors->setCurrentColor(color);
    });
}

inline dialogs::Answer pickFile(Log &log, QString path)
{
    return answer(log, QDialog::Accepted, [path](QDialog &dialog) {
        if (auto *files = qobject_cast<QFileDialog *>(&dialog))
            files->selectFile(path);
    });
}
