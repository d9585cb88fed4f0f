#!/usr/bin/env bash
# The whole road of one installation as a user takes it: the real setup
# program in a virtual X server with openbox, driven by its access keys and
# Enter, from the welcome form through the floppy prompts to the completion
# form, whose box is cleared before "&Dalej". Then the five templates must lie
# in the suite directory, byte for byte as on the medium, and the program
# must have ended by itself.
# Usage: road_test.sh SETUP CMAKE DEMO-DRIVES-SCRIPT
# Exits 77 (skipped) when Xvfb, openbox or xdotool is missing.
set -euo pipefail
setup=$1 cmake=$2 demo_drives=$3
source "${BASH_SOURCE[0]%/*}/../../scripts/xsession.sh"

# The demo drive table in a directory of the test's own: A: the medium,
# names in another case, C: the suite directory OsKelmar.
xsession_start_test road_test "$cmake" "$demo_drives"
work=$drives
SETUP_DRIVES="A:=$work/a;C:=$work/c" QT_QPA_PLATFORM=xcb "$setup" &
setup_pid=$!
xsession_track "$setup_pid"

xsession_walk_installation "$setup_pid" || { echo "road_test: FAIL: the road was not walked to its end" >&2; exit 1; }

nowe=$work/c/OsKelmar/Szablony/Nowe
want="CV.DOT Dyskietka.dot Karta.dot Laser.dot Umowa.dot"
got=$(cd "$nowe" 2>/dev/null && LC_ALL=C ls | tr '\n' ' ' | sed 's/ $//') || got="(no directory $nowe)"
if [ "$got" != "$want" ]; then
  echo "road_test: FAIL: installed \"$got\", want \"$want\"" >&2
  exit 1
fi
for pair in CV.DOT:cv.dot Dyskietka.dot:DYSKIETKA.DOT Laser.dot:laser.DOT Umowa.dot:Umowa.DOT Karta.dot:karta.dot; do
  if ! cmp "$nowe/${pair%%:*}" "$work/a/data/szablony/${pair#*:}"; then
    echo "road_test: FAIL: ${pair%%:*} differs from the medium's ${pair#*:}" >&2
    exit 1
  fi
done
echo "road_test: the five templates are in C:\\OsKelmar\\Szablony\\Nowe and setup ended"
