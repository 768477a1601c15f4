#!/usr/bin/env bash
# Installs every Debian package Quorvale needs to build, run, test and benchmark.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build pkg-config clang-format
  # window, screens, .ui loading
  qt6-base-dev qt6-svg-dev qt6-tools-dev libqt6opengl6-dev qt6-qpa-plugins libgl-dev
  # sound output and the media controller (the media player's decoders: Ogg,
  # Vorbis and Opus in plugins-base; FLAC and the audio parsers in plugins-good)
  libpulse-dev libpipewire-0.3-dev qt6-multimedia-dev libqt6multimedia6
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-pulseaudio
  # audio files, bundled sounds, preferences
  libsndfile1-dev libmpg123-dev libmp3lame-dev libsqlite3-dev sqlite3
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  pulseaudio pulseaudio-utils xvfb xauth sox time
  # the sound tests again on PipeWire's pulse server; the sound benchmark's peers
  pipewire pipewire-bin pipewire-pulse wireplumber dbus-daemon mpg123
  # the program on Wayland, and the headless compositor its tests start
  qt6-wayland weston
  # a private session bus and the accessibility bus, for the D-Bus and AT-SPI tests;
  # the desktop's MPRIS client, for the media keys' tests
  dbus at-spi2-core playerctl
  # translations: lupdate and lrelease, Qt's own catalogues (qtbase_<lang>.qm), and a
  # CJK font so that the layout tests measure Japanese and Chinese texts as drawn
  qt6-l10n-tools qt6-tools-dev-tools qt6-translations-l10n fonts-wqy-microhei
  # desktop integration checks
  desktop-file-utils appstream groff-base
  # fuzzing and sanitizers
  clang-14 libclang-rt-14-dev libfuzzer-14-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
