#!/usr/bin/env bash
# Installs what is needed, builds Quorvale and starts it with its bundled sounds.
# Extra arguments go to the program (for example --home DIR or --verbose).
# Without a display it runs under a virtual one (Xvfb), with sound going to the
# sound server when one answers and nowhere otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  exec build/bin/quorvale "$@"
fi
echo "No display found: running under Xvfb (xvfb-run)." >&2
exec xvfb-run -a -s "-screen 0 1280x800x24" build/bin/quorvale "$@"
