#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds Bandwell and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/configure.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target ProjectBandwell
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: Bandwell is a desktop program. To run it without a screen, start it under Xvfb:" >&2
  echo "  xvfb-run -a -s '-screen 0 1280x800x24' build/ui/ProjectBandwell" >&2
  exit 1
fi
exec build/ui/ProjectBandwell
