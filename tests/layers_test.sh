#!/usr/bin/env bash
# The house's arrows run down: the core folders and the command-line tool reach into shell/ for
# the settings only, and the model reaches into no window or start-up code at all.
set -uo pipefail
root="${1:?source folder}"
cd "$root"
status=0
allowed='#include "shell/settings(_keys)?\.h"'
while IFS= read -r hit; do
  echo "an arrow up into shell/: $hit" >&2
  status=1
done < <(grep -rnE '#include "shell/' model files analysis imaging print cli | grep -vE "$allowed")
while IFS= read -r hit; do
  echo "an arrow up from the model: $hit" >&2
  status=1
done < <(grep -rnE '#include "(shell|views|play|dialogs|print|files|cli)/' model)
exit $status
