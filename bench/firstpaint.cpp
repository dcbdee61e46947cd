// SPDX-License-Identifier: GPL-3.0-or-later
// libbench_firstpaint: preloaded into a Qt program, it ends the program as
// soon as the program would wait for events after its first window was
// exposed and painted, and says then on stderr which shared objects it had
// loaded. Run under callgrind, the program's instruction count is then what
// its start-up up to the first paint costs, whatever the machine's load.
//
//   LD_PRELOAD=libbench_firstpaint.so PROGRAM
//
// Prints "firstpaint: objects=N imageformats=NAMES|none".

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

int countObjects(dl_phdr_info *info, size_t, void *data)
{
    auto *found = static_cast<std::pair<int, std::string> *>(data);
    const std::string name = info->dlpi_name ? info->dlpi_name : "";
    if (name.empty())
        return 0;
    ++found->first;
    if (name.find("/imageformats/") != std::string::npos) {
        if (!found->second.empty())
            found->second += ',';
        found->second += name.substr(name.rfind('/') + 1);
    }
    return 0;
}

[[noreturn]] void endNow()
{
    std::pair<int, std::string> found{0, {}};
    dl_iterate_phdr(countObjects, &found);
    std::fprintf(stderr, "firstpaint: objects=%d imageformats=%s\n", found.first,
                 found.second.empty() ? "none" : found.second.c_str());
    std::fflush(stderr);
    _exit(0);
}

bool g_armed = false;

} // namespace

// Stands in for Qt's own: the platform's expose events come this way, and
// a widget window paints and flushes while it handles its first one.
bool QCoreApplication::sendSpontaneousEvent(QObject *receiver, QEvent *event)
{
    using Real = bool (*)(QObject *, QEvent *);
    static const auto real = reinterpret_cast<Real>(
            dlsym(RTLD_NEXT, "_ZN16QCoreApplication20sendSpontaneousEventEP7QObjectP6QEvent"));
    const bool expose = event->type() == QEvent::Expose && receiver->isWindowType();
    const bool result = real(receiver, event);
    if (expose && !g_armed && static_cast<QWindow *>(receiver)->isExposed()) {
        g_armed = true;
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                         [] { endNow(); });
    }
    return result;
}
