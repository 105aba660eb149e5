#!/usr/bin/env bash
# Runs a program that opens the viewer (the viewer's suite: pages, history,
# failed loads, the context menu, a download; or open_installed_viewer on a
# display with OpenGL) with a scratch home folder and checks that, once it has
# ended, nothing was written there. Fontconfig's cache of the system's fonts
# is the system's, not the program's, and is let pass.
# Usage: check-writes-nothing.sh PROGRAM [ARGUMENT...]
set -euo pipefail
home=$(mktemp -d)
runtime=$(mktemp -d)
trap 'rm -rf "$home" "$runtime"' EXIT
chmod 700 "$runtime"

env -u XDG_CACHE_HOME -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME \
    HOME="$home" XDG_RUNTIME_DIR="$runtime" "$@"

written=$(cd "$home" && find . -mindepth 1 \
            -not -path './.cache' -not -path './.cache/fontconfig' -not -path './.cache/fontconfig/*')
if [ -n "$written" ]; then
  echo "written under the home folder:" >&2
  echo "$written" >&2
  exit 1
fi
echo "nothing written under the home folder"
