#!/usr/bin/env bash
# Usage: check-translations.sh LUPDATE TS_FILE LUPDATE_OPTIONS... -- SOURCE_FOLDERS...
# Runs lupdate over the sources into a copy of the translation file and fails
# when that copy would hold an unfinished (untranslated) entry, naming them.
set -euo pipefail
lupdate=$1
ts=$2
shift 2
options=()
while [ "$1" != "--" ]; do options+=("$1"); shift; done
shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$ts" "$scratch/bandwell_en.ts"
"$lupdate" "${options[@]}" -extensions cpp,h,ui "$@" -ts "$scratch/bandwell_en.ts" >"$scratch/log" 2>&1 || {
  cat "$scratch/log"; exit 1; }
unfinished=$(grep -c 'type="unfinished"' "$scratch/bandwell_en.ts" || true)
if [ "$unfinished" -ne 0 ]; then
  echo "$unfinished text(s) without an English translation; run the target update_translations and translate them:"
  grep -B2 'type="unfinished"' "$scratch/bandwell_en.ts" | grep '<source>'
  exit 1
fi
echo "every text has its English translation"
