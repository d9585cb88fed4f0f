#!/usr/bin/env bash
# Runs a command with a CUPS default queue whose jobs land as PDF files.
#
#   pdf-queue.sh JOBDIR COMMAND [ARGUMENTS...]
#
# Starts cupsd, adds the default queue "setup-test-pdf" (the generic PDF
# printer of cups-filters behind the backend "keepjob", which keeps each job
# as JOBDIR/job-N.pdf), runs the command with SETUP_TEST_JOBS=JOBDIR, then
# removes the queue and the backend, puts back the user's lpoptions that it
# set aside, and stops the cupsd it started, by its process id. Runs of it on
# one machine wait for each other. Exits with the command's status, or 77
# (skipped) when it cannot set up the queue: not root, a tool missing, or a
# cupsd already running that it did not start.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
queue=setup-test-pdf
backend=/usr/lib/cups/backend/keepjob
pidfile=/run/cups/cupsd.pid
lockfile=/run/lock/setup-test-cups.lock
ppd=lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd

skip() {
  echo "SKIPPED: $*"
  exit 77
}

[ "$#" -ge 2 ] || { echo "usage: $0 JOBDIR COMMAND [ARGUMENTS...]" >&2; exit 2; }
jobs=$1
shift

[ "$(id -u)" -eq 0 ] || skip "starting cupsd and adding a print queue needs root"
for tool in /usr/sbin/cupsd lpadmin lpstat pdftotext flock; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps.sh installs it)"
done

# One queue at a time on this machine: a second run waits for the first.
mkdir -p "$(dirname "$lockfile")"
exec 9>"$lockfile"
flock -w 600 9 || skip "another run holds $lockfile"

alive() { # a process that exists and is no zombie
  [ -r "/proc/$1/stat" ] && [ "$(awk '{print $3}' "/proc/$1/stat")" != Z ]
}

if [ -s "$pidfile" ] && alive "$(cat "$pidfile")"; then
  skip "a cupsd is already running (process $(cat "$pidfile")); it is not ours to reconfigure"
fi

cupsd_pid=
backend_installed=
lpoptions=${HOME:-/root}/.cups/lpoptions
lpoptions_kept=
cleanup() {
  if [ -n "$cupsd_pid" ]; then
    lpadmin -x "$queue" 2>/dev/null
    kill "$cupsd_pid" 2>/dev/null
    for _ in $(seq 100); do alive "$cupsd_pid" || break; sleep 0.1; done
  fi
  [ -z "$backend_installed" ] || rm -f "$backend"
  [ -z "$lpoptions_kept" ] || mv -f "$lpoptions_kept" "$lpoptions"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

rm -rf "$jobs"
mkdir -p "$jobs" || exit 1
# The backend is in place before cupsd starts, so cupsd knows it.
install -m 0700 "$here/keepjob" "$backend" || exit 1
backend_installed=1
# The user's own choices would name another default queue: they are put
# aside for the run and put back afterwards.
if [ -e "$lpoptions" ]; then
  mv -f "$lpoptions" "$lpoptions.setup-test" || exit 1
  lpoptions_kept=$lpoptions.setup-test
fi

/usr/sbin/cupsd 9>&- || skip "cupsd did not start"
for _ in $(seq 100); do
  [ -s "$pidfile" ] && break
  sleep 0.1
done
[ -s "$pidfile" ] || skip "cupsd wrote no process id to $pidfile"
cupsd_pid=$(cat "$pidfile")
for _ in $(seq 100); do
  lpstat -r 2>/dev/null | grep -q 'is running' && break
  sleep 0.1
done
lpstat -r 2>/dev/null | grep -q 'is running' || skip "cupsd does not answer"

# A queue left by an interrupted run goes first, with the jobs it kept.
lpadmin -x "$queue" 2>/dev/null
lpadmin -p "$queue" -v "keepjob:$jobs" -E -m "$ppd" 2>/dev/null || skip "could not add the queue $queue"
lpadmin -d "$queue" || skip "could not make $queue the default queue"

SETUP_TEST_JOBS=$jobs "$@" 9>&-
