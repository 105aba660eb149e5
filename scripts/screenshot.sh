#!/usr/bin/env bash
# Runs Bandwell under Xvfb, presses Calculate and saves a PNG of the main
# window. Usage: scripts/screenshot.sh [output.png] [program]
# QT_SCALE_FACTOR sets the device ratio, WINDOW_SCALE the window's own scale
# (--scale), BANDWELL_ARGS further window options (e.g. "--language en").
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshot.png}
program=${2:-build/ui/ProjectBandwell}
scale=${QT_SCALE_FACTOR:-1}
window_scale=${WINDOW_SCALE:-1}
arguments="${BANDWELL_ARGS:-}"
if [ "$window_scale" != 1 ]; then arguments="--scale $window_scale $arguments"; fi

mkdir -p "$(dirname "$out")"
export SCREENSHOT_OUT=$(realpath -m "$out") PROGRAM=$(realpath "$program") SCALE=$scale WINDOW=$window_scale ARGUMENTS=$arguments
xvfb-run -a -s "-screen 0 2600x1600x24 -dpi 96" bash -c '
  set -euo pipefail
  # shellcheck disable=SC2086 # the options are words
  "$PROGRAM" $ARGUMENTS 2>/dev/null &
  pid=$!
  for _ in $(seq 50); do
    xdotool search --name "pn接合ダイオード" >/dev/null 2>&1 && break
    sleep 0.2
  done
  sleep 1
  # Without a window manager the client area starts at (180, 4); Calculate
  # sits at (48, 160) in it at 100 %, 75 × 25.
  px() { awk -v v="$1" -v s="$SCALE" "BEGIN { printf \"%d\", v * s }"; }
  in_window() { awk -v v="$1" -v w="$WINDOW" "BEGIN { printf \"%d\", v * w + 0.5 }"; }
  xdotool mousemove "$(px $((180 + $(in_window 85))))" "$(px $((4 + $(in_window 172))))" click 1
  sleep 1
  import -window root -crop "$(px "$(in_window 1088)")x$(px "$(in_window 713)")+$(px 180)+$(px 4)" +repage "$SCREENSHOT_OUT"
  kill "$pid"
'
echo "saved $out"
