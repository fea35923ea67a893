#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Runs .ci/run on a Debian 12 system with nothing installed by hand: a new
# minimal root made by debootstrap, entered with chroot, into which a clone
# of this checkout's HEAD is put. Only the machine's own settings go in
# with it (name server, package sources, certificates, npm's settings), so
# every package a step needs must come from .ci/run's own install. Not a
# ctest test: it needs root, the network to Debian's mirror and some GiB.
#
#   sudo tests/scripts/fresh-machine.sh WORKDIR [STEP...]
#
# The mirror is ZINTU_MIRROR (http://deb.debian.org/debian). WORKDIR/ci.log
# keeps the run's output.
set -euo pipefail
# shellcheck source=tests/scripts/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"
[[ $# -ge 1 ]] || fail "usage: fresh-machine.sh WORKDIR [STEP...]"
((EUID == 0)) || fail "debootstrap and chroot need root"
command -v debootstrap >/dev/null || fail "debootstrap not found (Debian: debootstrap)"
work=$(scratch "$1")
shift
root=$work/root
mirror=${ZINTU_MIRROR:-http://deb.debian.org/debian}

mounted=()
cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount -l "${mounted[i]}" 2>/dev/null || true
  done
}
trap cleanup EXIT

echo "-- debootstrap bookworm (minbase) into $root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
  fail "debootstrap failed (log: $work/debootstrap.log)"

# The machine's settings, not its packages.
cp /etc/resolv.conf "$root/etc/resolv.conf"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list \
  /etc/apt/apt.conf.d/*; do
  [[ -f $f ]] && cp "$f" "$root$f"
done
if compgen -G '/usr/local/share/ca-certificates/*' >/dev/null; then
  mkdir -p "$root/usr/local/share/ca-certificates"
  cp /usr/local/share/ca-certificates/* "$root/usr/local/share/ca-certificates/"
fi
for f in /etc/npmrc /root/.npmrc; do
  [[ -f $f ]] && cp "$f" "$root$f"
done

for fs in proc sys dev dev/pts dev/shm; do
  mkdir -p "$root/$fs"
  mount --bind "/$fs" "$root/$fs"
  mounted+=("$root/$fs")
done

git clone -q "$source_dir" "$root/zintu"
echo "-- .ci/run $* in the new root (log: $work/ci.log)"
start=$SECONDS
status=0
chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb CI=true \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  bash -c 'cd /zintu && exec bash .ci/run "$@"' ci "$@" </dev/null >"$work/ci.log" 2>&1 ||
  status=$?
tail -n 5 "$work/ci.log"
((status == 0)) || fail ".ci/run failed in the new root, status $status (log: $work/ci.log)"
echo "-- .ci/run passed in the new root in $((SECONDS - start)) s"
