#!/usr/bin/env bash
# Every catalogue holds a finished translation of every text the sources show, and nothing else:
# lupdate brings a copy of it up to the sources, and the copy must have no unfinished entry (a
# new text) and no vanished or obsolete one (a text the sources no longer have).
set -euo pipefail
lupdate=$1
sources=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for catalogue in "$@"; do
  copy=$work/$(basename "$catalogue")
  cp "$catalogue" "$copy"
  "$lupdate" -locations none -no-ui-lines "@$sources" -ts "$copy" >"$work/lupdate.log" 2>&1 ||
    { cat "$work/lupdate.log"; exit 1; }
  for kind in unfinished vanished obsolete; do
    if grep -q "type=\"$kind\"" "$copy"; then
      echo "$(basename "$catalogue"): $kind entries:"
      grep -B3 "type=\"$kind\"" "$copy" | grep '<source>' || true
      status=1
    fi
  done
  # The catalogue in the repository is the one lupdate writes, so that an update changes nothing.
  if ! diff -u "$catalogue" "$copy" >"$work/diff"; then
    head -40 "$work/diff"
    echo "$(basename "$catalogue") is not as lupdate writes it: run the update_translations target"
    status=1
  fi
done
[ $status -eq 0 ] && echo "catalogues ok"
exit $status
