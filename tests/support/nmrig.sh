#!/bin/bash
# A real NetworkManager in a sandbox, for tests: a private system-style bus, two network
# namespaces joined by a veth pair, dnsmasq as the router's DHCP server on the far end.
# NetworkManager manages only the PC's end. Nothing of the host's network, resolver or host
# name is touched: the namespaces are new, and NetworkManager's folders are bind-mounted from
# the rig's folder inside a mount namespace of its own.
#
# usage: nmrig.sh up|down|dhcp-up ADDRESS TAG|dhcp-down TAG|reap PREFIX   (as root)
# Environment: RIG (folder, made by the caller), PCNS, RTNS (namespace names), PCIF, RTIF
# (interface names), NET (first three octets of the rig's subnet), AUTH (NetworkManager's
# auth-polkit, false by default).
set -euo pipefail

bus_config() {
    cat > "$RIG/bus.conf" <<B
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN" "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig><type>system</type><listen>unix:path=$RIG/bus.sock</listen><auth>EXTERNAL</auth>
<policy context="default"><allow user="*"/><allow own="*"/>
<allow send_type="method_call"/><allow send_type="signal"/><allow send_type="method_return"/><allow send_type="error"/>
<allow receive_type="method_call"/><allow receive_type="method_return"/><allow receive_type="error"/><allow receive_type="signal"/>
</policy></busconfig>
B
}

nm_config() {
    cat > "$RIG/etc/NetworkManager.conf" <<B
[main]
plugins=keyfile
dns=none
rc-manager=unmanaged
hostname-mode=none
auth-polkit=${AUTH:-false}
dhcp=internal
no-auto-default=*
systemd-resolved=false
[keyfile]
path=/etc/NetworkManager/system-connections
unmanaged-devices=except:interface-name:$PCIF
[logging]
level=INFO
domains=ALL:INFO,DHCP4:DEBUG
[connectivity]
enabled=false
B
}

# dhcp_up ADDRESS TAG: a DHCP server at ADDRESS on the far end that names itself as gateway
# and DNS. "main" is the router's; any other tag is another router in its place, with a range
# of its own: the far end then has that router's address instead (dnsmasq names the interface's
# first address as the server).
dhcp_up() {
    local address=$1 tag=$2 range=${NET}.100,${NET}.150
    if [ -f "$RIG/dnsmasq-$tag.pid" ] && ! gone "$(cat "$RIG/dnsmasq-$tag.pid")"; then
        return 0
    fi
    if [ "$tag" != main ]; then
        range=${NET}.160,${NET}.200
        ip -n "$RTNS" addr flush dev "$RTIF"
        ip -n "$RTNS" addr add "$address/24" dev "$RTIF"
    fi
    cat > "$RIG/dnsmasq-$tag.conf" <<B
port=0
interface=$RTIF
listen-address=$address
bind-interfaces
dhcp-range=$range,255.255.255.0,2m
dhcp-option=option:router,$address
dhcp-option=option:dns-server,$address
dhcp-leasefile=$RIG/dnsmasq-$tag.leases
dhcp-authoritative
no-ping
log-dhcp
no-resolv
no-hosts
B
    ip netns exec "$RTNS" dnsmasq --conf-file="$RIG/dnsmasq-$tag.conf" \
        --pid-file="$RIG/dnsmasq-$tag.pid" --log-facility="$RIG/dnsmasq-$tag.log"
}

dhcp_down() {
    local pidfile=$RIG/dnsmasq-$1.pid
    [ -f "$pidfile" ] || return 0
    stop "$(cat "$pidfile")"
    rm -f "$pidfile" "$RIG/dnsmasq-$1.leases"
    if [ "$1" != main ]; then
        ip -n "$RTNS" addr flush dev "$RTIF"
        ip -n "$RTNS" addr add "${NET}.1/24" dev "$RTIF"
    fi
}

# Gone, or a zombie that whoever adopted it has not reaped yet.
gone() {
    local state
    state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 0
    [ -z "$state" ] || [ "$state" = Z ]
}

