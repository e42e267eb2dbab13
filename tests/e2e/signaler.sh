#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every ordinary way to end the program from outside saves the settings: SIGTERM, SIGINT (Ctrl+C
# in its terminal), SIGHUP (the terminal closed) and SIGQUIT, also when the signal comes while the
# files of the command line are still loading (those not yet read are kept), and while an error
# box from the start waits for OK. Where the system gives no thread at all (INGEN_TRAADER, a
# library preloaded to refuse them) it says so and ends at once, leaving the settings as they were.
# Usage: signaler.sh PROGRAM FIL INGEN_TRAADER.
set -euo pipefail
program="$1"; fil="$2"; ingen_traader="$3"
export QT_QPA_PLATFORM=offscreen
arbeid="$(mktemp -d)"
trap 'kill -9 "${pid:-0}" 2>/dev/null || true; rm -rf "$arbeid"' EXIT
export HOME="$arbeid" XDG_RUNTIME_DIR="$arbeid"
feil() { echo "FEIL: $*" >&2; exit 1; }

# A file big enough that loading it takes a while.
awk 'BEGIN { print "# MHz S RI R 50"; for (i = 0; i < 2000000; ++i) printf "%.6f 0.3 0.1\n", 1 + i * 1e-5 }' \
  > "$arbeid/stor.s1p"

# True once the process has its handler for the signal (bit n−1 of SigCgt in /proc).
fanger() { # pid, signalnummer
  local maske
  maske=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null) || return 1
  [ -n "$maske" ] && (( (16#$maske >> ($2 - 1)) & 1 ))
}

# The settings file lives beside the program, so it runs from a copy. One copy for all rounds:
# writing over the copy a round just ran failed once with "Text file busy" on a loaded machine,
# the ended process's image still held a moment.
cp "$program" "$arbeid/kurvelo"
for signal in TERM INT HUP QUIT; do
  nummer=$(kill -l "$signal")
  rm -f "$arbeid/kurvelo.ini"
  "$arbeid/kurvelo" "$fil" "$arbeid/stor.s1p" &
  pid=$!
  for _ in $(seq 1 100); do fanger "$pid" "$nummer" && break; sleep 0.05; done
  fanger "$pid" "$nummer" || feil "SIG$signal blir aldri fanget"
  kill -"$signal" "$pid"
  for _ in $(seq 1 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && feil "programmet avsluttet ikke på SIG$signal"
  status=0; wait "$pid" || status=$?
  [ "$status" = 0 ] || feil "SIG$signal: status $status"
  grep -qxF "Fil1 = $fil" "$arbeid/kurvelo.ini" 2>/dev/null || feil "SIG$signal: innstillingene ble ikke lagret"
  grep -qxF "Fil2 = $arbeid/stor.s1p" "$arbeid/kurvelo.ini" || feil "SIG$signal: den store filen mangler"
  echo "SIG$signal: lagret og avsluttet"
done

# An error box at the start (a file that cannot be read) does not hold the ending up.
printf 'ingen måling\n' > "$arbeid/ødelagt.s1p"
rm -f "$arbeid/kurvelo.ini"
"$arbeid/kurvelo" "$arbeid/ødelagt.s1p" "$fil" &
pid=$!
for _ in $(seq 1 100); do fanger "$pid" 15 && break; sleep 0.05; done
sleep 1 # the box is up by now
kill -TERM "$pid"
for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && feil "programmet avsluttet ikke på SIGTERM med feilboksen oppe"
status=0; wait "$pid" || status=$?
[ "$status" = 0 ] || feil "SIGTERM med feilboksen oppe: status $status"
grep -qxF "Fil1 = $fil" "$arbeid/kurvelo.ini" || feil "SIGTERM med feilboksen oppe: innstillingene ble ikke lagret"
echo "SIGTERM med feilboksen oppe: lagret og avsluttet"

# No thread to be had: a clear message and status 1 at once, not a window that hangs in its first
# painting; the settings file is not touched.
printf '[Filer]\nAntall = 1\nFil1 = %s\n' "$fil" > "$arbeid/kurvelo.ini"
cp "$arbeid/kurvelo.ini" "$arbeid/foer.ini"
status=0
melding=$(LD_PRELOAD="$ingen_traader" ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0 \
  timeout 20 "$arbeid/kurvelo" "$fil" 2>&1 >/dev/null) || status=$?
[ "$status" = 1 ] || feil "uten tråder: status $status, ventet 1 ($melding)"
grep -qF "systemet gir ingen nye tråder" <<<"$melding" || feil "uten tråder: meldingen mangler ($melding)"
cmp -s "$arbeid/kurvelo.ini" "$arbeid/foer.ini" || feil "uten tråder: innstillingene ble endret"
echo "uten tråder: sa fra og avsluttet"
