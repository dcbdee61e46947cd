#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the README's test command as a new user would, in a Debian root made
# fresh for it with debootstrap's minimal system, from a clone of this
# checkout's commit:
#   tests/in-fresh-debian.sh [--user] [RELEASE]     (RELEASE: trixie unless named;
#                                                    bookworm, trixie or testing)
# As root unless --user is given; then as a user who may use sudo (sudo and
# the user are set up first, as on a machine the user was given).
# The packages are installed first, through ./build.sh itself; the tests then
# run in a network namespace of the root's own, so that its X servers and
# buses, whose abstract socket names are per network namespace, never meet
# the host's, and with a /tmp of its own. The root's mounts live in mount
# namespaces of its own and its processes in a PID namespace of its own, so
# both end with it, on failure too; the root is then removed (kept if
# MINDPRINT_KEEP_ROOT is set). Roots are made under MINDPRINT_ROOTS, /var/tmp
# unless set. Needs root (or sudo) on the host.
set -eu

as_user=""
if [ "${1:-}" = --user ]; then
    as_user=mindprint
    shift
fi
release=${1:-trixie}
repo=$(cd "$(dirname "$0")/.." && pwd)

if [ "$(id -u)" -ne 0 ]; then
    exec sudo MINDPRINT_ROOTS="${MINDPRINT_ROOTS:-}" MINDPRINT_KEEP_ROOT="${MINDPRINT_KEEP_ROOT:-}" \
        CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-}" "$0" ${as_user:+--user} "$release"
fi
"$repo/build.sh" packages debootstrap git iproute2

root=$(mktemp -d "${MINDPRINT_ROOTS:-/var/tmp}/mindprint-$release.XXXXXX")
chmod 755 "$root"
child=""
cleanup() {
    status=$1
    trap - EXIT INT TERM
    # unshare ignores TERM while it waits; killed, it takes its child, the
    # first process of the PID namespace, and so every process of the root.
    if [ -n "$child" ] && kill -0 "$child" 2>/dev/null; then
        kill -KILL "$child" 2>/dev/null || true
        wait "$child" 2>/dev/null || true
    fi
    # Nothing of the root is mounted out here; should anything be, it stays, and so does the root.
    if findmnt -rn -o TARGET | grep -q "^$root"; then
        echo "in-fresh-debian: still mounted under $root; the root is kept" >&2
    elif [ -n "${MINDPRINT_KEEP_ROOT:-}" ]; then
        echo "in-fresh-debian: the root is kept in $root" >&2
    else
        rm -rf "$root"
    fi
    exit "$status"
}
trap 'cleanup $?' EXIT
trap 'cleanup 130' INT
trap 'cleanup 143' TERM

echo "in-fresh-debian: making a fresh Debian $release in $root"
debootstrap --variant=minbase "$release" "$root" >"$root.debootstrap.log" 2>&1 \
    || { tail -n 20 "$root.debootstrap.log" >&2; rm -f "$root.debootstrap.log"; exit 1; }
rm -f "$root.debootstrap.log"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# The package lists reached for testing can be older than their Release file
# allows, and apt then refuses them. Only this root, made for the tests,
# accepts that; no user's machine is ever changed for it.
if [ "$release" = testing ]; then
    echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/99-check-valid-until"
fi

# enter online|isolated USER COMMAND...: runs COMMAND in the root as USER, in
# its home; isolated: in a network namespace of its own, with nothing but lo.
# Its variables are the whole script's, hence their names.
enter() {
    enter_network=$1 enter_user=$2
    shift 2
    enter_home=/root
    [ "$enter_user" = root ] || enter_home=/home/$enter_user
    net=""
    [ "$enter_network" = isolated ] && net=--net
    # exec, and no subshell: $! is then unshare itself, not a shell waiting for it.
    { exec unshare --mount --pid --fork --kill-child $net sh -ec '
        root=$1 network=$2 user=$3 home=$4 jobs=$5
        shift 5
        mount --make-rprivate /
        [ "$network" = online ] || ip link set lo up
        mount -t proc proc "$root/proc"
        mount --rbind /dev "$root/dev"
        mount --rbind /sys "$root/sys"
        mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
        # This shell is the first process of the PID namespace: the processes
        # orphaned there come to it, and it reaps them while it waits (runuser
        # would leave them as zombies, which look alive to whoever counts them).
        chroot "$root" /usr/sbin/runuser -u "$user" -- /usr/bin/env -i HOME="$home" USER="$user" \
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin TERM=dumb \
            ${jobs:+CMAKE_BUILD_PARALLEL_LEVEL=$jobs} sh -c "cd \"\$HOME\" && exec \"\$@\"" sh "$@" &
        command=$!
        wait "$command"
    ' sh "$root" "$enter_network" "$enter_user" "$enter_home" "${CMAKE_BUILD_PARALLEL_LEVEL:-}" "$@"; } &
    child=$!
    wait "$child"
    child=""
}

user=root
if [ -n "$as_user" ]; then
    user=$as_user
    enter online root sh -ec "
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends sudo >/dev/null
        useradd --create-home --shell /bin/sh $user
        echo '$user ALL=(ALL) NOPASSWD: ALL' >/etc/sudoers.d/$user"
fi
home=/root
[ "$user" = root ] || home=/home/$user
git clone --quiet "$repo" "$root$home/mindprint"
echo "in-fresh-debian: Mindprint $(git -C "$root$home/mindprint" log -1 --format='%h %s' | cut -c1-72)"
[ "$user" = root ] || chroot "$root" chown -R "$user:" "$home/mindprint"

# The test command installs what it lacks; with no network in the isolated
# run, it is given the chance first, in the same command's own way.
enter online "$user" sh -c 'cd mindprint && ./build.sh install test'
echo "in-fresh-debian: ./build.sh test on Debian $release as $user"
enter isolated "$user" sh -c 'cd mindprint && ./build.sh test'
