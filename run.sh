#!/usr/bin/env bash
# Installs what is missing, builds the release build and starts korvane.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF -DKV_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target korvane helpdock
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
  echo "korvane needs a graphical display (no DISPLAY or WAYLAND_DISPLAY is set)." >&2
  exit 1
fi
data=${XDG_DATA_HOME:-$HOME/.local/share}/korvane
mkdir -p "$data"
exec "$build/apps/korvane" "$@"
