// SPDX-License-Identifier: GPL-3.0-or-later
// bench_inprocess: what Mindprint's windows cost inside one process, on the
// offscreen platform.
//
//   profile  showing the profile of three 1 MB reasons, against one QLabel
//            laying out the same text once with the same font and width;
//   memory   resident memory at start, after many flashing ticks and after
//            many openings and closings of the About window.
//
// Prints one line of key=value pairs per measurement.

#include "app/frame.h"
#include "widgets/animalbox.h"
#include "widgets/reasonbox.h"
#include "windows/frmAn.h"
#include "windows/frmProfile.h"
#include "windows/frmabout.h"
#include "windows/frmanrea.h"
#include "windows/frmwelcome.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimer>

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// Only layouts of texts this long are the profile's.
constexpr qsizetype bigText = 100000;
int g_measures = 0;
int g_paints = 0;

} // namespace

// These two stand in for Qt's own, so that every layout of a long text by a
// label is counted: measuring it (heightForWidth) and drawing it (paint).
// The executable's symbols come first in the dynamic lookup.
QRect QFontMetrics::boundingRect(const QRect &rect, int flags, const QString &text, int tabStops,
                                 int *tabArray) const
{
    using Real = QRect (*)(const QFontMetrics *, const QRect &, int, const QString &, int, int *);
    static const auto real = reinterpret_cast<Real>(
            dlsym(RTLD_NEXT, "_ZNK12QFontMetrics12boundingRectERK5QRectiRK7QStringiPi"));
    if (text.size() >= bigText)
        ++g_measures;
    return real(this, rect, flags, text, tabStops, tabArray);
}

void QPainter::drawText(const QRect &rect, int flags, const QString &text, QRect *boundingRect)
{
    using Real = void (*)(QPainter *, const QRect &, int, const QString &, QRect *);
    static const auto real = reinterpret_cast<Real>(
            dlsym(RTLD_NEXT, "_ZN8QPainter8drawTextERK5QRectiRK7QStringPS0_"));
    if (text.size() >= bigText)
        ++g_paints;
    real(this, rect, flags, text, boundingRect);
}

