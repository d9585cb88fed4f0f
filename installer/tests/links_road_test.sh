#!/usr/bin/env bash
# The real setup program over drives with planted links, walked as a user
# walks it (as road_test.sh does). The drive table holds an entry that
# cannot be read: one box names it at the start, and the wizard goes on.
# Nowe holds a link to a file outside the drives and a dangling link, and
# the medium's laser.DOT is a link to that outside file. After the road,
# nothing outside the drives has changed, Nowe holds four templates as files
# of their own, byte for byte as on the medium, and no Laser.dot. Last, a
# table that leaves no drive to use: the box, and the program ends, status 1.
# Usage: links_road_test.sh SETUP CMAKE DEMO-DRIVES-SCRIPT
# Exits 77 (skipped) when Xvfb, openbox or xdotool is missing.
set -euo pipefail
setup=$1 cmake=$2 demo_drives=$3
source "${BASH_SOURCE[0]%/*}/../../scripts/xsession.sh"

xsession_start_test links_road_test "$cmake" "$demo_drives"
work=$drives

fail() { echo "links_road_test: FAIL: $*" >&2; exit 1; }

outside=$work/outside nowe=$work/c/OsKelmar/Szablony/Nowe
mkdir -p "$outside" "$nowe"
echo "another user's file" >"$outside/secret.txt"
chmod 0600 "$outside/secret.txt"
if [ "$(id -u)" -eq 0 ]; then chown 65534:65534 "$outside/secret.txt"; fi
ln -s "$outside/secret.txt" "$nowe/CV.DOT"
ln -s "$outside/new.dot" "$nowe/Karta.dot"
ln -sf "$outside/secret.txt" "$work/a/data/szablony/laser.DOT"

# Everything outside the drives: each entry's name, mode, owner, link target and bytes.
outside_state() {
  find "$outside" -printf '%P %m %U %l\n' | sort
  find "$outside" -type f -exec sha256sum {} + | sort
}
before=$(outside_state)

SETUP_DRIVES="A:=$work/a;garbage;C:=$work/c" QT_QPA_PLATFORM=xcb "$setup" &
setup_pid=$!
xsession_track "$setup_pid"

box=$(window "^Setup$"); press "$box" Return   # names "garbage"
window_gone "$box"
xsession_walk_installation "$setup_pid" || fail "the road was not walked to its end"

[ "$(outside_state)" = "$before" ] || fail "something outside the drives changed"
got=$(cd "$nowe" && LC_ALL=C ls | tr '\n' ' ' | sed 's/ $//')
[ "$got" = "CV.DOT Dyskietka.dot Karta.dot Umowa.dot" ] || fail "Nowe holds \"$got\""
[ -z "$(find "$nowe" -type l)" ] || fail "Nowe still holds a link"
for pair in CV.DOT:cv.dot Dyskietka.dot:DYSKIETKA.DOT Umowa.dot:Umowa.DOT Karta.dot:karta.dot; do
  cmp "$nowe/${pair%%:*}" "$work/a/data/szablony/${pair#*:}" || fail "${pair%%:*} differs from the medium's"
done
echo "links_road_test: the links gave way or were refused, and nothing outside the drives changed"

SETUP_DRIVES=";;;" QT_QPA_PLATFORM=xcb "$setup" &
setup_pid=$!
xsession_track "$setup_pid"
box=$(window "^Setup$"); press "$box" Return
ended "$setup_pid" || fail "setup still runs after saying that no drive can be used"
status=0
wait "$setup_pid" || status=$?
[ "$status" -eq 1 ] || fail "setup without a drive ended with status $status"
echo "links_road_test: a table without a usable drive is told in a box and ends the program"
