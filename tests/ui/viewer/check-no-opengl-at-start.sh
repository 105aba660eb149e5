#!/usr/bin/env bash
# On an X display: starts the program and checks, once its main window is on
# the screen, that no OpenGL driver is mapped into it (the viewer's web engine
# needs one, the main window does not). Then presses the laboratory button
# (it has the focus at start): the viewer's own process maps the driver, and
# the program still does not.
#
# libGLX.so.0, libEGL.so.1, libOpenGL.so.0 and libGLdispatch.so.0 are the
# vendor-neutral dispatch libraries that Qt's GUI library links; a bare Qt
# window maps them too, and they load no driver. What is looked for is what
# they would load: a vendor's GLX or EGL, libGL, libglapi, a *_dri.so driver,
# LLVM, Mesa's gallium, and Qt's xcb OpenGL integration.
#
# Nor does a start that never opens the viewer say anything of the web
# engine on standard error, on the X display or offscreen.
# Usage: check-no-opengl-at-start.sh PROGRAM
set -euo pipefail
program=$1
driver='/(libGL\.so[^/]*|libGLX_[^/]*|libEGL_[^/]*|libglapi[^/]*|[^/]*_dri\.so|libLLVM[^/]*|libgallium[^/]*|libqxcb-(glx|egl)-integration\.so)$'

engine='web ?engine|sandbox|chromium|opengl'
said=$(mktemp)
trap 'rm -f "$said"' EXIT

mapped() { grep -oE "$driver" "/proc/$1/maps" | sort -u | tr '\n' ' ' || true; }
says_nothing_of_the_engine() {
  if grep -qiE "$engine" "$said"; then
    echo "a start without the viewer ($1) says:" >&2; cat "$said" >&2; exit 1
  fi
}

QT_QPA_PLATFORM=offscreen timeout 3 "$program" 2>"$said" || [ $? -eq 124 ]
says_nothing_of_the_engine offscreen

QT_QPA_PLATFORM=xcb "$program" 2>"$said" &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -f "$said"' EXIT
window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -1)
# The charts join right after the first paint; let that pass too.
sleep 2
found=$(mapped "$pid")
if [ -n "$found" ]; then
  echo "OpenGL mapped at start, before the viewer was asked for: $found" >&2; exit 1
fi
echo "nothing of OpenGL mapped at start"
says_nothing_of_the_engine xcb
echo "nothing said of the web engine at start"

xdotool windowfocus --sync "$window" key space
for _ in $(seq 100); do
  viewer=$(pgrep -P "$pid" -f -- '--viewer-process' || true)
  [ -n "$viewer" ] && [ -n "$(mapped "$viewer")" ] && break
  sleep 0.2
done
[ -n "$viewer" ] || { echo "the laboratory button started no viewer process" >&2; exit 1; }
echo "the viewer's process maps: $(mapped "$viewer")"
[ -n "$(mapped "$viewer")" ] || { echo "the viewer's process maps no OpenGL driver: the check sees nothing" >&2; exit 1; }
found=$(mapped "$pid")
if [ -n "$found" ]; then
  echo "OpenGL mapped into the program once the viewer opened: $found" >&2; exit 1
fi
echo "the program itself still maps nothing of OpenGL"
