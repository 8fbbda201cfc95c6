#!/bin/sh
# Runs a test on a private session bus (no services of the machine on it) with the test
# keyring (tests/support/secretservice.py) as its Secret Service. Extra keyring switches go
# before "--": with-secret-service.sh [--no-keyring | --no-service] -- PROGRAM [ARGS]
# (--no-service: the bus has no keyring service at all).
set -eu
if ! command -v dbus-run-session >/dev/null || ! /usr/bin/python3 -c 'import dbus, gi' 2>/dev/null; then
    echo "SKIP: needs dbus-run-session, python3-dbus and python3-gi"
    exit 0
fi
here=$(dirname "$0")
switches=""
while [ "$#" -gt 0 ] && [ "$1" != "--" ]; do
    switches="$switches $1"
    shift
done
shift
export ROUTEWISE_KEYRING_SWITCHES="$switches" ROUTEWISE_KEYRING_SCRIPT="$here/../support/secretservice.py"
exec dbus-run-session --config-file="$here/../support/private-session-bus.conf" -- sh -c '
    ready=$(mktemp -u "${TMPDIR:-/tmp}/keyring-ready.XXXXXX")
    keyring=
    case " $ROUTEWISE_KEYRING_SWITCHES " in
    *" --no-service "*) : >"$ready" ;;
    *) /usr/bin/python3 "$ROUTEWISE_KEYRING_SCRIPT" $ROUTEWISE_KEYRING_SWITCHES --ready "$ready" &
       keyring=$! ;;
    esac
    tries=0
    while [ ! -e "$ready" ] && [ "$tries" -lt 100 ]; do sleep 0.05; tries=$((tries + 1)); done
    rm -f "$ready"
    status=0
    "$@" || status=$?
    [ -z "$keyring" ] || kill "$keyring" 2>/dev/null || true
    exit "$status"' sh "$@"
