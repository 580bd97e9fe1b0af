#!/usr/bin/env bash
# Makes the starter collection (resources/collection/*.pzb) with the program's own generator:
# fixed sizes, colours and seeds, so the same files come out every time. The puzzles are rated
# by the analysis and numbered from the easiest to the hardest.
#   scripts/make-collection.sh [VANORIA-CLI]
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build/release/cli/vanoria-cli}
if [[ ! -x $cli ]]; then
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANORIA_BUILD_TESTS=OFF >/dev/null
    cmake --build build/release --parallel "$(nproc)" --target vanoria-cli vanoria-cli-full
fi
out=resources/collection
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# size colours goal seed
puzzles=(
    "5x5 1 logic 101"    "5x5 2 logic 102"    "10x5 1 logic 103"   "10x10 1 logic 104"
    "10x10 2 logic 105"  "10x10 1 logic 106"  "15x10 3 logic 107"  "15x15 1 logic 108"
    "15x15 2 logic 109"  "15x15 1 logic 110"  "20x15 3 logic 111"  "20x20 1 logic 112"
    "20x20 2 logic 113"  "20x20 1 unique 114" "25x20 3 logic 115"  "25x25 1 logic 116"
    "25x25 4 logic 117"  "25x25 1 unique 118" "30x25 2 logic 119"  "30x30 1 logic 120"
    "30x30 3 logic 121"  "30x30 1 unique 122" "35x30 4 logic 123"  "35x35 1 logic 124"
    "35x35 3 unique 125" "35x35 1 unique 126" "40x35 5 logic 127"  "40x40 1 logic 128"
    "40x40 3 unique 129" "40x40 1 unique 130"
)

rated=()
for puzzle in "${puzzles[@]}"; do
    read -r size colors goal seed <<<"$puzzle"
    file=$work/$seed-$size.pzb
    "$cli" generate -o "$file" --size "$size" --colors "$colors" --goal "$goal" \
        --seed "$seed" >/dev/null
    difficulty=$("$cli" analyse "$file" --json | sed -n 's/^  "difficulty": \([0-9]*\),$/\1/p')
    cells=$(( ${size%x*} * ${size#*x} ))
    rated+=("$(printf '%06d %06d %s %s' "$difficulty" "$cells" "$seed" "$size")")
done

rm -f "$out"/*.pzb
mkdir -p "$out"
n=0
while read -r difficulty cells seed size; do
    n=$((n + 1))
    cp "$work/$seed-$size.pzb" "$(printf '%s/%02d-%s.pzb' "$out" "$n" "$size")"
    printf '%02d  %-6s difficulty %d\n' "$n" "$size" "$((10#$difficulty))"
done < <(printf '%s\n' "${rated[@]}" | sort)
