#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Kurvelo and starts it on the files given.
set -euo pipefail
rot="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$rot/scripts/avhengigheter.sh"
cmake -S "$rot" -B "$rot/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$rot/build" --target kurvelo
exec "$rot/build/app/kurvelo" "$@"
