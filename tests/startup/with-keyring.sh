#!/bin/sh
# Runs a test in a D-Bus session of its own with an unlocked gnome-keyring, in a throw-away home.
set -eu
if ! command -v dbus-run-session >/dev/null || ! command -v gnome-keyring-daemon >/dev/null; then
    echo "SKIP: needs dbus-run-session and gnome-keyring-daemon"
    exit 0
fi
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/.local/share" ROUTEWISE_TEST_KEYRING=gnome
exec dbus-run-session -- sh -c 'printf test | gnome-keyring-daemon --unlock --components=secrets >/dev/null && exec "$@"' sh "$@"
