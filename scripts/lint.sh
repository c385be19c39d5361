#!/usr/bin/env bash
# Checks formatting, and the coroutine rules in every file that has a coroutine. Needs a configured sanitize build.
set -euo pipefail
cd "$(dirname "$0")/.."

find src tools tests \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 clang-format-19 --dry-run --Werror

grep -rlZE '\bco_(await|return)\b' --include='*.cpp' src tools tests |
  xargs -0 -n 1 -P "$(nproc)" clang-tidy-19 -p build/sanitize --quiet 2> >(grep -v 'warnings\? generated' >&2)
