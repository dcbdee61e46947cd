#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Takes Mindprint's whole quiz with the screen reader Orca, as a blind user.

Run on an X server with a window manager (tests/with-desktop.sh gives one):
    tests/with-desktop.sh /usr/bin/python3 tests/orca_walk.py build/mindprint

It starts a desktop session of its own: a session bus and its accessibility
bus, a speech server whose voice, espeak-ng, speaks into a file, and Orca
with its debug log, all with a HOME and runtime folder of their own. Keys
are pressed with xdotool at a person's pace; after each, the walk waits for
what Orca says (its "SPEECH OUTPUT:" lines) before it goes on. Only what it
started is ended, by process id. Orca runs once per user, so a walk waits
for another walk of the same user to end. MINDPRINT_ORCA_TRANSCRIPT names a file to
keep what Orca said; MINDPRINT_ORCA_LOG one for Orca's whole log.
"""

import fcntl
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# Seconds to wait for Orca to say something; it takes a fraction of one.
SPEECH_BOUND = float(os.environ.get("MINDPRINT_ORCA_BOUND", "60"))
# To survey a build by hand: note what is not heard and go on.
KEEP_GOING = bool(os.environ.get("MINDPRINT_ORCA_KEEP_GOING"))
KEY_HOLD = 0.06  # how long a person holds a key down
# Between two commands a person leaves more than Orca's double-click time,
# within which it takes Enter after Enter (keypad or not) for one double press.
COMMAND_GAP = 1.0
# What Orca says as a modifier goes down.
MODIFIER_NAMES = {"alt": r"(?i)\balt\b", "ctrl": r"(?i)\b(control|ctrl)\b"}


# One utterance in Orca's log: its text, then its voice (or a list of them),
# which Orca 51 spreads over several lines when it is long. Each line after
# the first is indented; the utterance is whole once a line that is not has
# begun.
UTTERANCE = re.compile(rb"SPEECH OUTPUT: '((?:[^\r\n]|\r?\n )*?)'"
                       rb"(?: ?\[?\{(?:[^\r\n]|\r?\n )*)?\r?\n(?=[^ ])")


class Failure(Exception):
    pass


def children_of(pid):
    try:
        with open(f"/proc/{pid}/task/{pid}/children") as file:
            return [int(child) for child in file.read().split()]
    except OSError:
        return []


def end(pid):
    """Ends one process that this walk started, and waits for it."""
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        try:
            if os.waitpid(pid, os.WNOHANG)[0] == pid:
                return
        except ChildProcessError:  # not ours to reap: wait until it is gone
            if not os.path.exists(f"/proc/{pid}"):
                return
        time.sleep(0.05)
    try:
        os.kill(pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


class Session:
    """The desktop session a blind user has: buses, speech and Orca."""

    def __init__(self):
        self.scratch = tempfile.mkdtemp(prefix="mindprint-orca-")
        self.pids = []  # in the order started; ended in reverse
        home = os.path.join(self.scratch, "home")
        runtime = os.path.join(self.scratch, "runtime")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        self.env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime,
                        XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_DATA_HOME=os.path.join(home, ".local/share"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"),
                        XDG_CURRENT_DESKTOP="openbox", GTK_MODULES="", NO_AT_BRIDGE="0",
                        LANG="C.UTF-8", LANGUAGE="", LC_ALL="C.UTF-8")
        for name in ("SESSION_MANAGER", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"):
            self.env.pop(name, None)
        self.sound = os.path.join(self.scratch, "speech.raw")
        self.log_path = os.path.join(self.scratch, "orca.log")
        self.read_to = 0
        self.spoken = []  # every utterance so far
        self.last_command = 0.0

    def start(self, argv, **kwargs):
        process = subprocess.Popen(argv, env=self.env, **kwargs)
        self.pids.append(process.pid)
        return process

    def bus_call(self, *argv):
        return subprocess.run(["dbus-send", "--session", "--print-reply", *argv], env=self.env,
                              capture_output=True, text=True, timeout=30)

    def start_buses(self):
        bus = self.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        address = bus.stdout.readline().strip()
        if not address:
            raise Failure("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        # Asking for its address starts the accessibility bus.
        reply = self.bus_call("--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress")
        if reply.returncode != 0:
            raise Failure(f"the accessibility bus did not start: {reply.stderr}")

    def on_the_bus(self):
        """The processes on this session's own bus, those it started for itself included."""
        names = self.bus_call("--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus.ListNames")
        pids = set()
        for name in re.findall(r'string "(:[^"]+)"', names.stdout):
            owner = self.bus_call("--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                                  "org.freedesktop.DBus.GetConnectionUnixProcessID", f"string:{name}")
            found = re.search(r"uint32 (\d+)", owner.stdout)
            if found:
                pids.add(int(found.group(1)))
        return pids - {os.getpid()}

    def start_speech(self):
        # No sound card: ALSA's default output goes to a file.
        with open(os.path.join(self.env["HOME"], ".asoundrc"), "w") as file:
            file.write('pcm.!default { type file; slave.pcm "null"; file "%s"; format "raw" }\n'
                       'pcm.null { type null }\n' % self.sound)
        config = os.path.join(self.scratch, "speech-dispatcher")
        os.makedirs(os.path.join(config, "modules"))
        shutil.copy("/etc/speech-dispatcher/modules/espeak-ng.conf", os.path.join(config, "modules"))
        with open(os.path.join(config, "speechd.conf"), "w") as file:
            file.write('AudioOutputMethod "alsa"\nDefaultModule espeak-ng\n'
                       'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                       'LanguageDefaultModule "en" "espeak-ng"\nDefaultLanguage "en"\n')
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        os.makedirs(os.path.dirname(socket))
        self.env["SPEECHD_ADDRESS"] = f"unix_socket:{socket}"
        self.start(["speech-dispatcher", "-s", "-t", "0", "-C", config, "-S", socket,
                    "-L", self.scratch, "-P", os.path.join(self.scratch, "speechd.pid")],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + SPEECH_BOUND
        while not os.path.exists(socket):
            if time.monotonic() > deadline:
                raise Failure("the speech server did not start")
            time.sleep(0.05)

    def start_orca(self):
        # Orca refuses to start beside another of the same user, such as one
        # started by hand or by a walk that does not take the lock.
        deadline = time.monotonic() + 600
        while subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                             stdout=subprocess.DEVNULL).returncode == 0:
            if time.monotonic() > deadline:
                raise Failure("another Orca of this user ran for 10 minutes")
            time.sleep(0.5)
        prefs = os.path.join(self.scratch, "orca-prefs")
        os.makedirs(prefs)
        # On a terminal Orca writes its log line by line.
        self.orca_terminal = self.start(
            ["script", "-qfec", f"orca -u {prefs} --debug-file=/dev/tty", self.log_path],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.hear("Orca to start", r"Screen reader on")

    def stop(self):
        # Orca first, then the terminal it ran in; then what the bus started for
        # this session (the accessibility bus, the settings store), and the rest.
        if hasattr(self, "orca_terminal"):
            for pid in children_of(self.orca_terminal.pid):
                end(pid)
        started_by_bus = self.on_the_bus() - set(self.pids) if self.pids else set()
        for pid in started_by_bus:
            end(pid)
        for pid in reversed(self.pids):
            end(pid)

    def read(self):
        """The utterances Orca has logged since the last read."""
        try:
            with open(self.log_path, "rb") as file:
                file.seek(self.read_to)
                data = file.read()
        except FileNotFoundError:
            return []
        said, end = [], 0
        for found in UTTERANCE.finditer(data):
            text = found.group(1).decode("utf-8", "replace").replace("\r\n", "\n")
            # The marks that set each answer apart within a sentence are silent.
            text = text.replace("\u2068", "").replace("\u2069", "")
            said.append(text.replace("\n" + " " * 18, "\n"))
            end = found.end()
        self.read_to += end
        self.spoken += said
        return said

    def mark(self):
        self.read()
        return len(self.spoken)

    def hear(self, what, pattern, since=None):
        """Waits until Orca has said something matching pattern since the mark."""
        since = len(self.spoken) if since is None else since
        deadline = time.monotonic() + SPEECH_BOUND
        regex = re.compile(pattern)
        while True:
            self.read()
            for utterance in self.spoken[since:]:
                if regex.search(utterance):
                    return utterance
            if time.monotonic() > deadline:
                message = (f"waited {SPEECH_BOUND:.0f} s to hear {what} ({pattern!r}); "
                           f"heard {self.spoken[since:]!r}")
                if not KEEP_GOING:
                    raise Failure(message)
                print(f"NOT HEARD: {message}", file=sys.stderr)
                self.spoken.append(f"[not heard: {what}]")
                return None
            time.sleep(0.05)

    def heard_since(self, since):
        self.read()
        return self.spoken[since:]

    def press(self, *keys):
        """Presses a chord as a person does: down, a moment, up. A person
        holds Alt or Ctrl first and hears Orca name it before the key that
        goes with it; pressed at the same instant on a busy machine, the
        shortcut moves the focus before Orca has had the modifier, and Orca
        then takes the new focus for one it has already presented."""
        command = len(keys) > 1 or len(keys[0]) > 1
        if command:
            time.sleep(max(0.0, self.last_command + COMMAND_GAP - time.monotonic()))
        down = []
        try:
            if len(keys) > 1 and keys[0] in MODIFIER_NAMES:
                since = self.mark()
                subprocess.run(["xdotool", "keydown", keys[0]], check=True)
                down.append(keys[0])
                self.hear(f"Orca name {keys[0]}", MODIFIER_NAMES[keys[0]], since)
            for key in keys[len(down):]:
                subprocess.run(["xdotool", "keydown", key], check=True)
                down.append(key)
            time.sleep(KEY_HOLD)
        finally:
            if down:
                subprocess.run(["xdotool", *[a for k in reversed(down) for a in ("keyup", k)]],
                               check=True)
        if command:
            self.last_command = time.monotonic()

    def say_and_hear(self, what, keys, pattern):
        since = self.mark()
        self.press(*keys)
        return self.hear(what, pattern, since)

    def command(self, what, keys, pattern=r"."):
        """Presses an Orca command and waits for its answer, not for the echo
        of the Orca key that Orca 48 says when it is pressed."""
        since = self.mark()
        self.press(*keys)
        return self.hear(what, rf"^(?!insert$)(?:{pattern})", since)

    def type(self, text):
        """Types letter by letter, each once Orca has echoed the one before."""
        for letter in text:
            self.say_and_hear(f"the letter {letter}", [letter], re.escape(letter))


# What each window's keys do, as Mindprint says them.
KEYS = {
    "Mindprint": "Enter begins; Ctrl+Q ends Mindprint; Alt+M opens the menu; "
                 "Ctrl+O changes the picture; Shift+F10 chooses a background colour.",
    "About Mindprint": "Esc or Enter closes it.",
    "Favourite Animals": "Tab moves to the next box; Enter walks on once all three are filled in; "
                         "Ctrl+Q ends Mindprint.",
    "Why Are These Your Favourite Animals": "Tab moves to the next box and Enter starts a new line; "
                                            "Ctrl+Enter walks on once all three are filled in; "
                                            "Alt+Left goes back to the animals; Ctrl+Q ends Mindprint.",
    "Your mindprint": "Enter or Esc ends Mindprint; Ctrl+A and Ctrl+C copy the profile.",
}
# Orca's flat review: the top of the window, the next line, the item under
# the review cursor, the next item, and what that item is.
REVIEW_TOP, NEXT_LINE = ["Insert", "KP_Home"], ["KP_Prior"]
THIS_ITEM, NEXT_ITEM, WHAT_IS_THIS = ["KP_Begin"], ["KP_Right"], ["Insert", "KP_Begin"]
REVIEW_BOUND = 40  # lines, and items on a line, far more than any window has
WHERE_AM_I_TRIES = 10  # a second apart


def keys_once(s, title, since):
    """The window's keys were said, once, since the mark."""
    s.hear(f"the keys of {title}", re.escape(KEYS[title]), since)
    said = sum(u.count(KEYS[title]) for u in s.heard_since(since))
    check(said == 1, f"the keys of {title} said {said} times: {s.heard_since(since)!r}")


def what_is_this(s, title, sign, hint):
    """Finds a sign as a blind user does, by flat review from the top of the
    window, line by line and then item by item, and asks Orca what it is:
    its answer names the sign's key."""
    word = re.compile(rf"(?<![\w+]){re.escape(sign)}(?!\w)")
    line = s.command(f"the top of {title}", REVIEW_TOP)
    for _ in range(REVIEW_BOUND):
        if line is None or word.search(line):
            break
        line = s.command(f"the next line of {title}, looking for {sign}", NEXT_LINE)
    else:
        check(False, f"no line of {title} holds {sign}")
        return
    item = s.command(f"the first item of the line with {sign}", THIS_ITEM)
    for _ in range(REVIEW_BOUND):
        if item is None or item.strip() == sign:
            break
        item = s.command(f"the next item, looking for {sign}", NEXT_ITEM)
    s.command(f"what {sign} of {title} is", WHAT_IS_THIS, re.escape(hint))


def window_shown(title):
    """Whether a window of that title is on the screen, as a sighted user sees."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}"],
                           capture_output=True, text=True)
    return bool(found.stdout.strip())


def answer(s, title, keys, boxes, answers, sign):
    """Goes on with Enter to a window of boxes, and fills them in."""
    since = s.mark()
    s.press("Return")
    s.hear(f"the window {title}", re.escape(title), since)
    s.hear(f"the keys of {title}", keys, since)
    s.hear("its first box", boxes[0], since)
    keys_once(s, title, since)
    for i, (box, text) in enumerate(zip(boxes, answers)):
        if i:
            s.say_and_hear(f"box {i + 1} of {title}", ["Tab"], box)
        since = s.mark()
        s.type(text)
    s.hear(f"the walk sign of {title} as it appears", sign, since)
    # Heard before the echo of the letters typed after it, if at all.
    told = [u for u in s.heard_since(since) if re.search(sign, u)]
    check(len(told) == 1, f"the walk sign of {title} told {len(told)} times: {told!r}")
    # Orca 48 keeps what it read of a box for up to two seconds: a Where Am I
    # sooner than that may tell the box as it was before the sign appeared,
    # and a user asks again.
    first = s.mark()
    for _ in range(WHERE_AM_I_TRIES):
        since = s.mark()
        s.press("KP_Enter")
        s.hear(f"Where Am I in the last box of {title}", boxes[-1], since)
        if any(re.search(sign, u) for u in s.heard_since(first)):
            break
    s.hear(f"Where Am I, naming the walk sign of {title}", sign, first)


def walk(session, mindprint):
    s = session
    hear, key = s.hear, s.say_and_hear

    # The welcome window, its greeting and what to do.
    since = s.mark()
    env = dict(s.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    app = subprocess.Popen([mindprint], env=env)
    s.pids.append(app.pid)
    hear("the welcome window with its greeting",
         r"(?s)Mindprint\b.*Welcome to your mindprint!  Are you ready to begin\?", since)
    keys_once(s, "Mindprint", since)
    what_is_this(s, "Mindprint", "Next", "Begin (Enter)")
    what_is_this(s, "Mindprint", "Cancel", "Quit (Ctrl+Q)")

    # About, from the menu, read whole; its title asked for leaves it open.
    key("the menu", ["alt", "m"], r"Begin")
    key("the menu's last entry", ["Up"], r"About")
    since = s.mark()
    s.press("Return")
    hear("the About window with its note", r"(?s)About Mindprint\b.*Hi\.  I'm Talvo\.", since)
    hear("the whole note", r"(?s)\(NOT\.\).*Enjoy!", since)
    keys_once(s, "About Mindprint", since)
    what_is_this(s, "About Mindprint", "Back", "Close (Esc or Enter)")
    # Orca names the window it takes for the active one, About or the one it blocks.
    key("Orca's read-title command", ["Insert", "KP_Enter"], r"About Mindprint|unfocused dialog")
    check(window_shown("About Mindprint"), "Orca's read-title command closed About")
    # Esc closes About, and Orca reads the welcome window again.
    since = s.mark()
    s.press("Escape")
    hear("the welcome window again, with its greeting",
         r"(?s)Mindprint\b.*Welcome to your mindprint!  Are you ready to begin\?", since)
    keys_once(s, "Mindprint", since)
    check(not window_shown("About Mindprint"), "Esc left About open")
    check(app.poll() is None, "Mindprint ended")

    # The animals, then the reasons: each box by its label or question when
    # Tab reaches it, and, once all are filled in, Where Am I names the sign.
    answer(s, "Favourite Animals", r"Enter walks on",
           [r"PLEASE ENTER YOUR 3 FAVOURITE ANIMALS", r"Second favourite animal",
            r"Third favourite animal"], ["cat", "dog", "owl"], r"Next push button, Enter walks on")
    what_is_this(s, "Favourite Animals", "Next", "Walk on (Enter)")
    what_is_this(s, "Favourite Animals", "Cancel", "Quit (Ctrl+Q)")
    answer(s, "Why Are These Your Favourite Animals", r"Ctrl\+Enter walks on",
           [r"Why is the cat your most favourite animal\?",
            r"Why is the dog your second favourite animal\?",
            r"Why is the owl your third favourite animal\?"], ["sleek", "loyal", "wise"],
           r"Next push button, Ctrl\+Enter walks on")
    for sign, hint in [("Back", "Back to the animals (Alt+Left)"), ("Next", "Walk on (Ctrl+Enter)"),
                       ("Cancel", "Quit (Ctrl+Q)")]:
        what_is_this(s, "Why Are These Your Favourite Animals", sign, hint)

    # Back to the animals and on again: no selection read for other boxes.
    since = s.mark()
    s.press("alt", "Left")
    hear("the animals window again", r"Favourite Animals", since)
    hear("the first box again", r"PLEASE ENTER YOUR 3 FAVOURITE ANIMALS", since)
    hear("its animal, to the last letter", r"\bcat selected", since)
    noise = [u for u in s.heard_since(since) if re.search(r"\b(dog|owl)\b", u)]
    check(not noise, f"the selection of boxes without the focus is read: {noise}")
    since = s.mark()
    s.press("Return")
    hear("the reasons window again", r"Why Are These Your Favourite Animals", since)
    hear("the first question again", r"Why is the cat your most favourite animal\?", since)
    noise = [u for u in s.heard_since(since) if re.search(r"\b(loyal|wise)\b", u)]
    check(not noise, f"the selection of boxes without the focus is read: {noise}")

    # The profile, read whole on arrival: its title and heading with the
    # window, the profile itself with the window or, as Orca 51 reads a box
    # with the focus, right after it.
    since = s.mark()
    s.press("ctrl", "Return")
    hear("the profile window", r"(?s)Your mindprint\b.*In-depth analysis of your personality "
         r"has revealed the following", since)
    for piece in ["Your favourite animal, cat, is how you see yourself:", "sleek",
                  "Your second favourite animal, dog, is how you wish others to see you:",
                  "loyal", "Your third favourite animal, owl, is how you really are:", "wise"]:
        hear(f"the profile's {piece!r}", re.escape(piece), since)
    keys_once(s, "Your mindprint", since)
    what_is_this(s, "Your mindprint", "Stop", "End Mindprint (Enter or Esc)")
    key("Where Am I", ["KP_Enter"], r"Your favourite animal, cat")
    check(app.poll() is None, "Where Am I ended Mindprint")

    s.press("ctrl", "q")
    status = app.wait(timeout=SPEECH_BOUND)
    check(status == 0, f"Mindprint ended with status {status}")


def check(condition, what):
    if not condition:
        if not KEEP_GOING:
            raise Failure(what)
        print(f"WRONG: {what}", file=sys.stderr)


def one_orca_at_a_time():
    """Waits until no other walk of this user runs Orca: Orca runs once per user.
    The wait ends well inside ctest's time limit, so that a walk kept out says why."""
    lock = open(f"/tmp/mindprint-orca-{os.getuid()}.lock", "w")
    deadline = time.monotonic() + 300
    while True:
        try:
            fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            return lock
        except BlockingIOError:
            if time.monotonic() > deadline:
                raise Failure("another walk held Orca for 5 minutes")
            time.sleep(0.5)


def main():
    # Ended from outside (a test's time limit), it still ends what it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAIL: ended from outside"))
    try:
        lock = one_orca_at_a_time()
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    session = Session()
    failed = None
    try:
        session.start_buses()
        session.start_speech()
        session.start_orca()
        walk(session, sys.argv[1])
    except (Failure, subprocess.TimeoutExpired, subprocess.CalledProcessError) as failure:
        failed = failure
    finally:
        session.read()
        session.stop()
        transcript = os.environ.get("MINDPRINT_ORCA_TRANSCRIPT")
        if transcript:
            with open(transcript, "w") as file:
                file.writelines(u + "\n" for u in session.spoken)
        if os.environ.get("MINDPRINT_ORCA_LOG"):
            shutil.copy(session.log_path, os.environ["MINDPRINT_ORCA_LOG"])
        sound = os.path.getsize(session.sound) if os.path.exists(session.sound) else 0
        shutil.rmtree(session.scratch, ignore_errors=True)
        lock.close()
    if failed:
        print(f"FAIL: {failed}", file=sys.stderr)
        return 1
    print(f"PASS: the whole quiz heard through Orca ({len(session.spoken)} utterances, "
          f"{sound // 1024} KB of speech)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
