# Driving the wizard's real windows: a virtual X server with the openbox
# window manager, and waiting for windows and pressing keys with xdotool.
# Sourced by scripts/screenshots.sh and the end-to-end tests; it sets an EXIT
# trap that stops what it started.

xsession_pids=()

# Ends every process that xsession_start or xsession_track recorded, by id.
xsession_stop() {
  local pid
  for pid in "${xsession_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${xsession_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  xsession_pids=()
  if [ -n "${xsession_tmp:-}" ]; then rm -rf "$xsession_tmp"; fi
}

# Records a process that xsession_stop ends.
xsession_track() { xsession_pids+=("$1"); }

# Prints the first of the tools the session needs that is not installed.
xsession_missing() {
  local tool
  for tool in Xvfb openbox xdotool xdpyinfo xprop; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool"; return 0; }
  done
  return 1
}

# Starts Xvfb on a display number that no server uses (Xvfb picks it and
# reports it), then openbox; exports DISPLAY and a private XDG_RUNTIME_DIR.
xsession_start() {
  trap xsession_stop EXIT
  xsession_tmp=$(mktemp -d /tmp/xsession-XXXXXX)
  chmod 700 "$xsession_tmp"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$xsession_tmp/display" >/dev/null 2>&1 &
  xsession_track $!
  local _
  for _ in $(seq 100); do [ -s "$xsession_tmp/display" ] && break; sleep 0.1; done
  if [ ! -s "$xsession_tmp/display" ]; then echo "xsession: Xvfb did not start" >&2; return 1; fi
  export DISPLAY=:$(tr -d '[:space:]' <"$xsession_tmp/display")
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  openbox --sm-disable >/dev/null 2>&1 &
  xsession_track $!
  # openbox is ready once it has claimed the screen.
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
  export XDG_RUNTIME_DIR=$xsession_tmp
}

# For a test of the real program: skipped as xsession_skip_when_missing
# says, else starts the session and makes a fresh demo drive table with the
# given script, in $drives, which xsession_stop removes.
# Usage: xsession_start_test TEST-NAME CMAKE DEMO-DRIVES-SCRIPT
xsession_start_test() {
  xsession_skip_when_missing "$1"
  xsession_start
  drives=$xsession_tmp/drives
  "$2" -DDEMO_DIR="$drives" -P "$3"
}

# Waits until a window whose caption matches the pattern is shown; prints its id.
window() {
  local id _
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  echo "xsession: no window \"$1\"" >&2
  return 1
}

# Waits until the window is no longer shown.
window_gone() {
  local _
  for _ in $(seq 300); do
    xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1" || return 0
    sleep 0.1
  done
  echo "xsession: window $1 is still shown" >&2
  return 1
}

# Makes the window active, then presses the keys as the user would (Qt
# ignores keys sent to a window with xdotool key --window).
press() {
  local id=$1
  shift
  xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
  sleep 0.2
  xdotool key "$@"
}

# Waits until the process has ended; fails if it is still running.
ended() {
  local _
  for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  return 1
}

# For a test: exits 77 (skipped), naming the first missing tool, when the
# session cannot be had. Takes the test's name.
xsession_skip_when_missing() {
  local missing
  if missing=$(xsession_missing); then
    echo "$1: skipped: $missing is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
}

# Walks one installation in the running setup as a user does: "&Dalej" on
# the welcome form and step 1, Enter on step 2, "&Instaluj", OK at both
# floppy prompts, and on the completion form the box cleared before
# "&Dalej". Fails unless setup then ends by itself with status 0.
xsession_walk_installation() {
  local pid=$1 id box floppy status=0
  id=$(window "Instalator rozszerzeń pakietu") || return 1; press "$id" alt+d
  id=$(window "Krok 1") || return 1; press "$id" alt+d   # the source drive as preset
  id=$(window "Krok 2") || return 1; press "$id" Return  # "&Dalej", the default button
  id=$(window "Krok 3") || return 1; press "$id" alt+i   # "&Instaluj"
  for floppy in second third; do
    box=$(window "^Setup$") || return 1; press "$box" Return
    window_gone "$box" || return 1
    echo "xsession: $floppy floppy prompt answered"
  done
  id=$(window "Instalacja zakończona") || return 1
  press "$id" space   # the check box has the focus: clear it
  press "$id" alt+d
  if ! ended "$pid"; then
    echo "xsession: setup still runs after \"&Dalej\" with the box cleared" >&2
    return 1
  fi
  wait "$pid" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "xsession: setup ended with status $status" >&2
    return 1
  fi
}
