#!/usr/bin/env bash
# Checks the desktop entry, the software-centre file and the puzzle file types with the tools a
# Linux desktop reads them with; a tool that is not installed skips its check.
set -euo pipefail
resources=$1
mime_files=("$resources/vanoria-pzb.xml" "$resources/vanoria-text-formats.xml")

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$resources/io.github.vanoria.Vanoria.desktop"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$resources/io.github.vanoria.Vanoria.metainfo.xml"
fi
if command -v xmllint >/dev/null; then
  xmllint --noout "${mime_files[@]}" "$resources/io.github.vanoria.Vanoria.metainfo.xml"
fi

# Every screenshot the software centre shows is one the project drew (scripts/make-screenshots.sh).
for shot in $(sed -n 's#.*/resources/screenshots/\([^<]*\)</image>.*#\1#p' \
  "$resources/io.github.vanoria.Vanoria.metainfo.xml"); do
  [ -f "$resources/screenshots/$shot" ] || { echo "the metainfo shows $shot, which is not drawn"; exit 1; }
done

# Every type the entry opens is one of ours: a desktop lists the program under "Open with" for
# each of them, and plain text would bring it to every text file.
for type in $(sed -n 's/^MimeType=//p' "$resources/io.github.vanoria.Vanoria.desktop" | tr ';' ' '); do
  grep -q "<mime-type type=\"$type\">" "${mime_files[@]}" ||
    { echo "the desktop entry opens $type, which no file type of ours declares"; exit 1; }
done

if command -v update-mime-database >/dev/null; then
  data=$(mktemp -d)
  trap 'rm -rf "$data"' EXIT
  mkdir -p "$data/mime/packages"
  cp "${mime_files[@]}" "$data/mime/packages/"
  system=/usr/share/mime/packages/freedesktop.org.xml
  [ -f "$system" ] && cp "$system" "$data/mime/packages/"
  update-mime-database "$data/mime"
  grep -q '^application/x-kivnemwa-pzb:\*\.pzb$' "$data/mime/globs"
  grep -q 'KivNemwa_V100' "$data/mime/magic"
  grep -q 'KivLogic_V110' "$data/mime/magic"
  grep -q '^application/x-nonogram-non:\*\.non$' "$data/mime/globs"
  grep -q '^application/x-nonogram-g:\*\.g$' "$data/mime/globs"
  grep -q '^ puzzleset application/x-webpbn+xml$' "$data/mime/XMLnamespaces"
  grep -q '^ puzzle application/x-webpbn+xml$' "$data/mime/XMLnamespaces"

  # The types a desktop gives to small files, by name and by content.
  if command -v gio >/dev/null && [ -f "$system" ]; then
    files=$data/files
    mkdir "$files"
    printf 'width 1\nheight 1\nrows\n1\ncolumns\n1\n' >"$files/a.non"
    printf 'Title\n:\n1\n:\n1\n:\n' >"$files/a.g"
    printf '<?xml version="1.0"?>\n<!DOCTYPE pbn SYSTEM "pbn-0.3.dtd">\n<puzzleset>\n' \
      >"$files/set-without-extension"
    printf '<?xml version="1.0"?>\n<puzzle type="grid">\n' >"$files/puzzle-without-extension"
    printf '<?xml version="1.0"?>\n<puzzles/>\n' >"$files/other-xml"
    printf '#-\n-#\n' >"$files/a.txt"
    printf -- '--#\r\n##-\r\n' >"$files/crlf.txt"
    printf '## notes\n' >"$files/notes.txt"
    printf 'hello\n' >"$files/b.txt"
    printf '#-#\n' >"$files/picture-without-extension"
    printf '[KivNemwa_V100]' >"$files/pzb-without-extension"
    while read -r name expected; do
      found=$(XDG_DATA_HOME=$data XDG_DATA_DIRS=$data gio info -a standard::content-type \
        "$files/$name" 2>/dev/null | sed -n 's/^ *standard::content-type: //p')
      [ "$found" = "$expected" ] || { echo "$name: $found, expected $expected"; exit 1; }
    done <<'TYPES'
a.non application/x-nonogram-non
a.g application/x-nonogram-g
set-without-extension application/x-webpbn+xml
puzzle-without-extension application/x-webpbn+xml
other-xml application/xml
a.txt application/x-nonogram-picture
crlf.txt application/x-nonogram-picture
notes.txt text/plain
b.txt text/plain
picture-without-extension application/x-nonogram-picture
pzb-without-extension application/x-kivnemwa-pzb
TYPES
  fi
fi
echo "desktop files ok"
