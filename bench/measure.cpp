// SPDX-License-Identifier: GPL-3.0-or-later
// bench_measure: starts a program on the X server and watches its top-level
// window from outside, through Xlib and the XDamage extension.
//
//   bench_measure startup [--label L] [--settle MS] [--quiet MS] -- PROGRAM [ARGS...]
//   bench_measure idle SECONDS [--label L] -- PROGRAM [ARGS...]
//   bench_measure steps [--label L] -- PROGRAM [ARGS...]
//
// Prints one line of key=value pairs per run. Times are milliseconds from
// the moment just before exec; memory is in KB. In start-up mode the window
// counts as fully drawn at its last paint before --quiet MS (150) without
// one, looked for within --settle MS (500) of its first paint.
//
// In steps mode it walks through the quiz with keys sent through XTest, as a
// person at the keyboard: About from the menu and closed again, Enter on the
// welcome window, three animals typed, Enter, three reasons typed, Alt+Left
// back to the animals, Enter again, Ctrl+Return. Each step is timed from its
// key press to the last paint of the window it leads to (known by its title)
// before --quiet MS without one, with the CPU time the program spent in it.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <initializer_list>
#include <poll.h>
#include <string>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double nowMs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

[[noreturn]] void usage()
{
    std::fprintf(stderr,
                 "usage: bench_measure startup [--label L] [--settle MS] [--quiet MS] -- PROGRAM [ARGS...]\n"
                 "       bench_measure idle SECONDS [--label L] -- PROGRAM [ARGS...]\n"
                 "       bench_measure steps [--label L] [--quiet MS] -- PROGRAM [ARGS...]\n");
    std::exit(2);
}

// Windows vanish between an event and our request about them; that is normal.
int ignoreXErrors(Display *, XErrorEvent *)
{
    return 0;
}

struct ProcStat {
    bool ok = false;
    long utimeTicks = 0;
    long stimeTicks = 0;
};

ProcStat readStat(pid_t pid)
{
    ProcStat result;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", int(pid));
    FILE *file = std::fopen(path, "r");
    if (!file)
        return result;
    char buffer[4096];
    const size_t n = std::fread(buffer, 1, sizeof buffer - 1, file);
    std::fclose(file);
    buffer[n] = '\0';
    // The command name may hold spaces and parentheses; fields follow the last ')'.
    const char *p = std::strrchr(buffer, ')');
    if (!p)
        return result;
    ++p;
    // After ')' come fields 3 (state) onwards; utime and stime are 14 and 15.
    std::vector<std::string> fields;
    char *save = nullptr;
    std::string rest(p);
    for (char *tok = strtok_r(rest.data(), " ", &save); tok; tok = strtok_r(nullptr, " ", &save))
        fields.emplace_back(tok);
    if (fields.size() < 13)
        return result;
    result.utimeTicks = std::atol(fields[11].c_str());
    result.stimeTicks = std::atol(fields[12].c_str());
    result.ok = true;
    return result;
}

long readStatusKb(pid_t pid, const char *key)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/status", int(pid));
    FILE *file = std::fopen(path, "r");
    if (!file)
        return -1;
    char line[256];
    long value = -1;
    const size_t keyLength = std::strlen(key);
    while (std::fgets(line, sizeof line, file)) {
        if (std::strncmp(line, key, keyLength) == 0 && line[keyLength] == ':') {
            value = std::atol(line + keyLength + 1);
            break;
        }
    }
    std::fclose(file);
    return value;
}

