#!/usr/bin/env bash
# The Wine prefix of the Wine tests: boots it before them, shuts its server
# down after them. WINEPREFIX and the other Wine variables come from the
# test's environment.
#
#   wine_prefix.sh boot | shut-down
#
# A persistent server and a booted prefix keep Wine's helper processes from
# starting while a test runs and holding CTest's output pipe; the helpers that
# the boot starts get /dev/null for all their output for the same reason.
set -uo pipefail

case ${1:-} in
  boot)
    mkdir -p "$WINEPREFIX" || exit 1
    wineserver -p </dev/null >/dev/null 2>&1 || { echo "cannot start wineserver"; exit 1; }
    # wineboot fails on a prefix that is already booted; a later test tells
    # whether Wine runs.
    wineboot --init </dev/null >/dev/null 2>&1
    echo "Wine prefix $WINEPREFIX booted"
    ;;
  shut-down)
    wineserver -k </dev/null >/dev/null 2>&1
    echo "Wine server of $WINEPREFIX shut down"
    ;;
  *)
    echo "usage: wine_prefix.sh boot | shut-down" >&2
    exit 2
    ;;
esac
