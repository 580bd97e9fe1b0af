#!/usr/bin/env bash
# Makes the Debian package from this build, checks what it holds, runs the programs it installs
# and installs and removes it in a root of its own.
set -euo pipefail
build=$1
puzzles=$2
collection=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/vanoria_*.deb)

# The files, not the folders, the package puts in place.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort >"$work/files"
sort >"$work/expected" <<'FILES'
./usr/bin/vanoria
./usr/bin/vanoria-cli
./usr/bin/vanoria-cli-full
./usr/share/applications/io.github.vanoria.Vanoria.desktop
./usr/share/doc/vanoria/copyright
./usr/share/icons/hicolor/256x256/apps/io.github.vanoria.Vanoria.png
./usr/share/icons/hicolor/64x64/apps/io.github.vanoria.Vanoria.png
./usr/share/icons/hicolor/scalable/apps/io.github.vanoria.Vanoria.svg
./usr/share/metainfo/io.github.vanoria.Vanoria.metainfo.xml
./usr/share/mime/packages/vanoria-pzb.xml
./usr/share/mime/packages/vanoria-text-formats.xml
./usr/share/vanoria/help/KivNemwa.html
./usr/share/vanoria/help/KivNemwa_en.html
./usr/share/vanoria/help/dark_scheme.png
./usr/share/vanoria/help/dark_scheme_en.png
./usr/share/vanoria/help/high_dpi.png
./usr/share/vanoria/help/lgcRule.html
./usr/share/vanoria/help/lgcRule_en.html
./usr/share/vanoria/translations/vanoria_en.qm
FILES
# The starter collection, every puzzle of it.
for puzzle in "$collection"/*.pzb; do
  echo "./usr/share/vanoria/collection/${puzzle##*/}"
done | sort -o "$work/expected" -m "$work/expected" -
diff -u "$work/expected" "$work/files" || { echo "the package holds other files"; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6printsupport6 libimagequant0 libacl1; do
  [[ "$depends" == *"$library"* ]] || { echo "Depends lacks $library: $depends"; exit 1; }
done

root=$work/root
dpkg -x "$deb" "$root"
"$root/usr/bin/vanoria-cli" --help >"$work/help" || { echo "the installed --help failed"; exit 1; }
grep -q analyse "$work/help"
"$root/usr/bin/vanoria-cli" analyse --json "$puzzles/ianprime-easy-house.pzb" >"$work/analyse.json"
grep -q '"answers"' "$work/analyse.json" || { cat "$work/analyse.json"; exit 1; }
# The installed collection beside the program: thirty puzzles with one answer each.
installed=("$root"/usr/share/vanoria/collection/*.pzb)
[ "${#installed[@]}" -eq 30 ] || { echo "the collection holds ${#installed[@]} puzzles"; exit 1; }
"$root/usr/bin/vanoria-cli" analyse --engine fast --jsonl "${installed[@]}" >"$work/collection.jsonl"
[ "$(grep -c '"answers":1' "$work/collection.jsonl")" -eq 30 ] ||
  { cat "$work/collection.jsonl"; echo "not every installed puzzle has one answer"; exit 1; }

desktop-file-validate "$root/usr/share/applications/io.github.vanoria.Vanoria.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.vanoria.Vanoria.metainfo.xml" \
  >"$work/appstream.log" 2>&1 || { cat "$work/appstream.log"; exit 1; }
if grep -E '^(W|E):' "$work/appstream.log"; then
  echo "the metainfo has warnings"
  exit 1
fi

# Installed and purged in an empty root of its own: nothing stays behind but dpkg's records.
dpkgroot=$work/dpkgroot
mkdir -p "$dpkgroot/var/lib/dpkg/updates" "$dpkgroot/var/lib/dpkg/info"
touch "$dpkgroot/var/lib/dpkg/status"
dpkg_in_root=(dpkg --force-not-root --force-depends --root="$dpkgroot")
"${dpkg_in_root[@]}" -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; exit 1; }
[ -x "$dpkgroot/usr/bin/vanoria" ] || { echo "the install put no vanoria in place"; exit 1; }
"${dpkg_in_root[@]}" -P vanoria >>"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; exit 1; }
left=$(find "$dpkgroot" -mindepth 1 -not -path "$dpkgroot/var" -not -path "$dpkgroot/var/lib" \
  -not -path "$dpkgroot/var/lib/dpkg*")
[ -z "$left" ] || { echo "left behind after removal:"; echo "$left"; exit 1; }
echo "package ok"