// The process's own CPU clock counts every thread, dead ones included, in ns.
double cpuMs(clockid_t clock)
{
    timespec ts;
    if (clock_gettime(clock, &ts) != 0)
        return -1;
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double ticksToMs(long ticks)
{
    return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

struct Watched {
    Window window;
    Damage damage;
    bool mapped;
    std::string title;
};

class Watcher {
public:
    Watcher(Display *display, pid_t pid) : m_display(display), m_pid(pid)
    {
        m_pidAtom = XInternAtom(display, "_NET_WM_PID", False);
        m_nameAtom = XInternAtom(display, "_NET_WM_NAME", False);
        m_utf8Atom = XInternAtom(display, "UTF8_STRING", False);
        int errorBase = 0;
        if (!XDamageQueryExtension(display, &m_damageEventBase, &errorBase)) {
            std::fprintf(stderr, "bench_measure: the X server lacks XDamage\n");
            std::exit(1);
        }
        int major = 1, minor = 1;
        XDamageQueryVersion(display, &major, &minor);
    }

    // Looks at a new window once: ours if it carries the child's pid.
    void consider(Window window)
    {
        for (Window seen : m_considered)
            if (seen == window)
                return;
        m_considered.push_back(window);
        // Select first, then look, so a property set in between is not missed.
        XSelectInput(m_display, window, StructureNotifyMask | PropertyChangeMask);
        checkPid(window);
    }

    void checkPid(Window window)
    {
        if (find(window))
            return;
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(m_display, window, m_pidAtom, 0, 1, False, XA_CARDINAL, &type,
                               &format, &count, &after, &data)
                    != Success
            || !data)
            return;
        const bool ours = format == 32 && count == 1
                && pid_t(*reinterpret_cast<unsigned long *>(data)) == m_pid;
        XFree(data);
        if (!ours)
            return;
        Watched watched{window, XDamageCreate(m_display, window, XDamageReportNonEmpty), false,
                        title(window)};
        // Mapped already, if we were late: count the map from now.
        XWindowAttributes attributes;
        if (XGetWindowAttributes(m_display, window, &attributes)
            && attributes.map_state != IsUnmapped) {
            watched.mapped = true;
            noteMap();
            m_lateMap = true;
        }
        m_ours.push_back(watched);
    }

    // Handles one event; returns our mapped window when it was a paint of it.
    const Watched *handle(const XEvent &event)
    {
        switch (event.type) {
        case CreateNotify:
            consider(event.xcreatewindow.window);
            return nullptr;
        case ReparentNotify:
            consider(event.xreparent.window);
            return nullptr;
        case PropertyNotify:
            if (event.xproperty.atom == m_pidAtom)
                checkPid(event.xproperty.window);
            else if (event.xproperty.atom == m_nameAtom)
                if (Watched *watched = find(event.xproperty.window))
                    watched->title = title(watched->window);
            return nullptr;
        case MapNotify:
            if (Watched *watched = find(event.xmap.window)) {
                if (!watched->mapped) {
                    watched->mapped = true;
                    noteMap();
                }
            }
            return nullptr;
        default:
            break;
        }
        if (event.type == m_damageEventBase + XDamageNotify) {
            const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(event);
            // Re-arm it, so the next drawing reports again.
            XDamageSubtract(m_display, damage.damage, None, None);
            const Watched *watched = find(damage.drawable);
            return watched && watched->mapped ? watched : nullptr;
        }
        return nullptr;
    }

    double mapMs() const { return m_mapMs; }
    bool lateMap() const { return m_lateMap; }

private:
    std::string title(Window window)
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char *data = nullptr;
        std::string result;
        if (XGetWindowProperty(m_display, window, m_nameAtom, 0, 256, False, m_utf8Atom, &type,
                               &format, &count, &after, &data)
                    == Success
            && data) {
            if (format == 8)
                result.assign(reinterpret_cast<const char *>(data), count);
            XFree(data);
        }
        return result;
    }

    Watched *find(Window window)
    {
        for (Watched &watched : m_ours)
            if (watched.window == window)
                return &watched;
        return nullptr;
    }

    void noteMap()
    {
        if (m_mapMs < 0)
            m_mapMs = nowMs();
    }

    Display *m_display;
    pid_t m_pid;
    Atom m_pidAtom;
    Atom m_nameAtom;
    Atom m_utf8Atom;
    int m_damageEventBase = 0;
    std::vector<Window> m_considered;
    std::vector<Watched> m_ours;
    double m_mapMs = -1;
    bool m_lateMap = false;
};

