#!/bin/sh
# Runs Windows test programs under Debian's wine with a private prefix in the
# build tree.
#   wine.sh <prefix> start         create the prefix when missing and keep one
#                                  wineserver running for the whole test run
#   wine.sh <prefix> stop          end that wineserver
#   wine.sh <prefix> run <exe> ... run a program (exit code passed through)
set -eu
prefix=$1
command=$2
shift 2

export WINEPREFIX="$prefix"
export WINEDEBUG=-all
# No Mono or Gecko installers (the test programs are plain Win32), and no
# debugger for a program that crashes on purpose.
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
unset DISPLAY WAYLAND_DISPLAY
# Debian's wine64 package puts the loader here; the wine package adds /usr/bin/wine.
if [ -x /usr/lib/wine/wine64 ]; then loader=/usr/lib/wine/wine64; else loader=wine; fi
if [ -x /usr/lib/wine/wineserver64 ]; then server=/usr/lib/wine/wineserver64; else server=wineserver; fi

case "$command" in
start)
    # A server an earlier run left behind (one that was never stopped) goes
    # first: no test program runs before this step.
    "$server" -k >/dev/null 2>&1 </dev/null || true
    timeout 60 "$server" -w >/dev/null 2>&1 </dev/null || true
    # Output goes nowhere: the server outlives this script, and CTest waits
    # for every holder of the test's output to let go.
    if [ ! -f "$prefix/system.reg" ]; then
        rm -rf "$prefix"
        "$loader" wineboot --init >/dev/null 2>&1 </dev/null
    fi
    # The client's oldest system (set once per prefix).
    if [ ! -f "$prefix/corvantis-win10" ]; then
        "$loader" winecfg -v win10 >/dev/null 2>&1 </dev/null || true
        touch "$prefix/corvantis-win10"
    fi
    # A persistent server makes every later start take a fraction of a second.
    # The server the steps above started is not one: it ends a few seconds
    # after its last program, and a test program starting just then loses it
    # ("wine client error: recvmsg: Connection reset by peer"). Let it end
    # first, then start the one that stays.
    timeout 60 "$server" -w >/dev/null 2>&1 </dev/null || "$server" -k >/dev/null 2>&1 </dev/null || true
    "$server" -p >/dev/null 2>&1 </dev/null
    "$loader" cmd /c exit 0 >/dev/null 2>&1 </dev/null
    ;;
stop)
    "$server" -k 2>/dev/null || true
    ;;
run)
    exec "$loader" "$@"
    ;;
*)
    echo "usage: wine.sh <prefix> start|stop|run <exe> [args...]" >&2
    exit 2
    ;;
esac
