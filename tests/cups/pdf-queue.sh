#!/usr/bin/env bash
# Runs a command with a CUPS default queue whose jobs land as PDF files.
#
#   pdf-queue.sh [--two-queues] JOBDIR COMMAND [ARGUMENTS...]
#
# Starts cupsd, adds the default queue "setup-test-pdf" (the generic PDF
# printer of cups-filters behind the backend "keepjob", which keeps each job
# as JOBDIR/job-N.pdf), runs the command with SETUP_TEST_JOBS=JOBDIR and
# SETUP_TEST_QUEUES naming the queue, then removes the queue and the
# backend, puts back the user's lpoptions that it set aside, and stops the
# cupsd it started, by its process id. Runs of it on one machine wait for
# each other. Exits with the command's status, or 77 (skipped) when it
# cannot set up the queue: not root, a tool missing, or a cupsd already
# running that it did not start.
#
# With --two-queues it adds the queues "setup-test-pdf" and
# "setup-test-pdf2" and no default queue; SETUP_TEST_QUEUES names both, and
# the jobs of each land in JOBDIR/QUEUE/job-N.pdf.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
backend=/usr/lib/cups/backend/keepjob
pidfile=/run/cups/cupsd.pid
lockfile=/run/lock/setup-test-cups.lock
ppd=lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd

skip() {
  echo "SKIPPED: $*"
  exit 77
}

queues=(setup-test-pdf)
if [ "${1:-}" = --two-queues ]; then
  queues=(setup-test-pdf setup-test-pdf2)
  shift
fi
[ "$#" -ge 2 ] || { echo "usage: $0 [--two-queues] JOBDIR COMMAND [ARGUMENTS...]" >&2; exit 2; }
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
    for queue in "${queues[@]}"; do lpadmin -x "$queue" 2>/dev/null; done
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

# Queues left by an interrupted run go first, with the jobs they kept.
for queue in setup-test-pdf setup-test-pdf2; do lpadmin -x "$queue" 2>/dev/null; done
for queue in "${queues[@]}"; do
  dir=$jobs
  if [ "${#queues[@]}" -gt 1 ]; then dir=$jobs/$queue; fi
  mkdir -p "$dir" || exit 1
  lpadmin -p "$queue" -v "keepjob:$dir" -E -m "$ppd" 2>/dev/null || skip "could not add the queue $queue"
done
if [ "${#queues[@]}" -eq 1 ]; then
  lpadmin -d "${queues[0]}" || skip "could not make ${queues[0]} the default queue"
elif lpstat -d 2>/dev/null | grep -q 'destination:'; then
  skip "this cupsd has a default queue: $(lpstat -d)"
fi

SETUP_TEST_JOBS=$jobs SETUP_TEST_QUEUES="${queues[*]}" "$@" 9>&-
