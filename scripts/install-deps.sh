#!/usr/bin/env bash
# Installs every Debian package that the build, the tests and the demo need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
export DEBIAN_FRONTEND=noninteractive

stamp=/var/tmp/setup-vesk-deps.stamp
want="v4"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ] && [ "${FORCE_DEPS:-}" != 1 ]; then
  exit 0
fi

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $SUDO dpkg --add-architecture i386
fi
$SUDO apt-get update -q

$SUDO apt-get install -y -q --no-install-recommends \
  build-essential cmake ninja-build pkg-config \
  libgtest-dev libgmock-dev libbenchmark-dev \
  clang libclang-rt-14-dev llvm \
  qt6-base-dev qt6-translations-l10n fonts-liberation \
  xvfb xauth xdotool openbox x11-utils imagemagick \
  cups cups-client cups-filters poppler-utils \
  g++-mingw-w64-i686-win32 binutils-mingw-w64-i686 \
  hunspell-pl hunspell-tools libhunspell-dev \
  manpages-pl manpages-pl-dev fortunes-pl gettext \
  libc-bin file desktop-file-utils

$SUDO apt-get install -y -q --no-install-recommends wine wine32:i386

echo "$want" | $SUDO tee "$stamp" >/dev/null
