// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's launcher and task bar know Mindprint's windows: on X11 by
// their class and by the launcher's startup notification, which Mindprint
// ends when its window appears; on Wayland by the application id. Each is
// checked against the desktop entry that Mindprint installs.

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include <xcb/xcb.h>

#include <map>
#include <memory>

namespace {

constexpr int patience = 30000;

// A key of the entry's [Desktop Entry] group.
QString entry(const QString &key)
{
    QFile file(QStringLiteral(MINDPRINT_ENTRY));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    bool inGroup = false;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inGroup = line == QLatin1String("[Desktop Entry]");
        else if (inGroup && line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    }
    return {};
}

// Mindprint, started as a launcher starts it, ended when the test ends.
struct Started {
    explicit Started(const QProcessEnvironment &environment)
    {
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(MINDPRINT_PROGRAM), {});
    }
    ~Started()
    {
        program.kill();
        program.waitForFinished();
    }
    QProcess program;
};

// Mindprint's visible welcome window on the X server, found by the id of
// the process that owns it.
QString welcomeWindow(const QProcess &program)
{
    QProcess search;
    search.start(QStringLiteral("xdotool"),
                 {"search", "--sync", "--onlyvisible", "--pid", QString::number(program.processId()),
                  "--name", "^Mindprint$"});
    if (!search.waitForFinished(patience))
        search.kill();
    return QString::fromLatin1(search.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0);
}

// The root window's startup-notification messages as an X client sees
// them: each message comes in pieces of 20 bytes, from one window, ending
// with a zero byte.
class StartupMessages
{
public:
    StartupMessages() : m_connection(xcb_connect(nullptr, nullptr), xcb_disconnect)
    {
        if (xcb_connection_has_error(m_connection.get()))
            return;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection.get())).data->root;
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_connection.get(), root, XCB_CW_EVENT_MASK, &mask);
        m_begin = atom("_NET_STARTUP_INFO_BEGIN");
        m_more = atom("_NET_STARTUP_INFO");
    }

    bool connected() const { return m_begin != XCB_NONE && m_more != XCB_NONE; }

    // The messages complete so far, in the order they ended.
    QStringList read()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection.get())) {
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto *message = reinterpret_cast<xcb_client_message_event_t *>(event);
                if (message->format == 8 && (message->type == m_begin || message->type == m_more))
                    take(message);
            }
            free(event);
        }
        return m_complete;
    }

private:
    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
                m_connection.get(), xcb_intern_atom(m_connection.get(), 0, strlen(name), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
        free(reply);
        return atom;
    }

    void take(const xcb_client_message_event_t *message)
    {
        QByteArray &pieces = m_partial[message->window];
        if (message->type == m_begin)
            pieces.clear();
        const char *data = reinterpret_cast<const char *>(message->data.data8);
        const qsizetype end = qstrnlen(data, 20);
        pieces.append(data, end);
        if (end < 20) {
            m_complete << QString::fromUtf8(pieces);
            m_partial.erase(message->window);
        }
    }

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> m_connection;
    xcb_atom_t m_begin = XCB_NONE;
    xcb_atom_t m_more = XCB_NONE;
    std::map<xcb_window_t, QByteArray> m_partial;
    QStringList m_complete;
};

} // namespace

class Launcher : public QObject
{
    Q_OBJECT
private slots:
    void theWindowsCarryTheEntrysClass();
    void theStartupNotificationEndsWhenTheWindowAppears();
    void waylandKnowsTheEntry();
};

#define ONLY_ON_X11                                                                               \
    if (qEnvironmentVariableIsEmpty("DISPLAY"))                                                   \
        QSKIP("On X11 only");

void Launcher::theWindowsCarryTheEntrysClass()
{
    ONLY_ON_X11
    QVERIFY(!entry("StartupWMClass").isEmpty());
    Started mindprint(QProcessEnvironment::systemEnvironment());
    const QString window = welcomeWindow(mindprint.program);
    QVERIFY2(!window.isEmpty(), "the welcome window did not appear");

    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {"-id", window, "WM_CLASS"});
    QVERIFY(xprop.waitForFinished(patience));
    // WM_CLASS(STRING) = "instance", "class"
    const QString answer = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    const QRegularExpressionMatch names =
            QRegularExpression(QStringLiteral("= \"([^\"]*)\", \"([^\"]*)\"$")).match(answer);
    QVERIFY2(names.hasMatch(), qPrintable(answer));
    QCOMPARE(names.captured(2), entry("StartupWMClass"));
    QCOMPARE(names.captured(1), entry("Exec"));
}

void Launcher::theStartupNotificationEndsWhenTheWindowAppears()
{
    ONLY_ON_X11
    QCOMPARE(entry("StartupNotify"), QStringLiteral("true"));
    StartupMessages messages;
    QVERIFY(messages.connected());
    // As a launcher names a start: unique, with the time of the user's click.
    const QString id = QStringLiteral("mindprint-test-%1_TIME0").arg(QCoreApplication::applicationPid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESKTOP_STARTUP_ID"), id);
    Started mindprint(environment);
    const QString window = welcomeWindow(mindprint.program);
    QVERIFY2(!window.isEmpty(), "the welcome window did not appear");

    const QString removal = QStringLiteral("remove: ID=") + id;
    QTRY_VERIFY_WITH_TIMEOUT(messages.read().contains(removal), patience);
    QCOMPARE(messages.read().count(removal), 1);

}

void Launcher::waylandKnowsTheEntry()
{
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        QSKIP("On Wayland only");
    const QString id = QFileInfo(QStringLiteral(MINDPRINT_ENTRY)).completeBaseName();
    QCOMPARE(id, QStringLiteral("io.mindprint.Mindprint"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    // The client's side of the protocol, as the compositor is told it.
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    Started mindprint(environment);
    mindprint.program.setReadChannel(QProcess::StandardError);
    // The log names an object "xdg_toplevel@20" or, in later libwayland (1.23, Debian 13), "xdg_toplevel#20".
    const QRegularExpression appId(QStringLiteral("xdg_toplevel[@#]\\d+\\.set_app_id\\(\"([^\"]*)\"\\)"));
    QString protocol;
    QTRY_VERIFY_WITH_TIMEOUT(
            (protocol += QString::fromUtf8(mindprint.program.readAllStandardError()),
             appId.match(protocol).hasMatch()),
            patience);
    QCOMPARE(appId.match(protocol).captured(1), id);
}

QTEST_GUILESS_MAIN(Launcher)
#include "tst_launcher.moc"
