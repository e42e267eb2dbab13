#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the normal build, the same
# suite under AddressSanitizer + UndefinedBehaviorSanitizer, and a minute of fuzzing the reader.
set -euo pipefail
rot="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$rot/scripts/avhengigheter.sh"
export QT_QPA_PLATFORM=offscreen
jobber=$(nproc)

echo "== Bygg og test"
cmake -S "$rot" -B "$rot/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKURVELO_BENCH=ON >/dev/null
cmake --build "$rot/build" -j "$jobber"
ctest --test-dir "$rot/build" --output-on-failure -j "$jobber" | tee "$rot/build/ctest.log"

echo "== Test under AddressSanitizer og UndefinedBehaviorSanitizer"
cmake -S "$rot" -B "$rot/build-san" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKURVELO_SANITIZE=ON >/dev/null
cmake --build "$rot/build-san" -j "$jobber"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$rot/build-san" --output-on-failure -j "$jobber" | tee "$rot/build-san/ctest.log"

echo "== Fuzzing av leseren i 60 sekunder"
CC=clang CXX=clang++ cmake -S "$rot" -B "$rot/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKURVELO_GUI=OFF -DKURVELO_TESTS=OFF -DKURVELO_FUZZ=ON >/dev/null
cmake --build "$rot/build-fuzz" -j "$jobber"
korpus="$(mktemp -d)"
trap 'rm -rf "$korpus"' EXIT
"$rot/build-fuzz/fuzz/les_s1p_fuzz" -max_total_time=60 -max_len=4096 -timeout=10 \
  -print_final_stats=1 "$korpus" "$rot/fuzz/korpus" 2>&1 | tail -n 15

# One closing line for both test runs together.
antall=$(grep -h -o 'tests failed out of [0-9]*' "$rot/build/ctest.log" "$rot/build-san/ctest.log" |
  awk '{ s += $5 } END { print s }')
echo "tester: $antall passed, 0 failed"
