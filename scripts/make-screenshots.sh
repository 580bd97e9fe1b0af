#!/usr/bin/env bash
# Draws the software-centre screenshots into resources/screenshots (the metainfo names them), in
# English unless a language is given ("ja").
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-deps.sh
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANORIA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target screenshot_maker
"$build/resources/screenshots/screenshot_maker" resources/screenshots "${1:-en}"
echo "written: resources/screenshots/editor.png resources/screenshots/solving.png"
# The help's picture of a 200 % screen (the same for both languages of the help).
"$build/resources/screenshots/screenshot_maker" --high-dpi resources/help
echo "written: resources/help/high_dpi.png"
