#!/usr/bin/env bash
# Checks the layers' includes, formatting, and the coroutine rules in every file that has a coroutine. The last reads
# the sanitize build's compile commands and precompiled header: it configures that build if need be and builds the
# header.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ ! -f build/sanitize/compile_commands.json ]]; then
  cmake --preset sanitize --log-level=WARNING >/dev/null
fi
cmake --build --preset sanitize --target torv_precompiled >/dev/null

# Includes run one way (docs/architecture.md). Each folder of src/ names the folders whose headers it may include;
# a folder's CMake links already hide the rest of the tree, and this keeps the finer rules those links cannot: no SDL
# below the platform, of the engine only the runtime for the rules of a run, the runtime, storage and text for the
# core, and within the in-game scene's one target the cards below the board, the board below the panels and the
# panels below the flow. "folder/*" stands for the headers directly in a folder, without its subfolders. A new folder
# takes its place here.
declare -A may_include=(
  [engine/runtime]="engine/runtime"
  [engine/storage]="engine/runtime engine/storage"
  [engine/text]="engine/runtime engine/storage engine/text"
  [engine/scene]="engine/runtime engine/scene"
  [engine/widgets]="engine/runtime engine/scene engine/text engine/widgets"
  [engine/platform]="engine/runtime engine/scene engine/text engine/widgets engine/platform SDL"
  [core]="engine/runtime engine/storage engine/text core"
  [model]="engine/runtime core model"
  [abilities]="engine/runtime core model abilities"
  [ui]="engine core ui"
  [ingame/cards]="engine core model ui ingame/* ingame/cards"
  [ingame/board]="engine core model ui ingame/* ingame/cards ingame/board"
  [ingame/panels]="engine core model ui ingame/* ingame/cards ingame/board ingame/panels"
  [ingame/flow]="engine core model ui ingame/* ingame/cards ingame/board ingame/panels ingame/flow"
  [ingame]="engine core model ui ingame"
  [title]="engine core model ui ingame title"
  [app]="engine core model abilities ui ingame title app"
  [main]="app SDL"
)
for folder in $(cd src && ls -d engine/*/ ingame/*/ */ | grep -vx 'engine/'); do
  if [[ ! -v may_include[${folder%/}] ]]; then
    echo "src/$folder has no place in the layers of scripts/lint.sh" >&2
    exit 1
  fi
done
layer_faults=$(
  for folder in "${!may_include[@]}"; do
    { grep -rnoE '^\s*#\s*include\s*["<][^">]+' --include='*.h' --include='*.cpp' "src/$folder" || true; } |
      sed -E 's/:[0-9]+:\s*#\s*include\s*/&\t/' |
      awk -F'\t' -v allowed="${may_include[$folder]}" '
        BEGIN { n = split(allowed, list, " ") }
        {
          path = substr($2, 2); quoted = substr($2, 1, 1) == "\""
          if (!quoted && path !~ /^SDL/) next   # the standard library and the packages
          ok = 0
          for (i = 1; i <= n; i++) {
            if (list[i] == "SDL") { if (!quoted) ok = 1 }
            else if (list[i] ~ /\/\*$/) {
              top = substr(list[i], 1, length(list[i]) - 1)
              if (quoted && index(path, top) == 1 && index(substr(path, length(top) + 1), "/") == 0) ok = 1
            }
            else if (quoted && index(path "/", list[i] "/") == 1) ok = 1
          }
          if (!ok) { where = $1; sub(/[[:space:]]*#.*$/, "", where); print where " " path }
        }'
  done
)
if [[ -n $layer_faults ]]; then
  echo "Includes against the layers (docs/architecture.md):" >&2
  echo "$layer_faults" >&2
  exit 1
fi

find src tools tests \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 clang-format-19 --dry-run --Werror

grep -rlZE '\bco_(await|return)\b' --include='*.cpp' src tools tests |
  xargs -0 -n 1 -P "$(nproc)" clang-tidy-19 -p build/sanitize --quiet 2> >(grep -v 'warnings\? generated' >&2)
