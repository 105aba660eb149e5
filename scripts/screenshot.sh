#!/usr/bin/env bash
# Runs Bandwell under Xvfb, presses Calculate and saves a PNG of the main
# window. Usage: scripts/screenshot.sh [output.png] [program]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshot.png}
program=${2:-build/ui/ProjectBandwell}
scale=${QT_SCALE_FACTOR:-1}

mkdir -p "$(dirname "$out")"
export SCREENSHOT_OUT=$(realpath -m "$out") PROGRAM=$(realpath "$program") SCALE=$scale
xvfb-run -a -s "-screen 0 2600x1600x24 -dpi 96" bash -c '
  set -euo pipefail
  "$PROGRAM" 2>/dev/null &
  pid=$!
  for _ in $(seq 50); do
    xdotool search --name "pn接合ダイオード" >/dev/null 2>&1 && break
    sleep 0.2
  done
  sleep 1
  # Without a window manager the client area starts at (180, 4); Calculate
  # sits at (48, 160) in it, 75 × 25.
  px() { awk -v v="$1" -v s="$SCALE" "BEGIN { printf \"%d\", v * s }"; }
  xdotool mousemove "$(px 265)" "$(px 176)" click 1
  sleep 1
  import -window root -crop "$(px 1088)x$(px 713)+$(px 180)+$(px 4)" +repage "$SCREENSHOT_OUT"
  kill "$pid"
'
echo "saved $out"
