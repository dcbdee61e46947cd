#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a session bus of its own, with the accessibility bus
# already started, as a desktop with a screen reader has it. Qt turns its
# accessibility bridge on only once that bus is there.
#   dbus-run-session -- tests/with-accessibility-bus.sh command...
set -eu
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
exec "$@"
