#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Files too big for the ordinary run, made here and read by kurvelo-rapport under a memory limit:
# what the reader may allocate follows the data in a file, not its size or its line count.
# Usage: store_filer.sh RAPPORTPROGRAM [sanert]. Exit 77 (skipped) under AddressSanitizer, which
# reserves more address space than any such limit allows.
set -euo pipefail
rapport="$1"
if [ "${2:-}" = sanert ]; then
  echo "hoppes over: AddressSanitizer tåler ingen grense for adresserommet (ulimit -v)"
  exit 77
fi

arbeid="$(mktemp -d)"
trap 'rm -rf "$arbeid"' EXIT
feil() { echo "FEIL: $*" >&2; exit 1; }
grense_kb=400000 # about 400 MB: the program and its libraries, not a point array per line

# Reads a file under the limit and checks status and message.
les() { # fil, forventet status, forventet melding
  local status=0
  (ulimit -v "$grense_kb"; exec "$rapport" --csv "$1") > "$arbeid/ut" 2> "$arbeid/feil" || status=$?
  echo "$(basename "$1"): status $status, $(tail -n 1 "$arbeid/feil")"
  [ "$status" = "$2" ] || feil "status $status for $1, ventet $2"
  [ -z "$3" ] || grep -qF "$3" "$arbeid/feil" || feil "meldingen for $1 mangler «$3»"
}

# A gigabyte of nothing but line ends: a billion lines, none of which can hold a point.
head -c 1G /dev/zero | tr '\0' '\n' > "$arbeid/linjeskift.s1p"
les "$arbeid/linjeskift.s1p" 1 "Fant ingen målepunkter i filen"
rm -f "$arbeid/linjeskift.s1p"

# Three gibibytes of zero bytes, one line without an end (sparse, so it costs no disk).
truncate -s 3G "$arbeid/nuller.s1p"
les "$arbeid/nuller.s1p" 1 "Fant ingen målepunkter i filen"

# Points behind a line far longer than any usable line: the points are read, the line is not kept.
{ printf '# MHz S RI\n1 0 0\n2 0 0\n'; head -c 600M /dev/zero | tr '\0' 'x'; printf '\n3 0.5 0\n'; } \
  > "$arbeid/lang.s1p"
les "$arbeid/lang.s1p" 0 ""
[ "$(wc -l < "$arbeid/ut")" = 10 ] || feil "lang.s1p skulle gi ni bånd med punkter"
# The points of a million-point file as CSV stream out: no more memory than reading the file
# for the results table takes, give or take a small buffer.
awk 'BEGIN { print "# MHz S MA R 50"; for (i = 0; i < 1000000; ++i)
             printf "%.6f %.6f %.3f\n", 1 + i * 2.9e-5, 0.2 + 0.5 * (i % 1000) / 1000, (i % 360) - 180 }' \
  > "$arbeid/million.s1p"
minne() { /usr/bin/time -f %M "$rapport" "$@" "$arbeid/million.s1p" 2>&1 >/dev/null | tail -n 1; }
tabell=$(minne --csv)
punkter=$(minne --punkter)
echo "toppminne: --csv $tabell kB, --punkter $punkter kB"
[ $((punkter - tabell)) -lt 16384 ] || feil "--punkter holder mer enn punktene og en liten buffer"
echo "store filer: alt i orden"
