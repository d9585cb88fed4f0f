#!/usr/bin/env bash
# Starts the wizard under a virtual X server on the demo drive table, walks
# from the welcome form to step 3 and back with its access keys, and saves a
# screenshot of each page (and of the exit confirmation) under the build tree.
# Usage: scripts/screenshots.sh [BUILD-DIRECTORY]   (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/release}
setup=$build/installer/setup
demo=$(realpath "$build")/demo
out=$build/screenshots
if [ ! -x "$setup" ] || [ ! -d "$demo" ]; then
  echo "screenshots: build $build first (it makes $setup and the demo drives)" >&2
  exit 1
fi
mkdir -p "$out"

# A display number that no X server uses.
n=90
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
export DISPLAY=:$n

pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap cleanup EXIT

Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d /tmp/xdg-XXXXXX)}
chmod 700 "$XDG_RUNTIME_DIR"
SETUP_DRIVES="A:=$demo/a;C:=$demo/c" "$setup" &
setup_pid=$!
pids+=("$setup_pid")

# Waits until a window whose caption holds the text is shown; prints its id.
window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  echo "screenshots: no window \"$1\"" >&2
  return 1
}

# Makes the window active, presses the keys, waits for the next window.
press() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
  sleep 0.2
  xdotool key "$2"
}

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
sleep 0.3
press "$id" alt+d
id=$(window "Krok 3"); shot 4-step3-installation-type
press "$id" alt+w
id=$(window "Krok 2")
press "$id" alt+z
box=$(window "^Setup$"); shot 5-exit-confirmation
press "$box" alt+n   # "Nie": the program ends

for _ in $(seq 50); do kill -0 "$setup_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$setup_pid" 2>/dev/null; then
  echo "screenshots: setup did not end on \"Nie\"" >&2
  exit 1
fi
wait "$setup_pid"
