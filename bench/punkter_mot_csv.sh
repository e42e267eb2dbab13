#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole runs of kurvelo-rapport on one million-point file, --punkter against --csv, alternating,
# so that both meet the same load on a shared machine. Usage: punkter_mot_csv.sh RAPPORT [RUNDER]
set -euo pipefail
rapport="$1"; runder="${2:-5}"
fil="$(mktemp --suffix=.s1p)"
trap 'rm -f "$fil"' EXIT
awk 'BEGIN { print "# MHz S MA R 50"; for (i = 0; i < 1000000; ++i)
             printf "%.9e %.9e %.9e\n", 1 + i * 2.9e-5, 0.2 + 0.5 * (i % 1000) / 1000, (i % 360) - 180 }' > "$fil"
tid() { local s e; s=$(date +%s%N); "$rapport" "$@" "$fil" > /dev/null; e=$(date +%s%N); echo $(((e - s) / 1000000)); }
csv=0; punkter=0
for _ in $(seq 1 "$runder"); do
  csv=$((csv + $(tid --csv))); punkter=$((punkter + $(tid --punkter)))
done
echo "--csv: $((csv / runder)) ms, --punkter: $((punkter / runder)) ms, forhold $(awk -v a="$punkter" -v b="$csv" 'BEGIN { printf "%.2f", a / b }')"
