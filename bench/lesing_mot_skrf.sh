#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole runs of kurvelo-rapport --csv on a million-point file against scikit-rf reading the same
# file, one of each in turn, so that both meet the shared machine in the same moments; the medians
# and their ratio. Installs Debian's python3-scikit-rf first when it is missing (apt-get, as root).
# Usage: lesing_mot_skrf.sh RAPPORT LES_EN_FIL [RUNDER]
set -euo pipefail
rapport="$1"; lag="$2"; runder="${3:-15}"
if ! /usr/bin/python3 -c 'import skrf' > /dev/null 2>&1; then
  sudo=""; [ "$(id -u)" = 0 ] || sudo="sudo"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y python3-scikit-rf > /dev/null
fi
fil="$(mktemp --suffix=.s1p)"; tider="$(mktemp)"
trap 'rm -f "$fil" "$tider"' EXIT
"$lag" --lag 1000000 "$fil" > /dev/null
echo "$(nproc) kjerner; $(wc -c < "$fil") byte; $runder runder etter to til oppvarming"

kurvelo() { "$rapport" --csv "$fil" > /dev/null; }
skrf() { /usr/bin/python3 -c 'import skrf, sys; skrf.Network(sys.argv[1])' "$fil" > /dev/null 2>&1; }
kurvelo; skrf; kurvelo; skrf
for ((i = 0; i < runder; ++i)); do
  t0=$EPOCHREALTIME; kurvelo; t1=$EPOCHREALTIME; skrf; t2=$EPOCHREALTIME
  echo "$t0 $t1 $t2" >> "$tider"
done
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
k="$(awk '{ print $2 - $1 }' "$tider" | median)"
s="$(awk '{ print $3 - $2 }' "$tider" | median)"
awk -v k="$k" -v s="$s" 'BEGIN { printf "kurvelo-rapport --csv: %.1f ms (median)\nscikit-rf:             %.1f ms (median)\nforhold:               %.1f×\n", k * 1000, s * 1000, s / k }'
