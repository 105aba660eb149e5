#!/usr/bin/env bash
# Runs a test program with a small file system of its own: a tmpfs of a few
# megabytes, mounted at $BANDWELL_SMALL_DISK in a mount namespace of the
# program's own (unshare --mount), so that no mount outlives it or shows
# elsewhere. Mounting needs root (as on the build machines); where it is
# impossible the program runs without one and skips the cases that fill it.
#   with-small-disk.sh PROGRAM [ARGUMENTS...]
set -u
mountpoint=$(mktemp -d)
trap 'rmdir "$mountpoint"' EXIT
mount_and_run='mount -t tmpfs -o size=8m bandwell-small-disk "$BANDWELL_SMALL_DISK" && exec "$@"'
if unshare --mount --propagation private sh -c 'mount -t tmpfs -o size=64k bandwell-probe "$0"' "$mountpoint" 2>/dev/null; then
  BANDWELL_SMALL_DISK=$mountpoint unshare --mount --propagation private sh -c "$mount_and_run" sh "$@"
else
  echo "with-small-disk.sh: cannot mount a tmpfs here (needs root and unshare --mount); the full-disk cases are skipped" >&2
  "$@"
fi
