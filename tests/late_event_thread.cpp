// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into Mindprint on native Wayland: Qt's Wayland event thread wakes
// late every time it is handed a read, as it does on a busy machine. Mindprint
// must still end at once when the user asks.

#include <dlfcn.h>
#include <pthread.h>
#include <cstring>
#include <ctime>

extern "C" int pthread_cond_wait(pthread_cond_t *cond, pthread_mutex_t *mutex)
{
    using Wait = int (*)(pthread_cond_t *, pthread_mutex_t *);
    static const auto wait = reinterpret_cast<Wait>(dlvsym(RTLD_NEXT, "pthread_cond_wait", "GLIBC_2.3.2"));
    const int woken = wait(cond, mutex);
    char thread[16] = "";
    pthread_getname_np(pthread_self(), thread, sizeof thread);
    Dl_info caller;
    // Only Qt's own waits on that thread: libwayland waits there too.
    if (std::strcmp(thread, "WaylandEventThr") == 0 && dladdr(__builtin_return_address(0), &caller)
        && caller.dli_fname && std::strstr(caller.dli_fname, "libQt6Core")) {
        pthread_mutex_unlock(mutex);
        const timespec late{0, 50'000'000};
        nanosleep(&late, nullptr);
        pthread_mutex_lock(mutex);
    }
    return woken;
}
