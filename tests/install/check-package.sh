#!/usr/bin/env bash
# Builds the Debian package, checks its declared dependencies, that the
# program it holds starts and that it finds its viewer module and opens the
# viewer (the open_installed_viewer helper, second argument).
set -euo pipefail
build=$1
open_viewer=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

(cd "$build" && cpack -G DEB -B "$out" >/dev/null 2>&1)
deb=$(ls "$out"/*.deb)
info=$(dpkg-deb --info "$deb")
echo "$info" | grep '^ Depends:'
for dependency in libqt6widgets6 libqt6webenginewidgets6 libqcustomplot2.1-qt6 libjpeg62-turbo \
                  fonts-ipafont-gothic fonts-liberation liblapack3; do
  echo "$info" | grep '^ Depends:' | grep -q "$dependency" || { echo "no dependency on $dependency" >&2; exit 1; }
done
dpkg-deb --contents "$deb" | grep './usr/bin/ProjectBandwell$' >/dev/null
dpkg-deb --contents "$deb" | grep '/bandwell/viewer.so$' >/dev/null

# The packaged program keeps running until it is stopped.
dpkg-deb -x "$deb" "$out/root"
status=0
QT_QPA_PLATFORM=offscreen timeout 5 "$out/root/usr/bin/ProjectBandwell" || status=$?
[ "$status" -eq 124 ] || { echo "the packaged program ended with status $status" >&2; exit 1; }
QT_QPA_PLATFORM=offscreen "$open_viewer" "$out/root/usr/bin/ProjectBandwell"
echo "package is complete"
