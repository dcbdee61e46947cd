// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The desktop's window manager held still, as a busy machine holds it, and
// let go again however the test ends: by returning, by failing, or by its
// process being killed. The tests that follow share the desktop with it.

#include <QDeadlineTimer>
#include <QFile>
#include <QString>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

class HeldStill
{
public:
    // Held only while it rests in its main loop: held in the middle of its
    // work, it may keep the X server to itself, and then no client is
    // answered, the test included, until it goes on.
    explicit HeldStill(pid_t manager, int patience = 60000) : manager(manager)
    {
        if (!guard()) {
            failure = "no guard could be started to let the window manager go";
            return;
        }
        const QDeadlineTimer deadline(patience);
        while (!deadline.hasExpired()) {
            if (state() == 'S' && resting() && ::kill(manager, SIGSTOP) == 0) {
                while (state() != 'T' && !deadline.hasExpired())
                    QThread::msleep(1);
                // Woken between the look and the stop, it may be at work.
                if (state() == 'T' && resting()) {
                    isHeld = true;
                    return;
                }
                ::kill(manager, SIGCONT);
            }
            QThread::msleep(1);
        }
        failure = QString("the window manager (%1) never rested in its main loop to be held still, "
                          "its state %2, in system call %3")
                          .arg(manager).arg(state()).arg(call());
    }
    ~HeldStill()
    {
        letGo();
        if (guardEnd >= 0)
            ::close(guardEnd);
    }
    HeldStill(const HeldStill &) = delete;
    HeldStill &operator=(const HeldStill &) = delete;

    bool held() const { return isHeld; }
    void letGo()
    {
        if (isHeld)
            ::kill(manager, SIGCONT);
        isHeld = false;
    }

    QString failure;

private:
    // A process of its own, outside the test's, lets the window manager go
    // once the test has closed its end of a pipe, or has died.
    bool guard()
    {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return false;
        const pid_t first = ::fork();
        if (first == 0) {
            if (::fork() == 0) {
                // Out of the test's session, and holding none of its files
                // open, such as the output that the test runner reads.
                ::setsid();
                ::dup2(ends[0], 0);
                ::close_range(1, ~0U, 0);
                char byte;
                while (::read(0, &byte, 1) < 0 && errno == EINTR) {
                }
                ::kill(manager, SIGCONT);
            }
            ::_exit(0);
        }
        ::close(ends[0]);
        if (first < 0) {
            ::close(ends[1]);
            return false;
        }
        ::waitpid(first, nullptr, 0);
        guardEnd = ends[1];
        return true;
    }

    QByteArray proc(const char *file) const
    {
        QFile f(QString("/proc/%1/%2").arg(manager).arg(file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // R running, S asleep, T stopped; 0 if gone.
    char state() const
    {
        const QByteArray stat = proc("stat");
        const qsizetype end = stat.lastIndexOf(')');
        return end >= 0 && end + 2 < stat.size() ? stat.at(end + 2) : 0;
    }
    QByteArray call() const { return proc("syscall").split(' ').value(0).trimmed(); }
    // Asleep, or held, in the wait of its main loop. Where the system does
    // not say, as under a stricter ptrace policy, it is taken as resting.
    bool resting() const
    {
        const QByteArray number = call();
        if (number.isEmpty())
            return true;
        bool ok = false;
        const long nr = number.toLong(&ok);
        if (!ok)
            return false;
        for (long wait : waits)
            if (nr == wait)
                return true;
        return false;
    }
    static constexpr long waits[] = {
#ifdef SYS_poll
        SYS_poll,
#endif
#ifdef SYS_select
        SYS_select,
#endif
        SYS_ppoll, SYS_pselect6,
        // The same wait, once a hold before has interrupted it.
        SYS_restart_syscall};

    pid_t manager;
    int guardEnd = -1;
    bool isHeld = false;
};
