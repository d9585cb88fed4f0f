#!/usr/bin/env bash
# Starts the wizard under a virtual X server on the demo drive table and walks
# the whole road of one installation with its access keys: the pages, the
# suite-directory browser, a step back, the exit confirmation (answered
# "Tak"), "&Instaluj" with both floppy prompts, and the completion form, whose
# box it clears before "&Dalej" ends the program. It saves a screenshot of each
# window under the build tree; the templates land in the demo C: drive,
# OsKelmar/Szablony/Nowe/.
# Usage: scripts/screenshots.sh [BUILD-DIRECTORY]   (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xsession.sh

build=${1:-build/release}
setup=$build/installer/setup
demo=$(realpath "$build")/demo
out=$build/screenshots
if [ ! -x "$setup" ] || [ ! -d "$demo" ]; then
  echo "screenshots: build $build first (it makes $setup and the demo drives)" >&2
  exit 1
fi
missing=$(xsession_missing) || missing=
if [ -z "$missing" ] && ! command -v import >/dev/null 2>&1; then missing=import; fi
if [ -n "$missing" ]; then
  echo "screenshots: $missing is not installed (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
mkdir -p "$out"

xsession_start
SETUP_DRIVES="A:=$demo/a;C:=$demo/c" QT_QPA_PLATFORM=xcb "$setup" &
setup_pid=$!
xsession_track "$setup_pid"

shot() {
  sleep 0.5
  import -window root "$out/$1.png"
  echo "screenshots: $out/$1.png"
}

id=$(window "Instalator rozszerzeń pakietu"); shot 1-welcome
press "$id" alt+d
id=$(window "Krok 1"); shot 2-step1-source-drive
press "$id" alt+d
id=$(window "Krok 2"); shot 3-step2-suite-directory
press "$id" alt+p
browser=$(window "Przeglądaj"); shot 3a-step2-browser
press "$browser" alt+a   # "&Anuluj": back to step 2
window_gone "$browser"
press "$id" alt+d
id=$(window "Krok 3"); shot 4-step3-installation-type
press "$id" alt+w
id=$(window "Krok 2")
press "$id" alt+z
box=$(window "^Setup$"); shot 5-exit-confirmation
press "$box" alt+t   # "Tak": the wizard stays on step 2
window_gone "$box"
press "$id" Return   # "&Dalej", the default button
id=$(window "Krok 3")
press "$id" alt+i
box=$(window "^Setup$"); shot 6-second-floppy
press "$box" Return
window_gone "$box"
box=$(window "^Setup$"); shot 7-third-floppy
press "$box" Return
window_gone "$box"
id=$(window "Instalacja zakończona"); shot 8-completion
press "$id" space       # the check box has the focus: clear it
shot 9-completion-box-cleared
press "$id" alt+d         # with the box cleared the program ends

if ! ended "$setup_pid"; then
  echo "screenshots: setup did not end on \"&Dalej\" with the box cleared" >&2
  exit 1
fi
wait "$setup_pid"
