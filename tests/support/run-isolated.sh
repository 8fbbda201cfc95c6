#!/bin/sh
# Runs one test program in a home of its own, so that tests running side by side share no
# settings, files or temporary folders, and none reads or writes the machine's own: its home,
# its desktop session bus (keyring) or its system bus (NetworkManager). A test that needs a bus
# starts a private one.
set -eu
home=$(mktemp -d "${TMPDIR:-/tmp}/routewise-test.XXXXXX")
trap 'rm -rf "$home"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
mkdir -p "$home/.config" "$home/.local/share" "$home/.local/state" "$home/.cache" "$home/tmp"
mkdir -m 700 "$home/runtime"
export HOME="$home" \
    XDG_CONFIG_HOME="$home/.config" \
    XDG_DATA_HOME="$home/.local/share" \
    XDG_STATE_HOME="$home/.local/state" \
    XDG_CACHE_HOME="$home/.cache" \
    XDG_RUNTIME_DIR="$home/runtime" \
    TMPDIR="$home/tmp" \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$home/runtime/no-session-bus" \
    DBUS_SYSTEM_BUS_ADDRESS="unix:path=$home/runtime/no-system-bus"
# Not exec: the folder goes once the test has ended.
status=0
"$@" || status=$?
exit "$status"
