#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole runs of kurvelo-rapport --csv on a million-point file against scikit-rf reading the same
# file, with hyperfine, one command after the other in one run, so both meet the machine as it is.
# Installs hyperfine and Debian's python3-scikit-rf first when they are missing (apt-get, as root).
# Usage: lesing_mot_skrf.sh RAPPORT LES_EN_FIL [RUNDER]
set -euo pipefail
rapport="$1"; lag="$2"; runder="${3:-15}"
if ! command -v hyperfine > /dev/null || ! /usr/bin/python3 -c 'import skrf' 2> /dev/null; then
  sudo=""; [ "$(id -u)" = 0 ] || sudo="sudo"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y hyperfine python3-scikit-rf > /dev/null
fi
fil="$(mktemp --suffix=.s1p)"
trap 'rm -f "$fil"' EXIT
"$lag" --lag 1000000 "$fil" > /dev/null
echo "$(nproc) kjerner; $(wc -c < "$fil") byte"
hyperfine -N -w 2 -r "$runder" "$rapport --csv $fil" \
  "/usr/bin/python3 -c 'import skrf, sys; skrf.Network(sys.argv[1])' $fil"