// What pump() saw of the watched window's drawing.
struct Paints {
    int count = 0;
    double lastMs = -1;
    double lastCpuMs = -1;
};

// Waits for X events until the deadline, counting the paints of the mapped
// windows (only of those titled so when title is given); stops at the first
// paint when firstOnly is set, and once quietMs have passed without one after
// the last when quietMs is positive. At every paint it notes the time and the
// child's CPU clock.
Paints pump(Display *display, Watcher &watcher, double deadlineMs, bool firstOnly, double quietMs,
            pid_t pid, clockid_t *cpuClock, bool *exited, const char *title = nullptr)
{
    Paints paints;
    const int fd = ConnectionNumber(display);
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            const Watched *painted = watcher.handle(event);
            if (painted && (!title || painted->title == title)) {
                ++paints.count;
                paints.lastMs = nowMs();
                paints.lastCpuMs = cpuClock ? cpuMs(*cpuClock) : -1;
                if (firstOnly)
                    return paints;
            }
        }
        XFlush(display);
        double until = deadlineMs;
        if (quietMs > 0 && paints.count > 0 && paints.lastMs + quietMs < until)
            until = paints.lastMs + quietMs;
        const double left = until - nowMs();
        if (left <= 0)
            return paints;
        // Looks without reaping, so that wait4 still gets the child's usage.
        siginfo_t info{};
        if (waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid) {
            *exited = true;
            return paints;
        }
        pollfd pfd{fd, POLLIN, 0};
        // Short slices so that an early exit of the child is noticed.
        poll(&pfd, 1, int(left < 100 ? left + 1 : 100));
    }
}

// The keyboard, through XTest: what the X server takes for a person's keys.
class Keyboard {
public:
    explicit Keyboard(Display *display) : m_display(display) {}

    // Presses and releases KEY with the modifiers held; returns the moment
    // the key went down.
    double press(const char *key, std::initializer_list<const char *> modifiers = {})
    {
        for (const char *modifier : modifiers)
            send(modifier, true);
        send(key, true);
        XFlush(m_display);
        const double down = nowMs();
        send(key, false);
        for (const char *modifier : modifiers)
            send(modifier, false);
        XFlush(m_display);
        return down;
    }

    // Holds the modifier a moment before and after, as a hand does: a chord
    // sent at once can open a menu and close it again.
    void chord(const char *modifier, const char *key, const std::function<void()> &pause)
    {
        send(modifier, true);
        XFlush(m_display);
        pause();
        press(key);
        pause();
        send(modifier, false);
        XFlush(m_display);
    }

    // How many keys have gone down so far, modifiers included.
    int presses() const { return m_presses; }

private:
    void send(const char *key, bool down)
    {
        m_presses += down ? 1 : 0;
        const KeyCode code = XKeysymToKeycode(m_display, XStringToKeysym(key));
        XTestFakeKeyEvent(m_display, code, down ? True : False, CurrentTime);
    }

    Display *m_display;
    int m_presses = 0;
};

struct Step {
    const char *name;
    const char *key;
    std::initializer_list<const char *> modifiers;
    const char *target;
};

