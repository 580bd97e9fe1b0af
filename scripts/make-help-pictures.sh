#!/usr/bin/env bash
# Draws the help's pictures of the dark colour scheme into resources/help, one per language of
# the help pages.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-deps.sh
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANORIA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target screenshot_maker
"$build/resources/screenshots/screenshot_maker" --dark resources/help/dark_scheme.png ja
"$build/resources/screenshots/screenshot_maker" --dark resources/help/dark_scheme_en.png en
echo "written: resources/help/dark_scheme.png resources/help/dark_scheme_en.png"