namespace {

long vmRssKb()
{
    FILE *file = std::fopen("/proc/self/status", "r");
    if (!file)
        return -1;
    char line[256];
    long value = -1;
    while (std::fgets(line, sizeof line, file)) {
        if (std::strncmp(line, "VmRSS:", 6) == 0) {
            value = std::atol(line + 6);
            break;
        }
    }
    std::fclose(file);
    return value;
}

// Words of two to nine letters, a paragraph now and then: what a long
// answer typed into a box looks like, the same at every run.
QString reasonText(qsizetype length, quint32 seed)
{
    QString text;
    text.reserve(length);
    quint32 state = seed;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    int words = 0;
    while (text.size() < length) {
        const int letters = 2 + int(next() % 8);
        for (int i = 0; i < letters; ++i)
            text += QChar(u'a' + char16_t(next() % 26));
        ++words;
        text += (words % 150 == 0) ? u'\n' : u' ';
    }
    text.truncate(length);
    return text;
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Paint events seen by one widget.
class PaintSpy : public QObject
{
public:
    explicit PaintSpy(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Runs events until the spy has seen a paint more; false after 20 s.
bool waitForPaint(const PaintSpy &spy, int before)
{
    QElapsedTimer clock;
    clock.start();
    while (spy.count == before) {
        if (clock.elapsed() > 20000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template <class F> double timedMs(F &&f)
{
    QElapsedTimer clock;
    clock.start();
    f();
    return clock.nsecsElapsed() / 1e6;
}

struct Options {
    int repeat = 7;
    qsizetype reasonChars = 1 << 20;
    int ticks = 10000;
    int abouts = 1000;
};

void measureMemory(Frame &frame, const Options &options)
{
    frmwelcome &welcome = frame.form<frmwelcome>();
    // Only the ticks called here should paint.
    welcome.Timer3->stop();
    quint32 state = 1;
    welcome.nextRandom = [&state] {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / double(1 << 24);
    };
    settle();
    const long atStart = vmRssKb();

    for (int i = 0; i < options.ticks; ++i) {
        welcome.Timer3_Timer();
        QCoreApplication::processEvents();
    }
    settle();
    const long afterTicks = vmRssKb();

    int destroyed = 0;
    std::function<void()> closeAbout = [&] {
        // Runs inside the About window's modal loop, once it is up.
        if (!frame.isLoaded<frmabout>()) {
            QTimer::singleShot(0, &welcome, closeAbout);
            return;
        }
        frmabout &about = frame.form<frmabout>();
        QObject::connect(&about, &QObject::destroyed, [&destroyed] { ++destroyed; });
        about.imgdoneabout_Click();
    };
    long afterFirstAbout = -1;
    for (int i = 0; i < options.abouts; ++i) {
        QTimer::singleShot(0, &welcome, closeAbout);
        welcome.mnuAbout_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (i == 0)
            afterFirstAbout = vmRssKb();
    }
    settle();
    const long afterAbouts = vmRssKb();

    std::printf("inprocess=memory ticks=%d abouts=%d about_destroyed=%d rss_start_kb=%ld"
                " rss_ticks_kb=%ld rss_first_about_kb=%ld rss_abouts_kb=%ld ticks_growth_kb=%ld"
                " abouts_growth_kb=%ld abouts_growth_after_first_kb=%ld\n",
                options.ticks, options.abouts, destroyed, atStart, afterTicks, afterFirstAbout,
                afterAbouts, afterTicks - atStart, afterAbouts - afterTicks,
                afterAbouts - afterFirstAbout);
    std::fflush(stdout);
}

void measureProfile(Frame &frame, const Options &options)
{
    frmwelcome &welcome = frame.form<frmwelcome>();
    welcome.Timer3->stop();

    // The walk as a user takes it, with the answers pasted in.
    frmAn &animals = frame.form<frmAn>();
    frame.goTo(animals, welcome);
    animals.txtan1->setText(QStringLiteral("owl"));
    animals.txtan2->setText(QStringLiteral("cat"));
    animals.txtan3->setText(QStringLiteral("horse"));
    frmanrea &reasons = frame.form<frmanrea>();
    frame.goTo(reasons, animals);
    reasons.txtanrea1->setPlainText(reasonText(options.reasonChars, 1));
    reasons.txtanrea2->setPlainText(reasonText(options.reasonChars, 2));
    reasons.txtanrea3->setPlainText(reasonText(options.reasonChars, 3));
    settle();

    frmProfile &profile = frame.form<frmProfile>();
    QLabel *shown = profile.lblprofile;
    PaintSpy profileSpy(shown);

    // The first move is cold: fonts and glyphs are met for the first time.
    int paintsBefore = profileSpy.count;
    const double firstMoveMs = timedMs([&] {
        frame.goTo(profile, reasons);
        waitForPaint(profileSpy, paintsBefore);
    });
    const QString text = shown->text();
    const int width = shown->width();

    // The floor: one label, same font, flags and width, in a window alike.
    QWidget floorWindow;
    floorWindow.setFixedSize(profile.size());
    auto *floor = new QLabel(&floorWindow);
    floor->setGeometry(shown->geometry());
    floor->setFont(shown->font());
    floor->setAlignment(shown->alignment());
    floor->setWordWrap(true);
    floor->setTextFormat(Qt::PlainText);
    PaintSpy floorSpy(floor);
    floorWindow.show();
    settle();

    std::vector<double> activate, floorOnce, move, floorMove;
    int measuresActivate = 0, measuresFloor = 0, measuresMove = 0, measuresFloorMove = 0;
    int paintsMove = 0, paintsFloorMove = 0;
    for (int rep = 0; rep < options.repeat; ++rep) {
        // Form_Activate alone, on the profile as it stands on the screen.
        shown->clear();
        settle();
        int measures = g_measures;
        activate.push_back(timedMs([&] { profile.Form_Activate(); }));
        measuresActivate = g_measures - measures;
        settle();

        floor->clear();
        settle();
        measures = g_measures;
        floorOnce.push_back(timedMs([&] {
            floor->setText(text);
            floor->resize(width, floor->heightForWidth(width));
        }));
        measuresFloor = g_measures - measures;
        settle();

        // The whole move from the reasons, up to the profile's first paint.
        frame.goTo(reasons, profile);
        shown->clear();
        settle();
        measures = g_measures;
        int paints = g_paints;
        paintsBefore = profileSpy.count;
        move.push_back(timedMs([&] {
            frame.goTo(profile, reasons);
            waitForPaint(profileSpy, paintsBefore);
        }));
        measuresMove = g_measures - measures;
        paintsMove = g_paints - paints;

        floorWindow.hide();
        floor->clear();
        settle();
        measures = g_measures;
        paints = g_paints;
        paintsBefore = floorSpy.count;
        floorMove.push_back(timedMs([&] {
            floor->setText(text);
            floor->resize(width, floor->heightForWidth(width));
            floorWindow.show();
            waitForPaint(floorSpy, paintsBefore);
        }));
        measuresFloorMove = g_measures - measures;
        paintsFloorMove = g_paints - paints;
    }

    const double activateMs = median(activate), floorMs = median(floorOnce);
    const double moveMs = median(move), floorMoveMs = median(floorMove);
    std::printf("inprocess=profile reps=%d text_chars=%lld width_px=%d font=\"%s\""
                " activate_ms=%.2f floor_ms=%.2f ratio=%.3f"
                " move_ms=%.2f floor_move_ms=%.2f move_ratio=%.3f first_move_ms=%.2f"
                " activate_min_ms=%.2f activate_max_ms=%.2f floor_min_ms=%.2f floor_max_ms=%.2f"
                " layouts_activate=%d layouts_floor=%d layouts_move=%d paints_move=%d"
                " layouts_floor_move=%d paints_floor_move=%d\n",
                options.repeat, static_cast<long long>(text.size()), width,
                qPrintable(QFontInfo(shown->font()).family() + QStringLiteral(" ")
                           + QString::number(shown->font().pointSizeF())),
                activateMs, floorMs, activateMs / floorMs, moveMs, floorMoveMs,
                moveMs / floorMoveMs, firstMoveMs,
                *std::min_element(activate.begin(), activate.end()),
                *std::max_element(activate.begin(), activate.end()),
                *std::min_element(floorOnce.begin(), floorOnce.end()),
                *std::max_element(floorOnce.begin(), floorOnce.end()), measuresActivate,
                measuresFloor, measuresMove, paintsMove, measuresFloorMove, paintsFloorMove);
    std::fflush(stdout);
}

Options parse(const QStringList &arguments)
{
    Options options;
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
        const QString &key = arguments.at(i);
        const int value = arguments.at(i + 1).toInt();
        if (key == QLatin1String("--repeat"))
            options.repeat = value;
        else if (key == QLatin1String("--reason-chars"))
            options.reasonChars = value;
        else if (key == QLatin1String("--ticks"))
            options.ticks = value;
        else if (key == QLatin1String("--abouts"))
            options.abouts = value;
    }
    options.repeat = std::max(options.repeat, 1);
    return options;
}

QtMessageHandler g_qtHandler = nullptr;

// The offscreen platform says, at every window shown, what it cannot do.
void dropPlatformNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (g_qtHandler)
        g_qtHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char *argv[])
{
    g_qtHandler = qInstallMessageHandler(dropPlatformNotes);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const Options options = parse(QCoreApplication::arguments());

    // Memory first, so that its start is the program's start, once the
    // welcome window has prepared the windows it leads to.
    {
        Frame frame;
        QEventLoop prepared;
        QObject::connect(&frame, &Frame::prepared, &prepared, &QEventLoop::quit);
        QTimer::singleShot(20000, &prepared, &QEventLoop::quit);
        frame.start();
        prepared.exec();
        measureMemory(frame, options);
    }
    {
        Frame frame;
        frame.start();
        measureProfile(frame, options);
    }
    return 0;
}
