#!/usr/bin/env bash
# Installs what is missing, builds, and starts the desktop editor (optionally on one puzzle file).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup-deps.sh
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANORIA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
if [ -x "$build/shell/vanoria" ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "vanoria needs a display: set DISPLAY (for example run it under xvfb-run) and try again." >&2
    exit 1
  fi
  exec "$build/shell/vanoria" "$@"
fi
echo "The desktop editor is not built yet. Use the command-line tool:"
echo "  $build/cli/vanoria-cli --help"
