#!/usr/bin/env bash
# Installs missing packages, builds Torv and starts it.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh
cmake --preset release --log-level=WARNING
cmake --build --preset release --target torv
exec build/release/bin/torv
