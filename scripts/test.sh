#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test: the normal build, the same
# suite under AddressSanitizer + UndefinedBehaviorSanitizer, and a minute of fuzzing the reader.
# Ends with one line counting both test runs as ctest counts them; a failure anywhere still
# reaches that line, and then the script fails.
set -euo pipefail
rot="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$rot/scripts/avhengigheter.sh"
export QT_QPA_PLATFORM=offscreen
jobber=$(nproc)
feilet=0

# Builds in a folder and runs its tests into ctest.log there; a failure is remembered, not fatal.
bygg_og_test() { # mappe, cmake-valg...
  local mappe="$1"; shift
  rm -f "$mappe/ctest.log"
  if ! cmake -S "$rot" -B "$mappe" -G Ninja "$@" >/dev/null || ! cmake --build "$mappe" -j "$jobber"; then
    echo "bygging i $mappe feilet"
    feilet=1
    return
  fi
  ctest --test-dir "$mappe" --output-on-failure -j "$jobber" | tee "$mappe/ctest.log" || feilet=1
}

echo "== Bygg og test"
bygg_og_test "$rot/build" -DCMAKE_BUILD_TYPE=Release -DKURVELO_BENCH=ON

echo "== Test under AddressSanitizer og UndefinedBehaviorSanitizer"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  bygg_og_test "$rot/build-san" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKURVELO_SANITIZE=ON

echo "== Fuzzing av leseren i 60 sekunder"
korpus="$(mktemp -d)"
trap 'rm -rf "$korpus"' EXIT
if CC=clang CXX=clang++ cmake -S "$rot" -B "$rot/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
     -DKURVELO_GUI=OFF -DKURVELO_TESTS=OFF -DKURVELO_FUZZ=ON >/dev/null &&
   cmake --build "$rot/build-fuzz" -j "$jobber"; then
  "$rot/build-fuzz/fuzz/les_s1p_fuzz" -max_total_time=60 -max_len=4096 -timeout=10 \
    -print_final_stats=1 "$korpus" "$rot/fuzz/korpus" > "$korpus/logg" 2>&1 || feilet=1
  tail -n 15 "$korpus/logg"
  echo "== Fuzzing av kalibreringsfilen i 30 sekunder"
  mkdir -p "$korpus/kal"
  "$rot/build-fuzz/fuzz/les_kalibrering_fuzz" -max_total_time=30 -max_len=4096 -timeout=10 \
    -print_final_stats=1 "$korpus/kal" "$rot/fuzz/korpus_kalibrering" > "$korpus/kal.logg" 2>&1 || feilet=1
  tail -n 5 "$korpus/kal.logg"
else
  echo "bygging av fuzzeren feilet"
  feilet=1
fi

# Passed, failed and skipped as ctest counts them, for both runs together. ctest reports
# "N tests failed out of M" and lists skipped tests under "The following tests did not run".
for logg in "$rot/build/ctest.log" "$rot/build-san/ctest.log"; do
  [ -f "$logg" ] && cat "$logg"
done | awk '
  /tests failed out of/ { for (i = 1; i <= NF; ++i) { if ($i == "failed" && $(i+1) == "out") { feil += $(i-2); alle += $(i+3) } } }
  /\(Skipped\)$/ { hoppet += 1 }
  END { printf "tester: %d passed, %d failed, %d skipped\n", alle - feil - hoppet, feil, hoppet }'
exit "$feilet"
