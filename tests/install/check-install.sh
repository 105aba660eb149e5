#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop expects,
# and that the installed program finds its viewer module and opens the viewer
# (the open_installed_viewer helper, second argument).
set -euo pipefail
build=$1
open_viewer=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
id=jp.ac.suirei_u.ostrel.Bandwell

cmake --install "$build" --prefix "$prefix" >/dev/null
test -x "$prefix/bin/ProjectBandwell"
for f in share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/256x256/apps/$id.png; do
  test -s "$prefix/$f" || { echo "missing: $f" >&2; exit 1; }
done
file "$prefix/share/icons/hicolor/256x256/apps/$id.png" | grep -q '256 x 256'
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"

# The program does not link the web engine; its module does, and loads.
# (The lists are read whole: grep -q would stop ldd half-way.)
program_links=$(ldd "$prefix/bin/ProjectBandwell")
if grep -q 'libQt6WebEngine' <<<"$program_links"; then
  echo "the program links Qt WebEngine" >&2; exit 1
fi
module=$(find "$prefix" -name viewer.so -path '*/bandwell/*')
test -n "$module" || { echo "missing: the viewer module" >&2; exit 1; }
module_links=$(ldd "$module")
grep -q 'libQt6WebEngineWidgets' <<<"$module_links" || { echo "$module does not link Qt WebEngine" >&2; exit 1; }
if grep -q 'not found' <<<"$module_links"; then
  echo "$module needs libraries that are not installed" >&2; exit 1
fi
QT_QPA_PLATFORM=offscreen "$open_viewer" "$prefix/bin/ProjectBandwell"
echo "installed tree is complete"