stop() {
    kill "$1" 2>/dev/null || return 0
    for _ in $(seq 1 100); do gone "$1" && return 0; sleep 0.05; done
    kill -9 "$1" 2>/dev/null || true
}

up() {
    mkdir -p "$RIG"/{etc/conf.d,etc/system-connections,lib}
    chmod 700 "$RIG/etc/system-connections"
    bus_config
    ip netns add "$PCNS"
    ip netns add "$RTNS"
    # Every daemon runs inside one of the rig's namespaces, so that "ip netns pids" finds them.
    ip netns exec "$PCNS" dbus-daemon --config-file="$RIG/bus.conf" --fork --print-pid=3 \
        3>"$RIG/bus.pid" 2>/dev/null
    # Made inside the PC's namespace, so the names never appear in the host's.
    ip -n "$PCNS" link add "$PCIF" type veth peer name "$RTIF" netns "$RTNS"
    ip -n "$PCNS" link set lo up
    ip -n "$RTNS" link set lo up
    ip -n "$RTNS" addr add "${NET}.1/24" dev "$RTIF"
    ip -n "$RTNS" link set "$RTIF" up
    dhcp_up "${NET}.1" main
    nm_config
    # ip netns exec gives a mount namespace of its own: a read-only /sys spares NetworkManager
    # waiting for udev, and its compiled-in folders come from the rig's folder.
    ip netns exec "$PCNS" sh -c "
        mount -o remount,bind,ro /sys
        mount -t tmpfs -o mode=755 ${PCNS}run /run
        mkdir -p /run/NetworkManager
        mount --bind '$RIG/lib' /var/lib/NetworkManager
        mount --bind '$RIG/etc' /etc/NetworkManager
        DBUS_SYSTEM_BUS_ADDRESS=unix:path='$RIG/bus.sock' exec NetworkManager --no-daemon \
          --config=/etc/NetworkManager/NetworkManager.conf --config-dir=/etc/NetworkManager/conf.d \
          --system-config-dir=/nonexistent --pid-file=/run/NetworkManager/NetworkManager.pid
    " >"$RIG/nm.log" 2>&1 &
    echo $! > "$RIG/nm.pid"
    export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$RIG/bus.sock
    for _ in $(seq 1 200); do
        [ "$(nmcli -t -f STARTUP general 2>/dev/null)" = started ] && return 0
        sleep 0.05
    done
    echo "NetworkManager did not start; see $RIG/nm.log" >&2
    return 1
}

# Stops whatever still runs in the namespace, then removes it.
remove_namespace() {
    local pid
    for pid in $(ip netns pids "$1" 2>/dev/null); do [ "$pid" = "$PPID" ] || stop "$pid"; done
    ip netns del "$1" 2>/dev/null || true
}

down() {
    for pidfile in "$RIG"/dnsmasq-*.pid; do [ -f "$pidfile" ] && stop "$(cat "$pidfile")"; done
    for f in nm bus; do [ -f "$RIG/$f.pid" ] && stop "$(cat "$RIG/$f.pid")"; done
    remove_namespace "$PCNS"
    remove_namespace "$RTNS"
}

# reap PREFIX: the rigs that a crashed test of this prefix left behind (its process is gone).
reap() {
    local name owner
    for name in $(ip netns list | awk '{print $1}'); do
        case "$name" in "$1"-pc-* | "$1"-rt-*) ;; *) continue ;; esac
        owner=${name##*-}
        [ -d "/proc/$owner" ] && continue
        remove_namespace "$name"
    done
}

[ "${1:-}" = reap ] || : "${RIG:?}" "${PCNS:?}" "${RTNS:?}" "${PCIF:?}" "${RTIF:?}" "${NET:?}"
case "${1:-}" in
reap) reap "$2" ;;
up) up ;;
down) down ;;
dhcp-up) dhcp_up "$2" "$3" ;;
dhcp-down) dhcp_down "$2" ;;
*) echo "usage: $0 up|down|dhcp-up ADDRESS TAG|dhcp-down TAG|reap PREFIX" >&2; exit 2 ;;
esac
