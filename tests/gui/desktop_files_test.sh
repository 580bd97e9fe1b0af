#!/usr/bin/env bash
# Checks the desktop entry, the software-centre file and the puzzle file type with the tools a
# Linux desktop reads them with; a tool that is not installed skips its check.
set -euo pipefail
resources=$1

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$resources/vanoria.desktop"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$resources/io.github.vanoria.Vanoria.metainfo.xml"
fi
if command -v update-mime-database >/dev/null; then
  data=$(mktemp -d)
  trap 'rm -rf "$data"' EXIT
  mkdir -p "$data/mime/packages"
  cp "$resources/vanoria-pzb.xml" "$data/mime/packages/"
  update-mime-database "$data/mime"
  grep -q '^application/x-kivnemwa-pzb:\*\.pzb$' "$data/mime/globs"
  grep -q 'KivNemwa_V100' "$data/mime/magic"
  grep -q 'KivLogic_V110' "$data/mime/magic"
fi
echo "desktop files ok"
