#!/usr/bin/env bash
# Builds a release and makes the Debian package from it: build/package/vanoria_VERSION_ARCH.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-deps.sh
build=build/package
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANORIA_BUILD_TESTS=OFF \
  -DVANORIA_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/vanoria_*.deb
