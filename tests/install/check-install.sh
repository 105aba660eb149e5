#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop expects.
set -euo pipefail
build=$1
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
echo "installed tree is complete"
