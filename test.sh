#!/usr/bin/env bash
# The same set-up as ./run.sh, then every test headless.
set -euo pipefail
cd "$(dirname "$0")"
load() { cut -d' ' -f1-3 /proc/loadavg; }
scripts/setup
setup_seconds=$SECONDS
echo "test.sh: set-up took ${setup_seconds} s (load average $(load))"
scripts/build
echo "test.sh: build took $((SECONDS - setup_seconds)) s (load average $(load))"
# The tests' own time closes ctest's output ("Total Test time").
exec scripts/run-tests "$@"
