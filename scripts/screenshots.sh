#!/usr/bin/env bash
# Photographs every screen of the real program, offscreen, at a hand-held size
# (360x640) and at a desktop size (1024x720), into the folder given as argument
# (default docs/screenshots): list, list-marked, settings, settings-timer, help and
# about, each as NAME-WIDTHxHEIGHT.png. Each size runs with a fresh container that
# holds the bundled sounds.
# Usage: scripts/screenshots.sh [folder] [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshots}
build=${2:-build}

if [ ! -x "$build/bin/quorvale" ]; then
  bash scripts/install-deps.sh
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j "$(nproc)"
fi

mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for size in 360x640 1024x720; do
  mkdir -p "$work/$size/home" "$work/$size/shots"
  QT_QPA_PLATFORM=offscreen "$build/bin/quorvale" --home "$work/$size/home" \
    --screenshots "$work/$size/shots" --screenshot-size "$size"
  for shot in "$work/$size/shots"/*.png; do
    name=$(basename "$shot" .png)
    cp "$shot" "$out/$name-$size.png"
  done
done
ls "$out"
