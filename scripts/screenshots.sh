#!/usr/bin/env bash
# Photographs every screen of the real program, offscreen, at a hand-held size
# (360x640) and at a desktop size (1024x720), light and dark, into the folder
# given as argument (default docs/screenshots): list, list-marked, settings,
# settings-timer, help and about, each as NAME-WIDTHxHEIGHT.png in the light
# appearance and NAME-dark-WIDTHxHEIGHT.png in the dark one. Each run has a fresh
# container that holds the bundled sounds.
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
for appearance in light dark; do
  suffix=""
  if [ "$appearance" = dark ]; then suffix="-dark"; fi
  for size in 360x640 1024x720; do
    run="$work/$appearance-$size"
    mkdir -p "$run/home" "$run/shots"
    QT_QPA_PLATFORM=offscreen "$build/bin/quorvale" --home "$run/home" --appearance "$appearance" \
      --screenshots "$run/shots" --screenshot-size "$size"
    for shot in "$run/shots"/*.png; do
      name=$(basename "$shot" .png)
      cp "$shot" "$out/$name$suffix-$size.png"
    done
  done
done
ls "$out"
