#!/usr/bin/env bash
# Escape and closing by the frame as a user does them: the real setup program
# in a virtual X server with openbox, driven by keys through xdotool.
# - The exit confirmation (Alt+Z) stays up after Escape and after Alt+F4,
#   with setup running; Enter then answers Yes and the welcome form stays.
# - With the browser open, Alt+F4 on the disabled step 2 leaves it as it is;
#   "&Anuluj" comes back to the directory that the user typed, and the
#   templates land there.
# Usage: closing_test.sh SETUP CMAKE DEMO-DRIVES-SCRIPT
# Exits 77 (skipped) when Xvfb, openbox or xdotool is missing.
set -euo pipefail
setup=$1 cmake=$2 demo_drives=$3
source "${BASH_SOURCE[0]%/*}/../../scripts/xsession.sh"

xsession_start_test closing_test "$cmake" "$demo_drives"
work=$drives
mkdir "$work/c/Inny"
SETUP_DRIVES="A:=$work/a;C:=$work/c" QT_QPA_PLATFORM=xcb "$setup" &
setup_pid=$!
xsession_track "$setup_pid"

fail() {
  echo "closing_test: FAIL: $*" >&2
  exit 1
}
# Fails unless the window is still shown and setup still runs.
still_there() {
  sleep 0.5
  xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1" || fail "$2: the window is gone"
  kill -0 "$setup_pid" 2>/dev/null || fail "$2: setup ended"
}

welcome=$(window "Instalator rozszerzeń pakietu")
press "$welcome" alt+z
box=$(window "^Setup$")
press "$box" Escape
still_there "$box" "Escape on the exit confirmation"
press "$box" alt+F4
still_there "$box" "Alt+F4 on the exit confirmation"
press "$box" Return # Yes: stay
window_gone "$box"
still_there "$welcome" "Yes on the exit confirmation"
echo "closing_test: the exit confirmation took neither Escape nor Alt+F4"

press "$welcome" alt+d
id=$(window "Krok 1"); press "$id" alt+d
step2=$(window "Krok 2")
press "$step2" ctrl+a
xdotool type --delay 20 'C:\Inny'
press "$step2" alt+p
browser=$(window "Przeglądaj")
press "$step2" alt+F4
still_there "$step2" "Alt+F4 on the disabled step 2"
press "$browser" alt+a # "&Anuluj"
window_gone "$browser"
press "$step2" Return # "&Dalej", the default button
id=$(window "Krok 3"); press "$id" alt+i
for floppy in second third; do
  box=$(window "^Setup$"); press "$box" Return
  window_gone "$box"
done
id=$(window "Instalacja zakończona")
press "$id" space alt+d
ended "$setup_pid" || fail "setup still runs after \"&Dalej\" with the box cleared"

got=$(cd "$work/c/Inny/Szablony/Nowe" 2>/dev/null && LC_ALL=C ls | tr '\n' ' ' | sed 's/ $//') || got="nothing"
want="CV.DOT Dyskietka.dot Karta.dot Laser.dot Umowa.dot"
[ "$got" = "$want" ] || fail "C:\\Inny\\Szablony\\Nowe holds \"$got\", want \"$want\""
[ ! -e "$work/c/OsKelmar/Szablony" ] || fail "templates went to the preset C:\\OsKelmar"
echo "closing_test: step 2 kept C:\\Inny through Alt+F4 and \"&Anuluj\"; the templates are there"
