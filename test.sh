#!/usr/bin/env bash
# The same set-up as ./run.sh, then every test, headless.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup
scripts/build
exec scripts/run-tests "$@"
