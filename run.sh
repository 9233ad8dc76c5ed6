#!/usr/bin/env bash
# Installs what is missing, builds, starts the local servers with demo content and opens the app.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup
scripts/build
exec scripts/run-app "$@"