// Walks through the quiz and prints, per step, the time from its key press
// to the target window fully drawn (NAME_ms), the CPU time to then
// (NAME_cpu_ms), the paints on the way (NAME_paints) and which key press of
// the walk began it, counted from 1 (NAME_key). Returns false when a step
// drew nothing.
bool walk(Display *display, Watcher &watcher, pid_t pid, clockid_t *clock, double quietMs,
          bool *exited)
{
    Keyboard keyboard(display);
    // A program slowed down (under callgrind) is given a longer quiet and as
    // much more time.
    const double patience = 3000 + 20 * quietMs;
    const auto settle = [&] {
        pump(display, watcher, nowMs() + patience, false, quietMs, pid, nullptr, exited);
    };
    const auto pause = [&] { pump(display, watcher, nowMs() + 20, false, 0, pid, nullptr, exited); };
    const auto type = [&](const char *text) {
        for (const char *c = text; *c; ++c) {
            const char letter[2] = {*c, 0};
            keyboard.press(*c == '\t' ? "Tab" : letter);
            pause();
        }
        settle();
    };
    const auto step = [&](const Step &step) {
        const double cpuBefore = clock ? cpuMs(*clock) : -1;
        const double down = keyboard.press(step.key, step.modifiers);
        const Paints drawn = pump(display, watcher, down + patience, false, quietMs, pid, clock,
                                  exited, step.target);
        if (drawn.count == 0) {
            std::printf(" %s_ms=-1 %s_paints=0", step.name, step.name);
            return false;
        }
        std::printf(" %s_ms=%.2f %s_cpu_ms=%.2f %s_paints=%d %s_key=%d", step.name,
                    drawn.lastMs - down, step.name, drawn.lastCpuMs - cpuBefore, step.name,
                    drawn.count, step.name, keyboard.presses());
        return true;
    };

    const char *animals = "Favourite Animals";
    const char *reasons = "Why Are These Your Favourite Animals?";
    bool ok = true;
    keyboard.chord("Alt_L", "m", pause);
    settle();
    ok = step({"about", "a", {}, "About Mindprint..."}) && ok;
    keyboard.press("Escape");
    settle();
    ok = step({"begin", "Return", {}, animals}) && ok;
    type("cat\tdog\towl");
    ok = step({"animals", "Return", {}, reasons}) && ok;
    type("fast\twild\twise");
    ok = step({"back", "Left", {"Alt_L"}, animals}) && ok;
    ok = step({"again", "Return", {}, reasons}) && ok;
    ok = step({"reasons", "Return", {"Control_L"}, "Your mindprint..."}) && ok;
    // A key that does nothing ends the last step for libbench_stepcount.
    keyboard.press("Shift_L");
    settle();
    return ok && !*exited;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        usage();
    const std::string mode = argv[1];
    int index = 2;
    double idleSeconds = 0;
    if (mode == "idle") {
        if (argc < 3)
            usage();
        idleSeconds = std::atof(argv[2]);
        index = 3;
    } else if (mode != "startup" && mode != "steps") {
        usage();
    }
    std::string label = "program";
    double settleMs = 500;
    double quietMs = 150;
    double timeoutMs = 30000;
    for (; index < argc; ++index) {
        const std::string arg = argv[index];
        if (arg == "--") {
            ++index;
            break;
        }
        if (index + 1 >= argc)
            usage();
        if (arg == "--label")
            label = argv[++index];
        else if (arg == "--settle")
            settleMs = std::atof(argv[++index]);
        else if (arg == "--quiet")
            quietMs = std::atof(argv[++index]);
        else if (arg == "--timeout")
            timeoutMs = std::atof(argv[++index]) * 1000;
        else
            usage();
    }
    if (index >= argc)
        usage();
    char **program = argv + index;

    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "bench_measure: cannot open the X display\n");
        return 1;
    }
    XSetErrorHandler(ignoreXErrors);
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    // The child writes the moment of its exec here, as close to it as it gets.
    auto *execMs = static_cast<double *>(
            mmap(nullptr, sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    *execMs = -1;
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("bench_measure: fork");
        return 1;
    }
    if (pid == 0) {
        *execMs = nowMs();
        execvp(program[0], program);
        std::perror("bench_measure: exec");
        _exit(127);
    }

    Watcher watcher(display, pid);
    clockid_t cpuClock;
    const bool haveClock = clock_getcpuclockid(pid, &cpuClock) == 0;
    clockid_t *clock = haveClock ? &cpuClock : nullptr;
    const double started = nowMs();
    bool exited = false;
    const Paints first = pump(display, watcher, started + timeoutMs, true, 0, pid, clock, &exited);

    std::printf("mode=%s label=%s", mode.c_str(), label.c_str());
    if (first.count == 0) {
        std::printf(" status=%s\n", exited ? "exited-before-paint" : "no-paint");
        if (!exited)
            kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return 1;
    }

    const ProcStat statAtPaint = readStat(pid);
    const long hwmAtPaint = readStatusKb(pid, "VmHWM");
    const double base = *execMs;
    std::printf(" map_ms=%.2f paint_ms=%.2f cpu_paint_ms=%.2f user_paint_ms=%.0f sys_paint_ms=%.0f"
                " hwm_paint_kb=%ld late_map=%d",
                watcher.mapMs() - base, first.lastMs - base, first.lastCpuMs,
                ticksToMs(statAtPaint.utimeTicks), ticksToMs(statAtPaint.stimeTicks), hwmAtPaint,
                int(watcher.lateMap()));

    if (mode == "startup") {
        // Fully drawn: the last paint before a quiet spell. Qt may flush the
        // same frame more than once, and a late one is as visible as any.
        Paints drawn = pump(display, watcher, first.lastMs + settleMs, false, quietMs, pid, clock,
                            &exited);
        if (drawn.count == 0)
            drawn = first;
        const double drawnMs = drawn.lastMs, cpuDrawnMs = drawn.lastCpuMs;
        const int paintsToDrawn = 1 + (drawn.lastMs > first.lastMs ? drawn.count : 0);
        const bool quiet = nowMs() < first.lastMs + settleMs;
        // The rest of the settling time, for the memory a late tick adds.
        const Paints later = pump(display, watcher, first.lastMs + settleMs, false, 0, pid, clock,
                                  &exited);
        std::printf(" drawn_ms=%.2f cpu_drawn_ms=%.2f paints_drawn=%d quiet_ms=%.0f quiet_found=%d"
                    " later_paints=%d settle_ms=%.0f hwm_end_kb=%ld",
                    drawnMs - base, cpuDrawnMs, paintsToDrawn, quietMs, int(quiet), later.count,
                    settleMs, readStatusKb(pid, "VmHWM"));
    } else if (mode == "steps") {
        pump(display, watcher, first.lastMs + settleMs, false, quietMs, pid, clock, &exited);
        if (!walk(display, watcher, pid, clock, quietMs, &exited) && !exited) {
            std::printf(" status=step-failed\n");
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return 1;
        }
    } else {
        const ProcStat before = readStat(pid);
        const double cpuBefore = haveClock ? cpuMs(cpuClock) : -1;
        const double from = nowMs();
        const int paints = pump(display, watcher, from + idleSeconds * 1000, false, 0, pid, nullptr,
                                &exited).count;
        const ProcStat after = readStat(pid);
        const double cpuAfter = haveClock ? cpuMs(cpuClock) : -1;
        const double span = nowMs() - from;
        const long rss = readStatusKb(pid, "VmRSS");
        std::printf(" idle_s=%.2f idle_cpu_ms=%.0f idle_cpu_clock_ms=%.2f idle_paints=%d rss_kb=%ld",
                    span / 1000,
                    ticksToMs(after.utimeTicks + after.stimeTicks - before.utimeTicks
                              - before.stimeTicks),
                    cpuAfter - cpuBefore, paints, rss);
    }

    // The peak comes from the kernel's own count, once the child is gone.
    rusage usage{};
    int status = 0;
    if (!exited)
        kill(pid, SIGTERM);
    if (wait4(pid, &status, 0, &usage) < 0 && errno == ECHILD)
        std::printf(" peak_rss_kb=-1");
    else
        std::printf(" peak_rss_kb=%ld", usage.ru_maxrss);
    std::printf(" status=%s\n", exited ? "exited-early" : "ok");
    XCloseDisplay(display);
    return exited ? 1 : 0;
}
