#!/usr/bin/env bash
# Installs missing packages, builds with the sanitizers and runs every check. Needs no display or sound card.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh
cmake --preset sanitize --log-level=WARNING
cmake --build --preset sanitize
scripts/lint.sh
ctest --preset sanitize --parallel "$(nproc)"
