#!/bin/sh
# Runs avahi-daemon as a real mDNS peer inside the test's namespace B, in a
# mount namespace of its own: a private D-Bus system bus, the daemon's run
# folder on a private tmpfs, and one published _nvstream._tcp service, so
# that it never meets another daemon. The line "unpublish" on stdin ends
# avahi-publish (the daemon sends goodbyes). Stops everything when stdin closes.
#   avahi_peer.sh <work folder> <interface> <host name>
set -eu
work=$1
interface=$2
host=$3

mkdir -p /run/avahi-daemon
mount -t tmpfs tmpfs /run/avahi-daemon

cat >"$work/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$work/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
CONF

cat >"$work/avahi.conf" <<CONF
[server]
host-name=$host
domain-name=local
use-ipv4=yes
use-ipv6=yes
allow-interfaces=$interface
enable-dbus=yes
[wide-area]
enable-wide-area=no
[publish]
publish-hinfo=no
publish-workstation=no
CONF

dbus-daemon --config-file="$work/bus.conf" --nofork --nopidfile &
bus=$!
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/bus"
while [ ! -S "$work/bus" ]; do sleep 0.05; done

avahi-daemon -f "$work/avahi.conf" --no-chroot --no-drop-root --no-rlimits --no-proc-title >"$work/avahi.log" 2>&1 &
daemon=$!
until dbus-send --system --print-reply --dest=org.freedesktop.Avahi / \
    org.freedesktop.Avahi.Server.GetVersionString >/dev/null 2>&1; do
  sleep 0.05
done
# avahi-publish says "Established under name ..." once the service is probed.
avahi-publish -s "$host-stream" _nvstream._tcp 47989 "mode=test" 2>&1 &
publish=$!

while read -r command; do
  if [ "$command" = unpublish ]; then
    kill $publish 2>/dev/null || true
    wait $publish 2>/dev/null || true
    echo "unpublished"
  fi
done
kill $publish $daemon $bus 2>/dev/null || true
wait
